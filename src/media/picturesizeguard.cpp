#include "media/picturesizeguard.h"

#include <QByteArray>

#include <algorithm>
#include <cstdlib>
#include <cmath>

namespace {

// The densest coding of any raster format packs about 8,000 pixels into a byte (a one-colour
// PNG of one bit a pixel at deflate's best); twice that is the most a real picture reaches.
constexpr qint64 kMostPixelsPerByte = 16384;
// 64 MB decoded: a header that states this much costs no more than a camera picture.
constexpr qint64 kPixelsAlwaysDecoded = qint64(4096) * 4096;

constexpr int kLongestSide = 65535;

qint64 pixelCount(const QSize &size)
{
    return qint64(size.width()) * size.height();
}

int littleEndian16(const QByteArray &bytes, qsizetype at)
{
    return quint8(bytes[at]) | quint8(bytes[at + 1]) << 8;
}

// A GIF decoder draws every frame onto the logical screen, which the header states apart from
// the frames and which grows to hold a frame that reaches past it; the reader reports only a
// frame. Read the screen and the first frame's reach, skipping colour tables and extensions.
QSize gifCanvasSize(const QByteArray &bytes)
{
    constexpr qsizetype kHeaderBytes = 13;
    if (bytes.size() < kHeaderBytes)
        return QSize();
    QSize canvas(littleEndian16(bytes, 6), littleEndian16(bytes, 8));
    const auto colourTableBytes = [](quint8 flags) {
        return (flags & 0x80) ? qsizetype(3) << ((flags & 0x07) + 1) : 0;
    };
    qsizetype at = kHeaderBytes + colourTableBytes(quint8(bytes[10]));
    while (at < bytes.size()) {
        const quint8 introducer = quint8(bytes[at]);
        if (introducer == 0x21) {
            at += 2;
            while (at < bytes.size() && bytes[at] != 0)
                at += 1 + quint8(bytes[at]);
            ++at;
        } else if (introducer == 0x2c && at + 9 <= bytes.size()) {
            const int right = littleEndian16(bytes, at + 1) + littleEndian16(bytes, at + 5);
            const int bottom = littleEndian16(bytes, at + 3) + littleEndian16(bytes, at + 7);
            return canvas.expandedTo(QSize(right, bottom));
        } else {
            break;
        }
    }
    return canvas;
}

} // namespace

QSize DecodedCanvasSize(const QByteArray &bytes, const QByteArray &format, const QSize &statedSize)
{
    // A BMP stored top down states a negative height, which its decoder fills all the same.
    const QSize canvas(std::abs(statedSize.width()), std::abs(statedSize.height()));
    if (format == "gif")
        return canvas.expandedTo(gifCanvasSize(bytes));
    return canvas;
}

bool HasDrawableSides(const QSize &size)
{
    return size.width() <= kLongestSide && size.height() <= kLongestSide;
}

bool CanvasOutgrowsItsBytes(const QSize &canvas, qint64 byteCount)
{
    if (!canvas.isValid())
        return false;
    const qint64 pixels = pixelCount(canvas);
    return pixels > kPixelsAlwaysDecoded && pixels / kMostPixelsPerByte >= byteCount;
}

QSize VectorRenderingSize(const QSize &statedSize)
{
    const qint64 pixels = pixelCount(statedSize);
    if (!statedSize.isValid() || pixels <= kPixelsAlwaysDecoded)
        return QSize();
    const double shrink = std::sqrt(double(kPixelsAlwaysDecoded) / double(pixels));
    return QSize(std::max(1, int(statedSize.width() * shrink)),
                 std::max(1, int(statedSize.height() * shrink)));
}

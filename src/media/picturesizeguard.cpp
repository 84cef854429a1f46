#include "media/picturesizeguard.h"

#include <QByteArray>

#include <cstdlib>

namespace {

// The most pixels a byte of a real picture holds, twice the best its format's coding gives:
// deflate packs about 8,000 one-bit pixels of one colour into a byte; GIF's LZW emits at most
// about 3,800 pixels for a code of 12 bits; a JPEG needs a bit or more for every 8 by 8 block; an
// uncompressed BMP needs a bit for every pixel. A BMP packed by runs can skip whole lines in two
// bytes, so it gets the widest bound.
constexpr qint64 kMostPixelsPerByteAnyFormat = 16384;
constexpr qint64 kMostPixelsPerByteGif = 2 * 2560;
constexpr qint64 kMostPixelsPerByteJpeg = 2 * 512;
constexpr qint64 kMostPixelsPerByteUncompressedBmp = 2 * 8;
// 4 MB decoded: a header that states no more than this costs too little to weigh.
constexpr qint64 kPixelsAlwaysDecoded = qint64(1024) * 1024;

constexpr int kLongestSide = 65535;

qint64 pixelCount(const QSize &size)
{
    return qint64(size.width()) * size.height();
}

int littleEndian16(const QByteArray &bytes, qsizetype at)
{
    return quint8(bytes[at]) | quint8(bytes[at + 1]) << 8;
}

// Extensions whose first block the GIF decoder reads whatever its size says, before it looks
// for the terminating empty block: graphic control and application extensions.
bool firstBlockAlwaysRead(quint8 label)
{
    return label == 0xf9 || label == 0xff;
}

// A GIF decoder draws every frame onto the logical screen the header states, which the reader
// does not report; a screen side of 0 takes the first frame's reach instead.
QSize gifCanvasSize(const QByteArray &bytes)
{
    constexpr qsizetype kHeaderBytes = 13;
    if (bytes.size() < kHeaderBytes)
        return QSize();
    const QSize screen(littleEndian16(bytes, 6), littleEndian16(bytes, 8));
    if (screen.width() > 0 && screen.height() > 0)
        return screen;
    const quint8 flags = quint8(bytes[10]);
    qsizetype at = kHeaderBytes + ((flags & 0x80) ? qsizetype(3) << ((flags & 0x07) + 1) : 0);
    while (at < bytes.size()) {
        const quint8 introducer = quint8(bytes[at]);
        if (introducer == 0x21 && at + 2 < bytes.size()) {
            const bool skipFirst = firstBlockAlwaysRead(quint8(bytes[at + 1]));
            at += 2;
            if (skipFirst)
                at += 1 + quint8(bytes[at]);
            while (at < bytes.size() && bytes[at] != 0)
                at += 1 + quint8(bytes[at]);
            ++at;
        } else if (introducer == 0x2c && at + 9 <= bytes.size()) {
            const int right = littleEndian16(bytes, at + 1) + littleEndian16(bytes, at + 5);
            const int bottom = littleEndian16(bytes, at + 3) + littleEndian16(bytes, at + 7);
            return QSize(screen.width() > 0 ? screen.width() : right,
                         screen.height() > 0 ? screen.height() : bottom);
        } else {
            break;
        }
    }
    return screen;
}

// A BMP's compression is the word after its planes and bit count; 0 and 3 store every pixel.
bool isUncompressedBmp(const QByteArray &bytes)
{
    constexpr qsizetype kCompressionAt = 30;
    if (bytes.size() < kCompressionAt + 4 || littleEndian16(bytes, 14) < 40)
        return false;
    const int compression = littleEndian16(bytes, kCompressionAt);
    return littleEndian16(bytes, kCompressionAt + 2) == 0 && (compression == 0 || compression == 3);
}

qint64 mostPixelsPerByte(const QByteArray &bytes, const QByteArray &format)
{
    if (format == "gif")
        return kMostPixelsPerByteGif;
    if (format == "jpeg")
        return kMostPixelsPerByteJpeg;
    if (format == "bmp" && isUncompressedBmp(bytes))
        return kMostPixelsPerByteUncompressedBmp;
    return kMostPixelsPerByteAnyFormat;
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

bool CanvasOutgrowsItsBytes(const QSize &canvas, const QByteArray &bytes, const QByteArray &format)
{
    if (!canvas.isValid())
        return false;
    const qint64 pixels = pixelCount(canvas);
    return pixels > kPixelsAlwaysDecoded &&
           pixels / mostPixelsPerByte(bytes, format) >= bytes.size();
}

/*
 * Carries pictures between QImage's top-down rows and a bottom-up buffer of blue, green, red and a
 * zero byte, blends one buffer over another and writes a BMP file. Code that counts rows from the
 * top goes through rowFromTop, the one place that turns the order round. The BMP writer walks the
 * memory directly, because the file wants the same bottom-up order. An empty pixel vector stands
 * for no picture, and the reading and blending methods test for it first.
 */
#include "presentation/cbitmapex.h"

#include <QImage>
#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace {

// The 14-byte file header plus the 40-byte information header, and so also the offset at which the
// pixels begin.
constexpr int kHeaderBytes = 54;

// The conversion fixes the byte order whatever the host's own order is.
void appendLe16(QByteArray &bytes, std::uint16_t value)
{
    char buffer[2];
    qToLittleEndian(value, buffer);
    bytes.append(buffer, 2);
}

void appendLe32(QByteArray &bytes, std::uint32_t value)
{
    char buffer[4];
    qToLittleEndian(value, buffer);
    bytes.append(buffer, 4);
}

} // namespace

void CBitmapEx::Create(int width, int height)
{
    m_width = std::max(0, width);
    m_height = std::max(0, height);
    m_pixels.assign(size_t(m_width) * size_t(m_height) * 4, 0);
    // When either side is 0 both become 0, so the size never claims a picture that has no pixels.
    if (m_pixels.empty())
        m_width = m_height = 0;
}

void CBitmapEx::loadFromImage(const QImage &image)
{
    // Emptied before the checks, so a refused image leaves no earlier picture behind.
    Create(0, 0);
    if (image.isNull() || image.depth() <= 8)
        return;
    // These three formats already hold a QRgb in each pixel, so their rows can be read through the
    // cast below; others must be converted first. Premultiplied colours are taken as they stand.
    const QImage frame = image.format() == QImage::Format_RGB32 ||
                                 image.format() == QImage::Format_ARGB32 ||
                                 image.format() == QImage::Format_ARGB32_Premultiplied
                             ? image
                             : image.convertToFormat(QImage::Format_RGB32);
    Create(frame.width(), frame.height());
    for (int y = 0; y < m_height; ++y) {
        const auto *source = reinterpret_cast<const QRgb *>(frame.constScanLine(y));
        std::uint8_t *target = rowFromTop(y);
        for (int x = 0; x < m_width; ++x, target += 4) {
            target[0] = std::uint8_t(qBlue(source[x]));
            target[1] = std::uint8_t(qGreen(source[x]));
            target[2] = std::uint8_t(qRed(source[x]));
            target[3] = 0;
        }
    }
}

void CBitmapEx::CopyFrom(const CBitmapEx &other)
{
    // An empty source leaves this buffer's picture in place instead of clearing it.
    if (!other.hasPixels())
        return;
    m_width = other.m_width;
    m_height = other.m_height;
    m_pixels = other.m_pixels;
}

void CBitmapEx::fill(int colorRef)
{
    // Red sits in the lowest byte of colorRef but third in the buffer: 0x0000ff, pure red, is
    // stored as 0, 0, 255, 0.
    const std::uint8_t pixel[4] = {std::uint8_t((colorRef >> 16) & 0xff),
                                   std::uint8_t((colorRef >> 8) & 0xff),
                                   std::uint8_t(colorRef & 0xff), 0};
    for (size_t i = 0; i < m_pixels.size(); i += 4)
        std::memcpy(&m_pixels[i], pixel, 4);
}

CBitmapEx::BlendClip CBitmapEx::clipBlend(int width, int height, int layerWidth, int layerHeight,
                                          int x, int y, int w, int h)
{
    BlendClip clip;
    if (width <= 0 || height <= 0 || layerWidth <= 0 || layerHeight <= 0)
        return clip;
    clip.x0 = std::clamp(x, 0, width - 1);
    clip.y0 = std::clamp(y, 0, height - 1);
    const int x1 = std::clamp(x + w, 0, width - 1);
    const int y1 = std::clamp(y + h, 0, height - 1);
    // A start left of or above the target skips that many layer pixels. With target and layer both
    // 100 wide, x = -10 and w = 100 give x0 = 0, sx = 10 and cw = min(99 - 10, 90 - 0) = 89: layer
    // columns 10 to 99 land on target columns 0 to 89.
    clip.sx = x < 0 ? std::min(-x, layerWidth - 1) : 0;
    clip.sy = y < 0 ? std::min(-y, layerHeight - 1) : 0;
    const int layerW = std::clamp(w, 0, layerWidth - 1);
    const int layerH = std::clamp(h, 0, layerHeight - 1);
    clip.cw = std::min(layerW - clip.sx, x1 - clip.x0);
    clip.ch = std::min(layerH - clip.sy, y1 - clip.y0);
    return clip;
}

// The fraction is cut off, so 33 percent gives 84 from 84.48, while 50 gives 128 and 100 the full
// 256.
unsigned CBitmapEx::blendWeight(int percent)
{
    // Single precision, as the blend has always been computed.
    return unsigned(float(std::clamp(percent, 0, 100)) / 100.0f * 256.0f);
}

void CBitmapEx::BlendRegion(int x, int y, int w, int h, const CBitmapEx &layer, int percent)
{
    if (!hasPixels() || !layer.hasPixels())
        return;
    const BlendClip clip = clipBlend(m_width, m_height, layer.m_width, layer.m_height, x, y, w, h);
    if (clip.isEmpty())
        return;
    const unsigned a = blendWeight(percent);
    // The weights add up to 256, so the shift by 8 brings each sum back within 0 to 255. At 50
    // percent, 200 over 100 gives (25600 + 12800) >> 8 = 150.
    const unsigned b = 256 - a;
    // Inclusive, since ch and cw are counts minus one.
    for (int r = 0; r <= clip.ch; ++r) {
        std::uint8_t *target = rowFromTop(clip.y0 + r) + size_t(clip.x0) * 4;
        const std::uint8_t *source = layer.rowFromTop(clip.sy + r) + size_t(clip.sx) * 4;
        for (int c = 0; c <= clip.cw; ++c, target += 4, source += 4) {
            target[0] = std::uint8_t((source[0] * a + target[0] * b) >> 8);
            target[1] = std::uint8_t((source[1] * a + target[1] * b) >> 8);
            target[2] = std::uint8_t((source[2] * a + target[2] * b) >> 8);
            target[3] = 0;
        }
    }
}

QByteArray CBitmapEx::BmpFile() const
{
    if (!hasPixels())
        return {};
    const int rowBytes = filePitch(24);
    QByteArray bytes = fileHeader(24) + infoHeader(24);
    bytes.reserve(kHeaderBytes + rowBytes * m_height);
    // One row serves for the whole file: the loop writes only the first three bytes per pixel, so
    // the padding at its end stays zero.
    QByteArray row(rowBytes, '\0');
    for (int stored = 0; stored < m_height; ++stored) {
        const std::uint8_t *source = &m_pixels[size_t(stored) * size_t(pitch())];
        for (int x = 0; x < m_width; ++x)
            std::memcpy(row.data() + x * 3, source + x * 4, 3);
        bytes.append(row);
    }
    return bytes;
}

QImage CBitmapEx::toImage() const
{
    if (!hasPixels())
        return {};
    QImage image(m_width, m_height, QImage::Format_RGB32);
    for (int y = 0; y < m_height; ++y) {
        const std::uint8_t *source = rowFromTop(y);
        auto *target = reinterpret_cast<QRgb *>(image.scanLine(y));
        // qRgb sets full alpha, so the buffer's zero fourth byte never reaches the image.
        for (int x = 0; x < m_width; ++x, source += 4)
            target[x] = qRgb(source[2], source[1], source[0]);
    }
    return image;
}

// The caller keeps x and y inside a buffer that has pixels; the pointer holds only until the
// pixels are next replaced.
const std::uint8_t *CBitmapEx::pixelAt(int x, int y) const
{
    return rowFromTop(y) + size_t(x) * 4;
}

QByteArray CBitmapEx::fileHeader(int bitsPerPixel) const
{
    const std::uint32_t pixelBytes = std::uint32_t(filePitch(bitsPerPixel)) * m_height;
    QByteArray bytes("BM", 2);
    // The size of the whole file: 3 by 2 pixels at 24 bits make two rows of 12 bytes, so 24 + 54 =
    // 78.
    appendLe32(bytes, pixelBytes + kHeaderBytes);
    appendLe16(bytes, 0);
    appendLe16(bytes, 0);
    appendLe32(bytes, kHeaderBytes);
    return bytes;
}

QByteArray CBitmapEx::infoHeader(int bitsPerPixel) const
{
    QByteArray bytes;
    appendLe32(bytes, 40);
    appendLe32(bytes, std::uint32_t(m_width));
    appendLe32(bytes, std::uint32_t(m_height)); // positive: rows stored bottom-up
    appendLe16(bytes, 1);
    appendLe16(bytes, std::uint16_t(bitsPerPixel));
    // Zero compression means plain pixels, for which the format also allows an image size of 0.
    for (int field = 0; field < 6; ++field) // compression, image size, resolutions, colours
        appendLe32(bytes, 0);
    return bytes;
}

std::uint8_t *CBitmapEx::rowFromTop(int y)
{
    // With a height of 4, row 0 from the top is stored row 3, the last in memory.
    return &m_pixels[size_t(m_height - 1 - y) * size_t(pitch())];
}

const std::uint8_t *CBitmapEx::rowFromTop(int y) const
{
    return &m_pixels[size_t(m_height - 1 - y) * size_t(pitch())];
}

int CBitmapEx::filePitch(int bitsPerPixel) const
{
    // Rounds the row up to a multiple of 4 bytes: 5 pixels at 24 bits take 15 bytes and become 16.
    return (m_width * bitsPerPixel / 8 + 3) / 4 * 4;
}

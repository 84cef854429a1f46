#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

class QImage;

/**
 * A 32-bit pixel buffer as a BMP file lays it out: rows bottom first, each pixel blue, green,
 * red, 0. It blends one buffer over another by percentage with exact integer arithmetic (the
 * colour layer over a background picture) and writes itself as a 24-bit BMP file (the screen
 * captures).
 */
class CBitmapEx
{
public:
    // Frees any pixels; a negative size counts as 0. The pixels are left as they come.
    void Create(int width, int height);
    // Takes a copy of a frame. Pictures of 8 bits a pixel or fewer give no pixels.
    void loadFromImage(const QImage &image);
    void CopyFrom(const CBitmapEx &other);
    void fill(int colorRef);

    /** The part of a blend that lies inside both buffers; cw and ch are counts minus one. */
    struct BlendClip
    {
        int x0 = 0;
        int y0 = 0;
        int sx = 0;
        int sy = 0;
        int cw = 0;
        int ch = 0;
        bool isEmpty() const { return cw <= 0 || ch <= 0; }
    };
    static BlendClip clipBlend(int width, int height, int layerWidth, int layerHeight, int x, int y,
                               int w, int h);
    // The layer's weight out of 256 for a strength in percent, limited to 0 to 100.
    static unsigned blendWeight(int percent);

    // Blends layer into this buffer over the pixels from (x, y) to (x + w, y + h) inclusive,
    // counted from the top-left corner; percent is the layer's share, limited to 0 to 100.
    // The program lays its colour layer in place with MaskBackground, over clipBlend and
    // blendWeight; this whole-buffer form is the reference its tests compare that with.
    void BlendRegion(int x, int y, int w, int h, const CBitmapEx &layer, int percent);

    // The frame as a 24-bit uncompressed BMP file, rows padded with zeros to a multiple of 4
    // bytes; empty when there are no pixels.
    QByteArray BmpFile() const;

    // The frame again, in QImage's top-down order; a null image when there are no pixels.
    QImage toImage() const;

    bool hasPixels() const { return !m_pixels.empty(); }
    int width() const { return m_width; }
    int height() const { return m_height; }
    int pitch() const { return m_width * 4; }
    // The pixel at column x and row y counted from the top, as blue, green, red, 0.
    const std::uint8_t *pixelAt(int x, int y) const;

    // The 14-byte file header and the 40-byte information header of a file of this buffer.
    QByteArray fileHeader(int bitsPerPixel) const;
    QByteArray infoHeader(int bitsPerPixel) const;

private:
    std::uint8_t *rowFromTop(int y);
    const std::uint8_t *rowFromTop(int y) const;
    int filePitch(int bitsPerPixel) const;

    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint8_t> m_pixels; // bottom row first
};

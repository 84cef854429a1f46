#pragma once

#include "project/pixelrect.h"

#include <QImage>
#include <QSize>

#include <functional>

class QByteArray;
class QPainter;
class QString;

/**
 * One loaded picture with its size in hundredths of a millimetre (HIMETRIC, 2540 to the
 * inch), which every fit decision uses. The size comes from the picture's own resolution, or
 * 96 dots per inch when the file states none. The decoded picture is kept, so drawing never
 * decodes again.
 */
class CPicture
{
public:
    // The pixel size to decode a picture at, chosen from its whole size in pixels (both
    // upright). A size that is not smaller decodes the picture whole. The HIMETRIC size stays
    // that of the whole picture, so every fit decision is the same at any decoding size.
    using DecodeSize = std::function<QSize(const QSize &wholeSize)>;

    // Photos of current cameras pass Qt's default decoding limit; this raises it for the whole
    // program. Called once at start-up, before anything is decoded.
    static void AllowCameraSizedPictures();

    // Both release the held picture first; after a failure nothing is held. The format is told
    // by the bytes, never the name, and only formats whose readers read nothing but those bytes
    // are decoded: an SVG, which opens the files it names, is no picture of an evening.
    bool LoadFile(const QString &path, const DecodeSize &decodeSize = {});
    bool LoadBytes(const QByteArray &bytes, const DecodeSize &decodeSize = {});
    void Release();

    bool IsLoaded() const { return !m_image.isNull(); }
    // (0, 0) when nothing is loaded.
    QSize HimetricSize() const { return m_himetric; }
    // The size at the given resolution in dots per inch; (0, 0) when nothing is loaded.
    QSize PixelSize(int dpiX, int dpiY) const;
    // The picture's own size in pixels, upright, whatever size it was decoded at and whatever
    // resolution it states; (0, 0) when nothing is loaded.
    QSize WholePixelSize() const { return m_wholePixels; }

    // The whole picture stretched into rect; false when nothing is loaded.
    bool DrawWhole(QPainter &painter, const PixelRect &rect) const;
    // The window source (HIMETRIC, from the picture's top-left corner) stretched into dest.
    bool DrawPart(QPainter &painter, const PixelRect &dest, const PixelRect &source) const;

    const QImage &image() const { return m_image; }

private:
    bool drawRegion(QPainter &painter, const PixelRect &dest, const QRect &sourcePixels) const;

    QImage m_image;
    QSize m_himetric{0, 0};
    QSize m_wholePixels{0, 0};
};

#include "media/cpicture.h"

#include "media/muldiv.h"
#include "media/picturesizeguard.h"
#include "platform/readablefile.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImageReader>
#include <QList>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kHimetricPerInch = 2540;
// Photos of current cameras pass Qt's default decoding limit of 128 MB; a 100-megapixel
// picture needs 400 MB.
constexpr int kDecodeLimitMb = 1024;
// No picture format packs a picture that fits the decoding limit into a larger file, so a file
// past it (a broken copy, a sparse file of gigabytes) is not read into memory at all.
constexpr qint64 kLargestPictureFile = qint64(kDecodeLimitMb) * 1024 * 1024;
constexpr int kDefaultDpi = 96;

// The formats whose readers decode the picture from its own bytes alone. SVG is not among them:
// its reader opens every file an <image> names, past our own opening that never blocks, so an
// SVG from a received evening that names a named pipe or a terminal hung the program for good,
// and one that names any other file reads it. Formats of plugins not known here are refused for
// the same reason: a reader that follows references, or hands the file to a program, would not
// show it by its name.
bool readsOnlyItsOwnBytes(const QByteArray &format)
{
    static const QList<QByteArray> kSelfContained = {
        "bmp", "cur", "gif", "icns", "ico",  "jpeg", "pbm", "pgm", "png",
        "ppm", "tga", "tif", "tiff", "wbmp", "webp", "xbm", "xpm",
    };
    return kSelfContained.contains(format);
}

// A decoder leaves a picture without a stated resolution at the default of a new image; such a
// picture counts as 96 dots per inch whatever the screen says.
int dpiFromDotsPerMetre(int dotsPerMetre, int unstatedDotsPerMetre)
{
    if (dotsPerMetre <= 0 || dotsPerMetre == unstatedDotsPerMetre)
        return kDefaultDpi;
    return std::max(1, int(std::lround(dotsPerMetre * 0.0254)));
}

} // namespace

bool CPicture::LoadFile(const QString &path, const DecodeSize &decodeSize)
{
    Release();
    QFile file;
    if (!OpenForReading(file, path) || file.size() > kLargestPictureFile)
        return false;
    // The decoders know their formats by the first bytes, whatever the name says. A file none of
    // them knows (a video, a raw or layered photo), or one of a format refused, is turned down
    // in a moment instead of being read in first, which took seconds for a few hundred
    // megabytes, and a failed background is tried at every paint.
    if (!readsOnlyItsOwnBytes(QImageReader::imageFormat(&file)))
        return false;
    const QByteArray bytes = file.read(kLargestPictureFile);
    if (bytes.isEmpty())
        return false;
    return LoadBytes(bytes, decodeSize);
}

void CPicture::AllowCameraSizedPictures()
{
    QImageReader::setAllocationLimit(kDecodeLimitMb);
}

bool CPicture::LoadBytes(const QByteArray &bytes, const DecodeSize &decodeSize)
{
    Release();
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // Only the first bytes are looked at to name the format; no reader has parsed anything yet.
    const QByteArray format = QImageReader::imageFormat(&buffer);
    if (!readsOnlyItsOwnBytes(format))
        return false;
    QImageReader reader(&buffer, format);
    // The reader of the format named, never another one chosen by looking again.
    reader.setAutoDetectImageFormat(false);
    // Camera pictures carry their orientation separately; show them upright as every viewer
    // does.
    reader.setAutoTransform(true);
    // A JPEG is decoded at the reduced size directly, which skips most of the work and keeps
    // the resolution the file states. Other formats are decoded whole and scaled here, once
    // that resolution is read: their decoders' own scaling changes it or drops it, and with it
    // the size every fit decision uses.
    const bool turned = reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
    const QSize storedSize = reader.size();
    const QSize wholeSize = turned ? storedSize.transposed() : storedSize;
    // Weighed before the decoder fills a canvas that a damaged or hostile header asks for.
    const QSize canvas = DecodedCanvasSize(bytes, format, wholeSize);
    if (!HasDrawableSides(canvas) || CanvasOutgrowsItsBytes(canvas, bytes, format))
        return false;
    QSize wanted;
    if (decodeSize && wholeSize.isValid()) {
        wanted = decodeSize(wholeSize);
        if (!wanted.isValid() || wanted.isEmpty() || wanted.width() > wholeSize.width() ||
            wanted.height() > wholeSize.height() || wanted == wholeSize)
            wanted = QSize();
    }
    const bool decoderScales = wanted.isValid() && format == "jpeg";
    if (decoderScales)
        reader.setScaledSize(turned ? wanted.transposed() : wanted);
    QImage image = reader.read();
    if (image.isNull() || !HasDrawableSides(image.size()))
        return false;

    // The resolution is the file's, whatever size it was decoded at.
    const QSize pixels = decoderScales ? wholeSize : image.size();
    const QImage unstated(1, 1, QImage::Format_RGB32);
    const int dpiX = dpiFromDotsPerMetre(image.dotsPerMeterX(), unstated.dotsPerMeterX());
    const int dpiY = dpiFromDotsPerMetre(image.dotsPerMeterY(), unstated.dotsPerMeterY());
    m_himetric = QSize(MulDiv(pixels.width(), kHimetricPerInch, dpiX),
                       MulDiv(pixels.height(), kHimetricPerInch, dpiY));
    m_wholePixels = pixels;
    if (wanted.isValid() && !decoderScales)
        image = image.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    m_image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                            : QImage::Format_RGB32);
    return true;
}

void CPicture::Release()
{
    m_image = QImage();
    m_himetric = QSize(0, 0);
    m_wholePixels = QSize(0, 0);
}

QSize CPicture::PixelSize(int dpiX, int dpiY) const
{
    if (!IsLoaded())
        return QSize(0, 0);
    return QSize(MulDiv(m_himetric.width(), dpiX, kHimetricPerInch),
                 MulDiv(m_himetric.height(), dpiY, kHimetricPerInch));
}

bool CPicture::DrawWhole(QPainter &painter, const PixelRect &rect) const
{
    if (!IsLoaded())
        return false;
    return drawRegion(painter, rect, m_image.rect());
}

bool CPicture::DrawPart(QPainter &painter, const PixelRect &dest, const PixelRect &source) const
{
    if (!IsLoaded())
        return false;
    if (m_himetric.width() <= 0 || m_himetric.height() <= 0)
        return false;
    const double scaleX = double(m_image.width()) / m_himetric.width();
    const double scaleY = double(m_image.height()) / m_himetric.height();
    const int left = int(std::lround(source.left * scaleX));
    const int top = int(std::lround(source.top * scaleY));
    const int right = int(std::lround(source.right * scaleX));
    const int bottom = int(std::lround(source.bottom * scaleY));
    const QRect pixels = QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)) & m_image.rect();
    if (pixels.isEmpty())
        return true;
    return drawRegion(painter, dest, pixels);
}

bool CPicture::drawRegion(QPainter &painter, const PixelRect &dest, const QRect &sourcePixels) const
{
    if (dest.isEmpty())
        return true;
    const QPoint origin(dest.left, dest.top);
    if (sourcePixels.size() == QSize(dest.width(), dest.height())) {
        painter.drawImage(origin, m_image, sourcePixels);
        return true;
    }
    // Scaled beforehand by area averaging: a photograph of many megapixels shrunk to a projector
    // stays sharp and free of moire, which sampling while painting would not give. The region
    // is a view into the held picture (both formats have 4 bytes a pixel), so a crop of a large
    // photograph is not copied first.
    const QImage region(
        m_image.constBits() + qsizetype(sourcePixels.top()) * m_image.bytesPerLine() +
            qsizetype(sourcePixels.left()) * 4,
        sourcePixels.width(), sourcePixels.height(), m_image.bytesPerLine(), m_image.format());
    painter.drawImage(origin, region.scaled(dest.width(), dest.height(), Qt::IgnoreAspectRatio,
                                            Qt::SmoothTransformation));
    return true;
}

#include "media/viewerframe.h"

#include "media/cpicture.h"
#include "media/picturefit.h"
#include "project/colorref.h"

#include <QImage>
#include <QPainter>
#include <QPen>
#include <QString>

namespace {

constexpr int kCrossPenWidth = 10;
constexpr QRgb kCrossColour = qRgb(150, 0, 0);

void paintCross(QPainter &painter, const QSize &size)
{
    const QPen pen(QColor::fromRgb(kCrossColour), kCrossPenWidth, Qt::SolidLine, Qt::RoundCap,
                   Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const int w = size.width();
    const int h = size.height();
    painter.drawRect(QRect(0, 0, w, h));
    painter.drawLine(0, 0, w, h);
    painter.drawLine(0, h, w, 0);
}

} // namespace

void PaintViewerFrame(QPainter &painter, const ViewerFrameLayout &layout, const CPicture *picture)
{
    const QSize size = layout.size;
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::black);
    painter.fillRect(QRect(1, 1, size.width() - 2, size.height() - 2),
                     ColorRef::toQColor(layout.background));
    if (picture && picture->IsLoaded()) {
        PixelRect target{0, 0, size.width(), size.height()};
        DrawFilled(painter, *picture, target, layout.fillMode);
        return;
    }
    paintCross(painter, size);
}

QSize ViewerDecodeSize(const QSize &wholeSize, const ViewerFrameLayout &layout)
{
    const PixelRect screen{0, 0, layout.size.width(), layout.size.height()};
    // The pixels stand in for the HIMETRIC size, which needs the decoded file's resolution:
    // they agree for every picture with square pixels, and a picture that does not is only
    // scaled once more when it is drawn.
    PixelRect drawn = screen;
    switch (layout.fillMode) {
    case FillMode::FillNormal:
        drawn = FitRect(screen, wholeSize.width(), wholeSize.height());
        break;
    case FillMode::FillStretch:
        break;
    case FillMode::FillZoom:
        drawn = CoverRect(screen, wholeSize.width(), wholeSize.height());
        break;
    }
    const QSize size(drawn.width(), drawn.height());
    if (size.isEmpty() || size.width() > wholeSize.width() || size.height() > wholeSize.height())
        return wholeSize;
    return size;
}

QImage ComposeViewerFrame(const QString &path, const ViewerFrameLayout &layout)
{
    if (layout.size.isEmpty())
        return {};
    CPicture picture;
    if (!path.isEmpty())
        picture.LoadFile(path, [&layout](const QSize &wholeSize) {
            return ViewerDecodeSize(wholeSize, layout);
        });
    QImage frame(layout.size, QImage::Format_RGB32);
    {
        QPainter painter(&frame);
        PaintViewerFrame(painter, layout, &picture);
    }
    // Painted in device pixels; the ratio only tells the window how to place it.
    frame.setDevicePixelRatio(layout.devicePixelRatio);
    return frame;
}

/*
 * Turns option values into a background image and shows colours and that image in two small
 * clickable widgets. SampleLook translates the settings, RenderSampleBackground composes them into
 * an image of the requested size, and SamplePreview draws whatever image its source function
 * returns. Both widgets report a click by signal and leave the response to the receiver.
 */
#include "options/optionssample.h"

#include "media/cpicture.h"
#include "options/optionsvalues.h"
#include "project/fillmode.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// About 73 by 38 dialog units: a screen of 16:9 in small.
constexpr QSize kPreviewSize(146, 82);

} // namespace

BackgroundLook SampleLook(const OptionsValues &values)
{
    BackgroundLook look;
    look.backgroundColor = values.RGB1;
    look.fillMode = FillModeFromSetting(values.AchtergrondAfbeeldingUitvullen);
    // The setting is a number: 0 means no layer, and any other value switches it on.
    look.layered = values.AchtergrondAfbeeldingDonker != 0;
    look.layerColor = values.AchtergrondMaskeren_RGB;
    look.layerPercent = values.AchtergrondHelderheid;
    return look;
}

QImage RenderSampleBackground(const OptionsValues &values, const CPicture &picture,
                              const QSize &size)
{
    // A new QImage has uninitialised pixels, so the composition has to cover the whole content
    // rectangle.
    QImage image(size, QImage::Format_RGB32);
    PixelRect content{0, 0, size.width(), size.height()};
    ComposeBackground(image, picture, content, SampleLook(values));
    return image;
}

ColourSwatch::ColourSwatch(QWidget *parent) : QWidget(parent)
{
    setFixedSize(22, 14);
    setCursor(Qt::PointingHandCursor);
}

void ColourSwatch::setColour(const QColor &colour)
{
    if (colour == m_colour)
        return;
    m_colour = colour;
    update();
}

void ColourSwatch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_colour);
}

void ColourSwatch::mouseReleaseEvent(QMouseEvent *event)
{
    // Qt keeps sending the mouse to the pressed widget, so a release outside arrives here too; the
    // check lets the user drag off to cancel.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

SamplePreview::SamplePreview(QWidget *parent) : QWidget(parent)
{
    setFixedSize(kPreviewSize);
    setCursor(Qt::PointingHandCursor);
}

QSize SamplePreview::sizeHint() const
{
    return kPreviewSize;
}

void SamplePreview::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect inside = insideRect();
    if (m_source) {
        if (const std::optional<QImage> background = m_source(inside.size()))
            painter.drawImage(inside.topLeft(), *background);
    }
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel outline reaches one pixel beyond the rectangle's width and height. At 146 by 82
    // the rectangle is therefore 145 by 81, which leaves 144 by 80 inside for the background.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void SamplePreview::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

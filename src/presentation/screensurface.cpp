/*
 * Converts between the window's logical units and the pixels of the rendered frame. Sizes and
 * clicks are both multiplied by the device pixel ratio, so a click can be compared directly with
 * the areas that PaintScreenFrame returns.
 */
#include "presentation/screensurface.h"

#include "presentation/presentationrenderer.h"
#include "project/vorlentdataset.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWidget>

#include <cmath>

QSize ClientPixelSize(const QWidget &window)
{
    const qreal ratio = window.devicePixelRatioF();
    return QSize(int(std::lround(window.width() * ratio)),
                 int(std::lround(window.height() * ratio)));
}

QPoint FramePixelPosition(const QWidget &window, const QMouseEvent &event)
{
    // Cut off, not rounded: 10.6 at ratio 1.5 is 15.9, which lies in pixel 15.
    const QPointF position = event.position() * window.devicePixelRatioF();
    return QPoint(int(position.x()), int(position.y()));
}

int ScreenDpi(const QWidget &window)
{
    const QScreen *target = window.screen();
    if (!target)
        return 96;
    return int(std::lround(target->logicalDotsPerInchY() * target->devicePixelRatio()));
}

ScreenLayout PaintScreenFrame(QWidget &window, PresentationRenderer &renderer,
                              const VorlentDataset &project)
{
    // Set at each paint, because the window may have moved to a screen with another density.
    renderer.setDpi(ScreenDpi(window));
    QPainter painter(&window);
    // The renderer counts in the screen's pixels, the window's painter in logical ones.
    const qreal ratio = window.devicePixelRatioF();
    // At ratio 1.5 a frame 1500 pixels wide spans 1000 logical units, which Qt maps back onto 1500
    // device pixels.
    painter.scale(1.0 / ratio, 1.0 / ratio);
    return renderer.render(painter, project, ClientPixelSize(window));
}

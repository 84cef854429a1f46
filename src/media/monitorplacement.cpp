/*
 * Puts windows on a chosen screen, either over a whole monitor or centred in the available area,
 * and picks a screen that keeps a dialog off the presentation. Picking moves nothing; the caller
 * does that with the result.
 */
#include "media/monitorplacement.h"

#include "media/cmonitors.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QStyle>
#include <QWidget>

CMonitor MoveToMonitor(QWidget &window, int monitorId)
{
    const CMonitor monitor = CMonitors().MonitorForId(monitorId);
    if (monitor.screen())
        window.setScreen(monitor.screen());
    const PixelRect rect = monitor.MonitorRect();
    // With an empty rectangle the window keeps its geometry, and the monitor is returned all the
    // same.
    if (!rect.isEmpty())
        window.setGeometry(rect.toQRect());
    return monitor;
}

QScreen *ScreenAwayFromPresentation(const QScreen *presentation, QScreen *editor)
{
    if (editor && editor != presentation)
        return editor;
    QScreen *primary = QGuiApplication::primaryScreen();
    if (primary && primary != presentation)
        return primary;
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen != presentation)
            return screen;
    }
    return nullptr;
}

void CentreOnScreen(QWidget &window, QScreen &screen)
{
    window.setScreen(&screen);
    const QRect area = screen.availableGeometry();
    // A hint larger than the area is cut to it, so a hint 1200 high on an area 1040 high gives
    // 1040.
    const QSize size = window.sizeHint().boundedTo(area.size());
    window.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, area));
}

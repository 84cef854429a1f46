#include "media/monitorplacement.h"

#include "media/cmonitors.h"

#include <QWidget>
#include <QWindow>

CMonitor MoveToMonitor(QWidget &window, int monitorId)
{
    const CMonitor monitor = CMonitors().MonitorForId(monitorId);
    if (monitor.screen()) {
        window.winId(); // the native window must exist to be given a screen
        window.windowHandle()->setScreen(monitor.screen());
    }
    const PixelRect rect = monitor.MonitorRect();
    if (!rect.isEmpty())
        window.setGeometry(rect.toQRect());
    return monitor;
}

#include "media/monitorplacement.h"

#include "media/cmonitors.h"

#include <QWidget>

CMonitor MoveToMonitor(QWidget &window, int monitorId)
{
    const CMonitor monitor = CMonitors().MonitorForId(monitorId);
    if (monitor.screen())
        window.setScreen(monitor.screen());
    const PixelRect rect = monitor.MonitorRect();
    if (!rect.isEmpty())
        window.setGeometry(rect.toQRect());
    return monitor;
}

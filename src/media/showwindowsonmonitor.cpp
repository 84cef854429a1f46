#include "media/showwindowsonmonitor.h"

#include "media/cmonitors.h"
#include "platform/logging.h"
#include "platform/showwindowplacer.h"

ShowWindowsOnMonitor::ShowWindowsOnMonitor(ShowWindowPlacer &placer) : m_placer(placer) {}

void ShowWindowsOnMonitor::placeOnPresentationMonitor(qint64 pid, int monitorId)
{
    const CMonitor monitor = CMonitors().MonitorForId(monitorId);
    // The display counts in the monitor's own pixels; the desktop's origin of a monitor is its
    // origin there as well.
    const PixelRect area = monitor.MonitorRect();
    const QRect pixels(QPoint(area.left, area.top), monitor.PixelSize());
    qCDebug(lcMedia) << "show" << pid << "goes to monitor" << monitorId << pixels;
    m_placer.placeFirstWindow(pid, pixels);
}

QString ShowWindowsOnMonitor::presentationMonitorName(int monitorId) const
{
    return CMonitors().MonitorForId(monitorId).DeviceName();
}

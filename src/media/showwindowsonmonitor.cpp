#include "media/showwindowsonmonitor.h"

#include "media/cmonitors.h"
#include "platform/logging.h"
#include "platform/showwindowplacer.h"

namespace {
// The display counts in the monitor's own pixels; the desktop's origin of a monitor is its origin
// there as well.
QRect displayPixels(const CMonitor &monitor)
{
    const PixelRect area = monitor.MonitorRect();
    return QRect(QPoint(area.left, area.top), monitor.PixelSize());
}

} // namespace

ShowWindowsOnMonitor::ShowWindowsOnMonitor(ShowWindowPlacer &placer) : m_placer(placer) {}

void ShowWindowsOnMonitor::placeOnPresentationMonitor(qint64 pid, int monitorId)
{
    const QRect pixels = displayPixels(CMonitors().MonitorForId(monitorId));
    qCDebug(lcMedia) << "show" << pid << "goes to monitor" << monitorId << pixels;
    m_placer.placeFirstWindow(pid, pixels);
}

ProcessLauncher::Presentation ShowWindowsOnMonitor::fullScreenOn(int monitorId) const
{
    const CMonitor monitor = CMonitors().MonitorForId(monitorId);
    return {true, monitor.DeviceName(), displayPixels(monitor)};
}

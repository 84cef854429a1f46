/*
 * Gathers the application's screens, or takes a list made by hand, and answers lookups by number,
 * name or rectangle from it. Both constructors end in the same sort, so an index from
 * IndexMatching fits MonitorAt and MonitorForId of the same object.
 */
#include "media/cmonitors.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <utility>

namespace {

std::vector<CMonitor> runningMonitors()
{
    std::vector<CMonitor> monitors;
    // Without a QGuiApplication there are no screens to ask for; the list stays empty and
    // MonitorForId falls back to a default CMonitor.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return monitors;
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (QScreen *screen : screens)
        monitors.emplace_back(screen);
    return monitors;
}

} // namespace

CMonitors::CMonitors() : CMonitors(runningMonitors()) {}

CMonitors::CMonitors(std::vector<CMonitor> monitors) : m_monitors(std::move(monitors))
{
    // The left edge decides before the top: (0, 1080) comes before (1920, 0). Mirrored monitors at
    // one position keep the order they came in.
    std::stable_sort(m_monitors.begin(), m_monitors.end(),
                     [](const CMonitor &a, const CMonitor &b) {
                         const PixelRect ra = a.MonitorRect();
                         const PixelRect rb = b.MonitorRect();
                         return std::pair(ra.left, ra.top) < std::pair(rb.left, rb.top);
                     });
}

CMonitor CMonitors::MonitorForId(int id) const
{
    if (id >= 0 && id < MonitorCount())
        return MonitorAt(id);
    const auto primary = std::find_if(m_monitors.begin(), m_monitors.end(),
                                      [](const CMonitor &monitor) { return monitor.IsPrimary(); });
    if (primary != m_monitors.end())
        return *primary;
    // With no monitor marked primary, the first by position stands in.
    return m_monitors.empty() ? CMonitor() : m_monitors.front();
}

int CMonitors::IndexMatching(const QString &deviceName, const PixelRect &rect) const
{
    const auto at = [this](auto matches) {
        const auto found = std::find_if(m_monitors.begin(), m_monitors.end(), matches);
        return found == m_monitors.end() ? -1 : int(found - m_monitors.begin());
    };
    // An empty name would match a monitor that has none, so then only the rectangle counts.
    if (!deviceName.isEmpty()) {
        const int named = at([&](const CMonitor &m) { return m.DeviceName() == deviceName; });
        if (named >= 0)
            return named;
    }
    return at([&](const CMonitor &m) { return m.MonitorRect() == rect; });
}

std::vector<PixelRect> CMonitors::rects() const
{
    std::vector<PixelRect> result;
    result.reserve(m_monitors.size());
    for (const CMonitor &monitor : m_monitors)
        result.push_back(monitor.MonitorRect());
    return result;
}

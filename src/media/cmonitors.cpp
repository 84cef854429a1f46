#include "media/cmonitors.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <utility>

CMonitors::CMonitors()
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (QScreen *screen : screens)
        m_monitors.emplace_back(screen);
}

CMonitors::CMonitors(std::vector<CMonitor> monitors) : m_monitors(std::move(monitors)) {}

CMonitor CMonitors::MonitorForId(int id) const
{
    if (id >= 0 && id < MonitorCount())
        return MonitorAt(id);
    const auto primary = std::find_if(m_monitors.begin(), m_monitors.end(),
                                      [](const CMonitor &monitor) { return monitor.IsPrimary(); });
    if (primary != m_monitors.end())
        return *primary;
    return m_monitors.empty() ? CMonitor() : m_monitors.front();
}

std::vector<PixelRect> CMonitors::rects() const
{
    std::vector<PixelRect> result;
    result.reserve(m_monitors.size());
    for (const CMonitor &monitor : m_monitors)
        result.push_back(monitor.MonitorRect());
    return result;
}

#pragma once

#include "media/cmonitor.h"
#include "project/pixelrect.h"

#include <vector>

/**
 * The display monitors in the system's order; a position in this list is the monitor number
 * that MonitorID stores. Made fresh for each use, so a monitor plugged in or removed is seen
 * at the next show.
 */
class CMonitors
{
public:
    CMonitors(); // the screens of the running application
    explicit CMonitors(std::vector<CMonitor> monitors);

    int MonitorCount() const { return int(m_monitors.size()); }
    CMonitor MonitorAt(int index) const { return m_monitors.at(size_t(index)); }
    // -1 or a number that names no monitor (one unplugged since) means the primary monitor.
    CMonitor MonitorForId(int id) const;

    std::vector<PixelRect> rects() const;

private:
    std::vector<CMonitor> m_monitors;
};

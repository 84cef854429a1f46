#pragma once

#include "media/cmonitor.h"
#include "project/pixelrect.h"

#include <vector>

/**
 * The display monitors ordered by position, left to right, then top to bottom; a position in
 * this list is the monitor number that MonitorID stores. The system lists the primary monitor
 * first, so its order would move a stored number to another monitor whenever the desktop's
 * primary changes. Made fresh for each use, so a monitor plugged in or removed is seen at the
 * next show.
 */
class CMonitors
{
public:
    CMonitors();                                        // the screens of the running application
    explicit CMonitors(std::vector<CMonitor> monitors); // in any order

    int MonitorCount() const { return int(m_monitors.size()); }
    CMonitor MonitorAt(int index) const { return m_monitors.at(size_t(index)); }
    // -1 or a number that names no monitor (one unplugged since) means the primary monitor.
    CMonitor MonitorForId(int id) const;

    // The monitor of that device name, else the one of that rectangle: a monitor plugged back
    // is the same by either. -1 when none is.
    int IndexMatching(const QString &deviceName, const PixelRect &rect) const;

    std::vector<PixelRect> rects() const;

private:
    std::vector<CMonitor> m_monitors;
};

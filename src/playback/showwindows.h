#pragma once

#include <QString>
#include <QtGlobal>

/**
 * Brings an outside show to the audience: the first window that the show opens is put full
 * screen on the presentation monitor. The window appears some time after the start, so the
 * call only begins to look for it.
 */
class ShowWindows
{
public:
    virtual ~ShowWindows() = default;
    // monitorId is the project's MonitorID: -1 or a monitor that is gone means the primary one.
    virtual void placeOnPresentationMonitor(qint64 pid, int monitorId) = 0;
    // The name of the presentation monitor (QScreen::name()), for the players that can be told
    // where to open; empty where it has none.
    virtual QString presentationMonitorName(int monitorId) const = 0;
};

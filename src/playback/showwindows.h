#pragma once

#include "platform/processlauncher.h"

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
    // How a show opens full screen on the presentation monitor: its name (QScreen::name()) and
    // its area in the display's pixels, for the players that can be told where to open.
    virtual ProcessLauncher::Presentation fullScreenOn(int monitorId) const = 0;
};

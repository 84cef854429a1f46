#pragma once

#include "playback/showwindows.h"

class ShowWindowPlacer;

/** Finds the presentation monitor as the presentation window does and has the show placed on it. */
class ShowWindowsOnMonitor final : public ShowWindows
{
public:
    explicit ShowWindowsOnMonitor(ShowWindowPlacer &placer);

    void placeOnPresentationMonitor(qint64 pid, int monitorId) override;
    ProcessLauncher::Presentation fullScreenOn(int monitorId) const override;

private:
    ShowWindowPlacer &m_placer;
};

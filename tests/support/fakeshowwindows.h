#pragma once

#include "playback/showwindows.h"

#include <QList>
#include <utility>

/** Moves no window: records which show was to go to which monitor. */
class FakeShowWindows : public ShowWindows
{
public:
    void placeOnPresentationMonitor(qint64 pid, int monitorId) override
    {
        placed.append({pid, monitorId});
    }
    ProcessLauncher::Presentation fullScreenOn(int monitorId) const override
    {
        return {true, QStringLiteral("monitor-%1").arg(monitorId), QRect(1920, 0, 1280, 720)};
    }

    QList<std::pair<qint64, int>> placed;
};

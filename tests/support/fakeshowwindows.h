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
    QString presentationMonitorName(int monitorId) const override
    {
        return QStringLiteral("monitor-%1").arg(monitorId);
    }

    QList<std::pair<qint64, int>> placed;
};

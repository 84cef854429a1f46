#pragma once

#include "platform/processlauncher.h"
#include "platform/processreaper.h"

/**
 * Launching on this desktop: programs and scripts run directly, Windows programs run through
 * wine when it is on the PATH, everything else opens with the desktop's default application.
 */
class SystemProcessLauncher final : public ProcessLauncher
{
public:
    Result launch(const QString &path, const QStringList &arguments) override;
    bool hasEnded(qint64 pid) override;
    void terminate(qint64 pid) override;
    void release(qint64 pid) override;

private:
    static Result spawn(const QString &program, const QStringList &arguments);

    ProcessReaper m_reaper;
};

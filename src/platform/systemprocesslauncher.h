#pragma once

#include "platform/processgroupguards.h"
#include "platform/processlauncher.h"
#include "platform/processreaper.h"
#include "platform/showplacement.h"

#include <functional>
#include <optional>
#include <set>

/** How a show that is started outside is opened; LaunchRoute decides it from the file. */
enum class LaunchRoute
{
    Directly,               // an ELF program or a script with its execute bit
    WithWine,               // a Windows program, with wine on the PATH
    WithDefaultApplication, // anything else
};
LaunchRoute LaunchRouteFor(const QString &path);

/**
 * Launching on this desktop: programs and scripts run directly, Windows programs run through
 * wine when it is on the PATH, everything else opens with the desktop's default application.
 * Where the desktop moves only X clients onto the presentation monitor, the known viewers that
 * cannot name it are started full screen as X clients.
 */
class SystemProcessLauncher final : public ProcessLauncher
{
public:
    explicit SystemProcessLauncher(ShowPlacement placement = ShowPlacement::XDisplay)
        : m_placement(placement)
    {
    }
    // The placement is chosen when the first show opens with the desktop's application:
    // asking the session may start GNOME's Xwayland, which the evening's start need not wait for.
    explicit SystemProcessLauncher(std::function<ShowPlacement()> choosePlacement)
        : m_choosePlacement(std::move(choosePlacement))
    {
    }
    SystemProcessLauncher(const SystemProcessLauncher &) = delete;
    SystemProcessLauncher &operator=(const SystemProcessLauncher &) = delete;
    // Ends every show still running, however the program comes to its end.
    ~SystemProcessLauncher() override;

    Result launch(const QString &path, const QStringList &arguments,
                  Presentation presentation) override;
    std::optional<Exit> exitOf(qint64 pid) override;
    void terminate(qint64 pid) override;
    void release(qint64 pid) override;

private:
    Result spawn(const QString &program, const QStringList &arguments);
    Result started(qint64 pid);
    ShowPlacement placement();

    std::function<ShowPlacement()> m_choosePlacement;
    std::optional<ShowPlacement> m_placement;
    // Before the reaper, so that it goes after it: what the reaper could not end when the
    // program ends (what an ended show left in its group) the guards end.
    ProcessGroupGuards m_guards;
    ProcessReaper m_reaper;
    std::set<qint64> m_running; // launched and not yet given back
};

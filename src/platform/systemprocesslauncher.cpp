/*
 * Starts a show by the route its file calls for and keeps track of its process until it ends or is
 * given up. launch spawns the program or wine itself, or leaves the choice to the default
 * application; successful starts meet in started, which records the pid in m_running and has its
 * group guarded. exitOf, terminate and release take the pid out again, and the destructor
 * terminates what is left.
 */
#include "platform/systemprocesslauncher.h"

#include "platform/defaultapplication.h"
#include "platform/processspawn.h"

#include <QFileInfo>
#include <QStandardPaths>

#include <cstring>

namespace {

bool isWindowsProgram(const QString &path)
{
    return path.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive);
}

QString wineOnPath()
{
    return QStandardPaths::findExecutable(QStringLiteral("wine"));
}

} // namespace

LaunchRoute LaunchRouteFor(const QString &path)
{
    // Asked first, so a file ending in ".exe" that is directly executable does not go through
    // wine.
    if (IsDirectlyExecutable(path))
        return LaunchRoute::Directly;
    // The wine of the PATH keeps running as long as the program does; the desktop entry of
    // wine usually hands the program over and ends at once, which would end the show.
    if (isWindowsProgram(path) && !wineOnPath().isEmpty())
        return LaunchRoute::WithWine;
    return LaunchRoute::WithDefaultApplication;
}

ProcessLauncher::Result SystemProcessLauncher::launch(const QString &path,
                                                      const QStringList &arguments,
                                                      Presentation presentation)
{
    if (path.isEmpty() || !QFileInfo::exists(path))
        return {0, Failure::NotFound, {}};
    switch (LaunchRouteFor(path)) {
    case LaunchRoute::Directly:
        return spawn(path, arguments);
    case LaunchRoute::WithWine:
        // The program becomes wine's first argument and its own arguments follow: "wine show.exe
        // -x".
        return spawn(wineOnPath(), QStringList{path} + arguments);
    case LaunchRoute::WithDefaultApplication:
        break;
    }
    const DefaultApplicationLaunch launched = LaunchWithDefaultApplication(
        path, arguments, presentation, placement() == ShowPlacement::XClients);
    switch (launched.outcome) {
    case DefaultApplicationLaunch::Outcome::Started:
        return started(launched.pid);
    case DefaultApplicationLaunch::Outcome::NoApplication:
        return {0, Failure::NoApplication, {}};
    case DefaultApplicationLaunch::Outcome::Failed:
        break;
    }
    return {0, Failure::CannotStart, launched.error};
}

// The choice is made at most once and then kept. A launcher constructed with a placement never
// calls m_choosePlacement, which is empty there.
ShowPlacement SystemProcessLauncher::placement()
{
    if (!m_placement)
        m_placement = m_choosePlacement();
    return *m_placement;
}

ProcessLauncher::Result SystemProcessLauncher::spawn(const QString &program,
                                                     const QStringList &arguments)
{
    const SpawnResult spawned = SpawnInOwnGroup(program, arguments);
    if (spawned.pid == 0)
        return {0, Failure::CannotStart, QString::fromLocal8Bit(std::strerror(spawned.error))};
    return started(spawned.pid);
}

ProcessLauncher::Result SystemProcessLauncher::started(qint64 pid)
{
    // A pid of 0 is still reported as a start without failure, but there is nothing to track or
    // guard.
    if (pid > 0) {
        m_running.insert(pid);
        // Every show has a group of its own whose id is its pid.
        m_guards.guard(pid);
    }
    return {pid, Failure::None, {}};
}

SystemProcessLauncher::~SystemProcessLauncher()
{
    // Goes to the reaper directly: this class's own terminate erases from m_running, which would
    // invalidate the iterator of this loop.
    for (qint64 pid : m_running)
        m_reaper.terminate(pid);
}

std::optional<ProcessLauncher::Exit> SystemProcessLauncher::exitOf(qint64 pid)
{
    const std::optional<Exit> exit = ProcessReaper::reapIfEnded(pid);
    // Once reaped, the pid may be given to another process, so it must not stay in the set the
    // destructor terminates.
    if (exit)
        m_running.erase(pid);
    return exit;
}

void SystemProcessLauncher::terminate(qint64 pid)
{
    m_running.erase(pid);
    m_reaper.terminate(pid);
}

void SystemProcessLauncher::release(qint64 pid)
{
    // Forgotten here, the show is no longer terminated by the destructor's loop.
    m_running.erase(pid);
    m_reaper.release(pid);
}

#include "platform/processreaper.h"

#include <algorithm>
#include <cerrno>

#include <signal.h>
#include <sys/wait.h>
#include <time.h>

ProcessReaper::ProcessReaper(QObject *parent) : QObject(parent), m_tickTimer(this)
{
    m_clock.start();
    m_tickTimer.setInterval(kTickMs);
    connect(&m_tickTimer, &QTimer::timeout, this, &ProcessReaper::onTick);
}

ProcessReaper::~ProcessReaper()
{
    // Helpers are left to finish. What is being ended gets the rest of its grace to close
    // cleanly (a slide show saving its state), then SIGKILL: the program waits a moment at its
    // end rather than leave a show behind.
    std::erase_if(m_children, [](const Child &child) { return !child.ending; });
    const auto inGrace = [this](Child &child) {
        if (!child.reaped)
            child.reaped = reapIfEnded(child.pid).has_value();
        return (!child.reaped || groupAlive(child.pid)) && m_clock.elapsed() < child.deadlineMs;
    };
    while (std::any_of(m_children.begin(), m_children.end(), inGrace))
        pause(kTickMs / 5);
    for (const Child &child : m_children) {
        kill(pid_t(-child.pid), SIGKILL);
        if (!child.reaped)
            kill(pid_t(child.pid), SIGKILL);
    }
    // SIGKILL cannot be refused, but it takes a moment; a leader stuck in the kernel is left.
    const qint64 giveUp = m_clock.elapsed() + kGiveUpMs;
    for (Child &child : m_children) {
        while (!child.reaped && m_clock.elapsed() < giveUp) {
            child.reaped = reapIfEnded(child.pid).has_value();
            if (!child.reaped)
                pause(1);
        }
    }
}

void ProcessReaper::pause(int milliseconds)
{
    const timespec duration{0, long(milliseconds) * 1000 * 1000};
    nanosleep(&duration, nullptr);
}

void ProcessReaper::terminate(qint64 pid)
{
    if (pid <= 0)
        return;
    // The group may be missing when the child could not make its own; then end the child. A
    // stopped show (kill -STOP, a debugger) keeps SIGTERM pending until it runs again: SIGCONT
    // lets it end at once instead of at the SIGKILL after the grace.
    const pid_t target = kill(pid_t(-pid), SIGTERM) == 0 ? pid_t(-pid) : pid_t(pid);
    if (target == pid_t(pid))
        kill(target, SIGTERM);
    kill(target, SIGCONT);
    m_children.push_back({pid, true, false, false, m_clock.elapsed() + kGraceMs});
    m_tickTimer.start();
}

void ProcessReaper::release(qint64 pid)
{
    if (pid <= 0)
        return;
    m_children.push_back({pid, false, false, false, 0});
    m_tickTimer.start();
}

std::optional<ProcessLauncher::Exit> ProcessReaper::reapIfEnded(qint64 pid)
{
    using Exit = ProcessLauncher::Exit;
    if (pid <= 0)
        return Exit{};
    for (;;) {
        int status = 0;
        const pid_t result = waitpid(pid_t(pid), &status, WNOHANG);
        if (result == 0)
            return std::nullopt;
        if (result == -1 && errno == EINTR)
            continue;
        if (result == -1)
            return Exit{}; // not a child of ours (ECHILD)
        // Without WUNTRACED only an end is reported: an exit or a signal.
        if (WIFEXITED(status))
            return Exit{Exit::Kind::Exited, WEXITSTATUS(status)};
        return Exit{Exit::Kind::Killed, WTERMSIG(status)};
    }
}

bool ProcessReaper::groupAlive(qint64 pid)
{
    return kill(pid_t(-pid), 0) == 0;
}

// True when nothing of the child is left to look after.
bool ProcessReaper::settle(Child &child)
{
    if (!child.reaped)
        child.reaped = reapIfEnded(child.pid).has_value();
    if (!child.ending)
        return child.reaped;
    const bool alive = !child.reaped || groupAlive(child.pid);
    if (!alive || m_clock.elapsed() >= child.deadlineMs + kGiveUpMs)
        return true;
    if (!child.killed && m_clock.elapsed() >= child.deadlineMs) {
        kill(pid_t(-child.pid), SIGKILL);
        if (!child.reaped)
            kill(pid_t(child.pid), SIGKILL);
        child.killed = true;
    }
    return false;
}

void ProcessReaper::onTick()
{
    m_children.erase(std::remove_if(m_children.begin(), m_children.end(),
                                    [this](Child &child) { return settle(child); }),
                     m_children.end());
    if (m_children.empty())
        m_tickTimer.stop();
}

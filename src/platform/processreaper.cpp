#include "platform/processreaper.h"

#include <algorithm>
#include <cerrno>

#include <signal.h>
#include <sys/wait.h>

ProcessReaper::ProcessReaper(QObject *parent) : QObject(parent), m_tickTimer(this)
{
    m_clock.start();
    m_tickTimer.setInterval(kTickMs);
    connect(&m_tickTimer, &QTimer::timeout, this, &ProcessReaper::onTick);
}

ProcessReaper::~ProcessReaper()
{
    for (Child &child : m_children) {
        if (!child.ending)
            continue;
        kill(pid_t(-child.pid), SIGKILL);
        kill(pid_t(child.pid), SIGKILL);
        if (!child.reaped)
            reapIfEnded(child.pid);
    }
}

void ProcessReaper::terminate(qint64 pid)
{
    if (pid <= 0)
        return;
    // The group may be missing when the child could not make its own; then end the child.
    if (kill(pid_t(-pid), SIGTERM) != 0)
        kill(pid_t(pid), SIGTERM);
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

bool ProcessReaper::reapIfEnded(qint64 pid)
{
    if (pid <= 0)
        return true;
    for (;;) {
        int status = 0;
        const pid_t result = waitpid(pid_t(pid), &status, WNOHANG);
        if (result == 0)
            return false;
        if (result == -1 && errno == EINTR)
            continue;
        return true; // reaped, or not a child of ours (ECHILD)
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
        child.reaped = reapIfEnded(child.pid);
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

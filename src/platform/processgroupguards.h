#pragma once

#include <QtGlobal>

/**
 * Sees to it that no show outlives the program, however the program ends (also by SIGKILL, when
 * nothing of ours runs any more). Each guarded process group gets a small guard process of its
 * own: a copy of the program, forked twice so that it is nobody's child of ours, that waits on
 * a pipe which only we write to. When the pipe's last writer goes (our end, closed with these
 * guards or by the kernel when the program dies) the guard sends SIGTERM and SIGCONT to the
 * group, SIGKILL after the grace, and ends. While we live, a guard ends by itself once its group
 * has ended. The parent-death signal reaches a show's first process only; the guard reaches
 * every process that stays in the show's group, a script's child that ignores SIGHUP and
 * SIGTERM included. A process that leaves the group (setsid, setpgid) is out of its reach.
 */
class ProcessGroupGuards
{
public:
    static constexpr int kGraceMs = 1000;
    // How often a guard looks whether its group is still there.
    static constexpr int kWatchMs = 200;

    ProcessGroupGuards() = default;
    ProcessGroupGuards(const ProcessGroupGuards &) = delete;
    ProcessGroupGuards &operator=(const ProcessGroupGuards &) = delete;
    // Every guard ends what is left of its group.
    ~ProcessGroupGuards();

    // Starts a guard for the process group whose id is group. Returns the guard's pid, or 0
    // when the system could not start one (the show then has its parent-death signal alone).
    qint64 guard(qint64 group);

private:
    bool openPipe();

    int m_readEnd = -1;  // handed to each guard
    int m_writeEnd = -1; // held only by us: its end is the guards' cue
};

#include "platform/processgroupguards.h"

#include "platform/logging.h"

#include <cerrno>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace {

constexpr int kSettleStepMs = 20;
// Where the kernel has no close_range, the descriptors a guard closes one by one.
constexpr int kHighestInheritedDescriptor = 65535;

void closeQuietly(int fd)
{
    if (fd < 0)
        return;
    while (close(fd) == -1 && errno == EINTR) {
    }
}

qint64 monotonicMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / (1000 * 1000);
}

void pause(int milliseconds)
{
    const timespec duration{0, long(milliseconds) * 1000 * 1000};
    nanosleep(&duration, nullptr);
}

// A group of which only zombies are left still counts: their parent reaps them soon.
bool groupAlive(pid_t group)
{
    return kill(-group, 0) == 0 || errno == EPERM;
}

// Everything the guard inherited but its end of the pipe: a descriptor of ours held open here
// would keep a pipe of the program (its standard error read by a terminal, say) open after it.
void closeAllBut(int keep)
{
    const bool closed = (keep == 0 || close_range(0, unsigned(keep - 1), 0) == 0) &&
                        close_range(unsigned(keep + 1), ~0u, 0) == 0;
    if (closed)
        return;
    for (int fd = 0; fd <= kHighestInheritedDescriptor; ++fd) {
        if (fd != keep)
            close(fd);
    }
}

void endGroup(pid_t group)
{
    // A stopped process keeps SIGTERM pending until it runs again; SIGCONT lets it end now.
    kill(-group, SIGTERM);
    kill(-group, SIGCONT);
    const qint64 deadline = monotonicMs() + ProcessGroupGuards::kGraceMs;
    while (groupAlive(group) && monotonicMs() < deadline)
        pause(kSettleStepMs);
    if (groupAlive(group))
        kill(-group, SIGKILL);
}

// The guard itself, in the grandchild: only async-signal-safe calls, since the program it was
// forked from runs threads.
[[noreturn]] void runGuard(pid_t group, int line)
{
    sigset_t emptyMask;
    sigemptyset(&emptyMask);
    sigprocmask(SIG_SETMASK, &emptyMask, nullptr);
    for (int signalNumber : {SIGTERM, SIGCHLD, SIGALRM, SIGUSR1, SIGUSR2})
        signal(signalNumber, SIG_DFL);
    // What reaches the program from its terminal (Ctrl+C, a closed window) must not end the
    // guard before it has done its work; a session of its own keeps those away.
    for (int signalNumber : {SIGHUP, SIGINT, SIGQUIT, SIGPIPE, SIGTSTP, SIGTTIN, SIGTTOU})
        signal(signalNumber, SIG_IGN);
    setsid();
    prctl(PR_SET_NAME, "vorlent-guard");
    closeAllBut(line);
    for (;;) {
        pollfd watched{line, POLLIN, 0};
        const int ready = poll(&watched, 1, ProcessGroupGuards::kWatchMs);
        // Nobody writes to the pipe: it turns ready only when its last writer is gone.
        if (ready > 0 || (ready == -1 && errno != EINTR))
            break;
        if (!groupAlive(group))
            _exit(0);
    }
    endGroup(group);
    _exit(0);
}

} // namespace

ProcessGroupGuards::~ProcessGroupGuards()
{
    closeQuietly(m_writeEnd);
    closeQuietly(m_readEnd);
}

bool ProcessGroupGuards::openPipe()
{
    if (m_writeEnd >= 0)
        return true;
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        return false;
    m_readEnd = ends[0];
    m_writeEnd = ends[1];
    return true;
}

qint64 ProcessGroupGuards::guard(qint64 group)
{
    if (group <= 1 || !openPipe())
        return 0;
    int told[2];
    if (pipe2(told, O_CLOEXEC) != 0)
        return 0;
    const pid_t middle = fork();
    if (middle == 0) {
        // Forked once more and left at once, so the guard is no child of ours: nothing of ours
        // has to reap it, and it lives on when we are gone. Without the fork handlers, which
        // may wait here for a lock that a thread of the program held when it was copied.
        const pid_t guardPid = _Fork();
        if (guardPid == 0)
            runGuard(pid_t(group), m_readEnd);
        const qint64 reported = guardPid > 0 ? qint64(guardPid) : 0;
        (void)!write(told[1], &reported, sizeof reported);
        _exit(0);
    }
    closeQuietly(told[1]);
    qint64 guardPid = 0;
    if (middle > 0) {
        while (read(told[0], &guardPid, sizeof guardPid) == -1 && errno == EINTR) {
        }
        while (waitpid(middle, nullptr, 0) == -1 && errno == EINTR) {
        }
    }
    closeQuietly(told[0]);
    if (guardPid <= 0) {
        qCDebug(lcPlatform) << "no guard for process group" << group;
        return 0;
    }
    qCDebug(lcPlatform) << "process group" << group << "guarded by" << guardPid;
    return guardPid;
}

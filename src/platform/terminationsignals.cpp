/*
 * Carries a signal from its handler to Qt's event loop through a pipe. onSignal writes the
 * signal's number, the notifier wakes onPipeReadable, and that emits terminationRequested for the
 * first number only. endByReceivedSignal is for the very end, after the cleaning up. Pipe and
 * handlers belong to the whole process, so one object at a time holds them.
 */
#include "platform/terminationsignals.h"

#include "platform/logging.h"

#include <QSocketNotifier>

#include <cerrno>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

namespace {

constexpr int kHandledSignals[] = {SIGTERM, SIGINT, SIGHUP};

// One pipe for the process: a signal handler can only write to a descriptor.
int g_pipe[2] = {-1, -1};

void onSignal(int signalNumber)
{
    // write may change errno while the interrupted code has yet to read its own.
    const int saved = errno;
    const unsigned char number = static_cast<unsigned char>(signalNumber);
    (void)!write(g_pipe[1], &number, 1);
    errno = saved;
}

bool ignoredAtStart(int signalNumber)
{
    struct sigaction current = {};
    sigaction(signalNumber, nullptr, &current);
    return current.sa_handler == SIG_IGN;
}

} // namespace

TerminationSignals::TerminationSignals(QObject *parent) : QObject(parent)
{
    if (g_pipe[0] != -1 || pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::onPipeReadable);
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // The first signal asks; the next one of the same kind ends the program the usual way.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (int signalNumber : kHandledSignals) {
        if (!ignoredAtStart(signalNumber))
            sigaction(signalNumber, &action, nullptr);
    }
}

TerminationSignals::~TerminationSignals()
{
    // No notifier means that the constructor gave up, so neither the pipe nor the handlers are
    // ours.
    if (!m_notifier)
        return;
    // The handlers go before the pipe does, as onSignal writes to it. One that is no longer ours
    // is left as it is.
    for (int signalNumber : kHandledSignals) {
        struct sigaction current = {};
        sigaction(signalNumber, nullptr, &current);
        if (current.sa_handler == onSignal)
            signal(signalNumber, SIG_DFL);
    }
    delete m_notifier;
    close(g_pipe[0]);
    close(g_pipe[1]);
    g_pipe[0] = g_pipe[1] = -1;
}

void TerminationSignals::onPipeReadable()
{
    unsigned char number = 0;
    // Reads until the pipe is empty; being non-blocking, it then fails instead of waiting.
    while (read(g_pipe[0], &number, 1) == 1) {
        if (m_received != 0)
            continue;
        m_received = number;
        qCDebug(lcPlatform) << "asked to end by signal" << m_received;
        Q_EMIT terminationRequested(m_received);
    }
}

void TerminationSignals::endByReceivedSignal() const
{
    if (m_received == 0)
        return;
    signal(m_received, SIG_DFL);
    raise(m_received);
}

#pragma once

#include <QObject>

class QSocketNotifier;

/**
 * Turns SIGTERM, SIGINT and SIGHUP (a logout, Ctrl+C in the terminal, a closed terminal) into a
 * signal on the GUI thread, so that the program ends the way closing it does: the shows end with
 * it. A second such signal ends the program at once, as it would without us. A signal that was
 * ignored when the program started (nohup) stays ignored.
 */
class TerminationSignals : public QObject
{
    Q_OBJECT

public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

    // The signal that asked us to end, or 0.
    int received() const { return m_received; }
    // Ends the process by the signal that asked for it, now that the program has cleaned up,
    // so that whoever started us sees how we ended. Returns when no signal came.
    void endByReceivedSignal() const;

Q_SIGNALS:
    void terminationRequested(int signalNumber);

private Q_SLOTS:
    void onPipeReadable();

private:
    QSocketNotifier *m_notifier = nullptr;
    int m_received = 0;
};

#pragma once

#include "platform/processlauncher.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <optional>
#include <vector>

/**
 * Looks after child processes that nobody watches any more: shows being ended, which get
 * SIGTERM at once and SIGKILL when their process group is still there after the grace, and
 * helpers that are simply left to finish. Each is reaped when it ends, so no zombie stays.
 */
class ProcessReaper : public QObject
{
    Q_OBJECT

public:
    static constexpr int kGraceMs = 1000;
    static constexpr int kTickMs = 50;
    // A group that even SIGKILL did not end (a process stuck in the kernel) is left alone then.
    static constexpr int kGiveUpMs = 5000;

    explicit ProcessReaper(QObject *parent = nullptr);
    // Waits out the grace of the groups still being ended and kills what is left, so that no
    // show outlives the program.
    ~ProcessReaper() override;

    void terminate(qint64 pid);
    void release(qint64 pid);
    bool isEmpty() const { return m_children.empty(); }

    // Waits for a child without blocking: nothing while it runs; how it ended once it has
    // (and is reaped), or Unknown when it is not ours at all.
    static std::optional<ProcessLauncher::Exit> reapIfEnded(qint64 pid);

private Q_SLOTS:
    void onTick();

private:
    struct Child
    {
        qint64 pid = 0;
        bool ending = false;   // sent SIGTERM; SIGKILL follows after the grace
        bool killed = false;   // sent SIGKILL
        bool reaped = false;   // the group leader has been waited for
        qint64 deadlineMs = 0; // on m_clock
    };

    static bool groupAlive(qint64 pid);
    static void pause(int milliseconds);
    bool settle(Child &child);

    std::vector<Child> m_children;
    QElapsedTimer m_clock;
    QTimer m_tickTimer;
};

#pragma once

#include "platform/processlauncher.h"

#include <QHash>
#include <QList>
#include <QStringList>

#include <csignal>

/**
 * Starts nothing: every launch is recorded and gets a pid of its own, which runs until the test
 * ends it. Setting failure makes the launches fail as the system would. Every pid given back
 * (its end told, terminated or released) is recorded, so that a test sees one given back twice.
 */
class FakeLauncher : public ProcessLauncher
{
public:
    Result launch(const QString &path, const QStringList &arguments,
                  Presentation presentation) override
    {
        launched.append(path);
        launchedArguments.append(arguments);
        presentations.append(presentation);
        if (failure != Failure::None)
            return {0, failure, failureDetail};
        return {++m_lastPid, Failure::None, {}};
    }
    std::optional<Exit> exitOf(qint64 pid) override
    {
        const auto found = ended.constFind(pid);
        if (found == ended.constEnd())
            return std::nullopt;
        givenBack.append(pid);
        return *found;
    }
    void terminate(qint64 pid) override
    {
        terminated.append(pid);
        givenBack.append(pid);
        ended.insert(pid, Exit{Exit::Kind::Killed, SIGTERM});
    }
    void release(qint64 pid) override
    {
        released.append(pid);
        givenBack.append(pid);
    }

    // The process ends as the system would tell it; by default with exit status 0.
    void end(qint64 pid, Exit how = Exit{Exit::Kind::Exited, 0})
    {
        if (!ended.contains(pid))
            ended.insert(pid, how);
    }
    // Ends every process started so far.
    void endAll()
    {
        for (qint64 pid = kFirstPid; pid <= m_lastPid; ++pid)
            end(pid);
    }
    qint64 lastPid() const { return m_lastPid; }
    // "path argument argument" of every launch, in order.
    QStringList commandLines() const { return commandLinesOf({}); }
    // The command lines of the launches of one program; of all when path is empty.
    QStringList commandLinesOf(const QString &path) const
    {
        QStringList lines;
        for (qsizetype i = 0; i < launched.size(); ++i) {
            if (path.isEmpty() || launched[i] == path)
                lines.append((QStringList{launched[i]} + launchedArguments[i]).join(u' '));
        }
        return lines;
    }

    Failure failure = Failure::None;
    QString failureDetail;
    QStringList launched; // paths, in the order of the launches
    QList<QStringList> launchedArguments;
    QList<Presentation> presentations;
    QList<qint64> terminated;
    QList<qint64> released;
    QHash<qint64, Exit> ended;
    QList<qint64> givenBack;

private:
    static constexpr qint64 kFirstPid = 1001;
    qint64 m_lastPid = kFirstPid - 1;
};

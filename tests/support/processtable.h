#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>

/** One line of the machine's process table, as /proc tells it. */
struct ProcessInfo
{
    qint64 pid = 0;
    char state = '?'; // 'Z' for a zombie
    qint64 parent = 0;
    qint64 group = 0;
    qint64 session = 0;
};

// An unreadable file gives an empty array, which AllProcesses() skips for want of a ')'.
inline QByteArray ReadWholeFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QList<ProcessInfo> AllProcesses()
{
    QList<ProcessInfo> processes;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &entry : entries) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (!number)
            continue;
        const QByteArray stat = ReadWholeFile(QStringLiteral("/proc/%1/stat").arg(pid));
        // The command name in parentheses may itself hold spaces or ')', so the fields are split
        // after the last one: "7 (a) b) S 1 7 7" leaves "S 1 7 7".
        const qsizetype end = stat.lastIndexOf(')');
        if (end < 0)
            continue; // ended while we looked
        const QList<QByteArray> fields = stat.mid(end + 2).split(' ');
        if (fields.size() < 4)
            continue;
        processes.append({pid, fields[0].isEmpty() ? '?' : fields[0][0], fields[1].toLongLong(),
                          fields[2].toLongLong(), fields[3].toLongLong()});
    }
    return processes;
}

// Whether a process of the group still runs; a zombie has ended.
inline bool AnyAliveInGroup(qint64 group)
{
    for (const ProcessInfo &process : AllProcesses()) {
        if (process.group == group && process.state != 'Z')
            return true;
    }
    return false;
}

// The process group of pid; 0 when it is gone.
inline qint64 GroupOf(qint64 pid)
{
    for (const ProcessInfo &process : AllProcesses()) {
        if (process.pid == pid)
            return process.group;
    }
    return 0;
}

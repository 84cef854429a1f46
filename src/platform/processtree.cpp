#include "platform/processtree.h"

#include <QFile>

namespace {

// A chain longer than this is a loop in what /proc told us, not a family of processes.
constexpr int kDeepestChain = 64;

// The fields of /proc/<pid>/stat after the name: state, ppid, ...; empty when it cannot be read.
QList<QByteArray> statusFields(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return {};
    // "pid (name) state ppid ...": the name may hold blanks and parentheses.
    const QByteArray line = stat.readAll();
    const qsizetype end = line.lastIndexOf(')');
    if (end < 0)
        return {};
    return line.mid(end + 2).split(' ');
}

qint64 parentOf(qint64 pid)
{
    const QList<QByteArray> fields = statusFields(pid);
    return fields.size() > 1 ? fields[1].toLongLong() : 0;
}

} // namespace

bool IsProcessStopped(qint64 pid)
{
    const QList<QByteArray> fields = statusFields(pid);
    // T: stopped by a signal; t: stopped by a tracer.
    return !fields.isEmpty() && (fields[0] == "T" || fields[0] == "t");
}

bool IsWithinProcessTree(qint64 pid, qint64 ancestor)
{
    for (int step = 0; pid > 1 && step < kDeepestChain; ++step) {
        if (pid == ancestor)
            return true;
        pid = parentOf(pid);
    }
    return false;
}

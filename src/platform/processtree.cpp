#include "platform/processtree.h"

#include <QFile>

namespace {

// A chain longer than this is a loop in what /proc told us, not a family of processes.
constexpr int kDeepestChain = 64;

qint64 parentOf(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    // "pid (name) state ppid ...": the name may hold blanks and parentheses.
    const QByteArray line = stat.readAll();
    const qsizetype end = line.lastIndexOf(')');
    if (end < 0)
        return 0;
    const QList<QByteArray> fields = line.mid(end + 2).split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() : 0;
}

} // namespace

bool IsWithinProcessTree(qint64 pid, qint64 ancestor)
{
    for (int step = 0; pid > 1 && step < kDeepestChain; ++step) {
        if (pid == ancestor)
            return true;
        pid = parentOf(pid);
    }
    return false;
}

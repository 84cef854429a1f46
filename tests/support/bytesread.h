#pragma once

#include <QByteArray>
#include <QFile>

// What the read() calls of this process have returned so far, from the disk or the page cache
// alike: a test can tell whether a file was read in without timing it.
inline qint64 BytesReadByThisProcess()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        qFatal("cannot read /proc/self/io");
    const QByteArray first = io.readLine();
    if (!first.startsWith("rchar:"))
        qFatal("unexpected /proc/self/io");
    return first.mid(6).trimmed().toLongLong();
}

#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

struct SpawnResult
{
    qint64 pid = 0;
    int error = 0; // errno when pid is 0
};

// Runs program with the arguments (program itself is argv[0]) in a new process group whose id
// is the child's pid, with default signal handling and an empty signal mask. Returns once the
// program runs, or the reason why it cannot. No shell is involved.
SpawnResult SpawnInOwnGroup(const QString &program, const QStringList &arguments);

// Undoes in a freshly forked child what the parent's signal handling would otherwise pass on,
// and gives it its own process group. Only async-signal-safe calls.
void PrepareChildProcess();

// True when the file starts like something the kernel runs itself: an ELF program or a script
// with "#!". Files on FAT or NTFS sticks often carry the execute bit whatever they hold, so the
// bit alone does not tell a program from a document.
bool IsDirectlyExecutable(const QString &path);

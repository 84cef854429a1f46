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
// program runs, or the reason why it cannot (the exec's own errno). No shell is involved.
// environment: "NAME=value" entries that the child gets over ours; ours stays as it is.
SpawnResult SpawnInOwnGroup(const QString &program, const QStringList &arguments,
                            const QStringList &environment = {});

// Undoes in a freshly forked child what the parent's signal handling would otherwise pass on,
// gives it its own process group, and asks the kernel to send it SIGTERM when the thread that
// started it dies (call it from the thread that lives as long as the program: the GUI thread).
// parentPid is getpid() of the parent, taken before the fork. Only async-signal-safe calls.
void PrepareChildProcess(qint64 parentPid);

// True when the file starts like something the kernel runs itself: an ELF program or a script
// with "#!". Files on FAT or NTFS sticks often carry the execute bit whatever they hold, so the
// bit alone does not tell a program from a document.
bool IsDirectlyExecutable(const QString &path);
// The same test without the execute bit: an ELF program or a "#!" script, runnable or not.
bool StartsLikeProgram(const QString &path);

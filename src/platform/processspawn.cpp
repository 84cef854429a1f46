#include "platform/processspawn.h"

#include <QFile>
#include <QFileInfo>

#include <signal.h>
#include <spawn.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char **environ;

namespace {

// The signals a parent may have set to be ignored; exec keeps an ignored signal ignored.
constexpr int kResetSignals[] = {SIGHUP,  SIGINT,  SIGQUIT, SIGPIPE, SIGALRM, SIGTERM,
                                 SIGCHLD, SIGUSR1, SIGUSR2, SIGTSTP, SIGTTIN, SIGTTOU};

} // namespace

SpawnResult SpawnInOwnGroup(const QString &program, const QStringList &arguments)
{
    std::vector<std::string> storage;
    storage.reserve(size_t(arguments.size()) + 1);
    storage.push_back(QFile::encodeName(program).toStdString());
    for (const QString &argument : arguments)
        storage.push_back(QFile::encodeName(argument).toStdString());
    std::vector<char *> argv;
    argv.reserve(storage.size() + 1);
    for (std::string &text : storage)
        argv.push_back(text.data());
    argv.push_back(nullptr);

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t emptyMask;
    sigemptyset(&emptyMask);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (int signalNumber : kResetSignals)
        sigaddset(&defaults, signalNumber);
    posix_spawnattr_setsigmask(&attributes, &emptyMask);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK |
                                              POSIX_SPAWN_SETSIGDEF);

    pid_t pid = 0;
    const int error = posix_spawn(&pid, argv.front(), nullptr, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    if (error != 0)
        return {0, error};
    return {qint64(pid), 0};
}

void PrepareChildProcess()
{
    sigset_t emptyMask;
    sigemptyset(&emptyMask);
    sigprocmask(SIG_SETMASK, &emptyMask, nullptr);
    for (int signalNumber : kResetSignals)
        signal(signalNumber, SIG_DFL);
    setpgid(0, 0);
}

bool IsDirectlyExecutable(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile() || !info.isExecutable())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(4);
    return head == QByteArrayLiteral("\x7f"
                                     "ELF") ||
           head.startsWith("#!");
}

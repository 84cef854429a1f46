#include "platform/processspawn.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char **environ;

namespace {

// The signals a parent may have set to be ignored; exec keeps an ignored signal ignored.
constexpr int kResetSignals[] = {SIGHUP,  SIGINT,  SIGQUIT, SIGPIPE, SIGALRM, SIGTERM,
                                 SIGCHLD, SIGUSR1, SIGUSR2, SIGTSTP, SIGTTIN, SIGTTOU};

void closeQuietly(int fd)
{
    while (close(fd) == -1 && errno == EINTR) {
    }
}

// Reads the errno that a child failing before or at exec writes; 0 when exec succeeded and
// closed the pipe.
int readExecError(int fd)
{
    int error = 0;
    for (;;) {
        const ssize_t got = read(fd, &error, sizeof error);
        if (got == -1 && errno == EINTR)
            continue;
        return got == ssize_t(sizeof error) ? error : 0;
    }
}

// Ours with the entries of changes put over it, made before the fork like the arguments.
std::vector<std::string> childEnvironment(const QStringList &changes)
{
    std::vector<std::string> entries;
    std::vector<std::string> names;
    for (const QString &change : changes) {
        const std::string entry = QFile::encodeName(change).toStdString();
        const size_t equals = entry.find('=');
        if (equals == 0 || equals == std::string::npos)
            continue;
        entries.push_back(entry);
        names.push_back(entry.substr(0, equals + 1));
    }
    for (char **entry = environ; *entry; ++entry) {
        const std::string own(*entry);
        bool replaced = false;
        for (const std::string &name : names)
            replaced = replaced || own.compare(0, name.size(), name) == 0;
        if (!replaced)
            entries.push_back(own);
    }
    return entries;
}

} // namespace

SpawnResult SpawnInOwnGroup(const QString &program, const QStringList &arguments,
                            const QStringList &environment)
{
    // Everything the child needs is made before the fork: after it only async-signal-safe calls.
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
    std::vector<std::string> environmentStorage;
    std::vector<char *> envp;
    if (!environment.isEmpty()) {
        environmentStorage = childEnvironment(environment);
        for (std::string &entry : environmentStorage)
            envp.push_back(entry.data());
        envp.push_back(nullptr);
    }

    const pid_t parent = getpid();
    int errorPipe[2];
    if (pipe2(errorPipe, O_CLOEXEC) != 0)
        return {0, errno};
    const pid_t pid = fork();
    if (pid == -1) {
        const int error = errno;
        closeQuietly(errorPipe[0]);
        closeQuietly(errorPipe[1]);
        return {0, error};
    }
    if (pid == 0) {
        closeQuietly(errorPipe[0]);
        PrepareChildProcess(parent);
        execve(argv.front(), argv.data(), envp.empty() ? environ : envp.data());
        const int error = errno;
        (void)!write(errorPipe[1], &error, sizeof error);
        _exit(127);
    }
    closeQuietly(errorPipe[1]);
    const int error = readExecError(errorPipe[0]);
    closeQuietly(errorPipe[0]);
    if (error != 0) {
        while (waitpid(pid, nullptr, 0) == -1 && errno == EINTR) {
        }
        return {0, error};
    }
    return {qint64(pid), 0};
}

void PrepareChildProcess(qint64 parentPid)
{
    sigset_t emptyMask;
    sigemptyset(&emptyMask);
    sigprocmask(SIG_SETMASK, &emptyMask, nullptr);
    for (int signalNumber : kResetSignals)
        signal(signalNumber, SIG_DFL);
    setpgid(0, 0);
    // Should we be killed outright (SIGKILL, a crash), the show is asked to end all the same.
    // When we died before this line, the show is not started at all.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != pid_t(parentPid))
        _exit(127);
}

bool StartsLikeProgram(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(4);
    return head == QByteArrayLiteral("\x7f"
                                     "ELF") ||
           head.startsWith("#!");
}

bool IsDirectlyExecutable(const QString &path)
{
    return QFileInfo(path).isExecutable() && StartsLikeProgram(path);
}

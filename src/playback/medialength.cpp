/*
 * Finds the playing time of a film or sound by running a helper process and parsing the digits it
 * prints. A read first goes through bubblewrap, if there is one; when that cannot set up its
 * sandbox, the same file is read again by the helper alone, and a flag shared by the whole process
 * spares later files the failed attempt. Each failure on the way ends as an empty length, so
 * callers cannot tell a hung helper from a file without a length.
 */
#include "playback/medialength.h"

#include "platform/logging.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace {

const QString kHelperName = QStringLiteral("vorlent-medialength");
constexpr int kPollMs = 20;
constexpr int kOutputLimit = 32;
// The helper's answer for "no timed medium"; bubblewrap ends with 1, and the loader with 127,
// when the sandbox cannot be set up on this system.
constexpr int kNoLengthExit = 3;
constexpr int kSandboxFailedExit = 1;
constexpr int kLoaderFailedExit = 127;

// Goes from true to false at most once and stays there until the program ends. Atomic, because
// reads may run on several threads.
std::atomic<bool> sandboxUsable{true};

// The sandbox of GNOME's thumbnailers: the system's programs and libraries read-only, no
// network or other namespaces shared, nothing of the home but the one file, and gone with us.
QStringList sandboxed(const QString &helper, const QString &file)
{
    QStringList arguments{QStringLiteral("--unshare-all"), QStringLiteral("--die-with-parent"),
                          QStringLiteral("--new-session"), QStringLiteral("--ro-bind"),
                          QStringLiteral("/usr"),          QStringLiteral("/usr")};
    for (const char *system : {"/lib", "/lib64", "/lib32", "/bin", "/sbin", "/etc/ld.so.cache",
                               "/etc/ld.so.conf", "/etc/ld.so.conf.d"}) {
        const QString path = QString::fromLatin1(system);
        // The "try" form passes over a path that does not exist, as /lib32 on many systems; plain
        // --ro-bind would make bwrap fail.
        arguments << QStringLiteral("--ro-bind-try") << path << path;
    }
    // Helper and file keep their own paths inside, so the command at the end of the list is the
    // same as outside the sandbox.
    arguments << QStringLiteral("--proc") << QStringLiteral("/proc") << QStringLiteral("--dev")
              << QStringLiteral("/dev") << QStringLiteral("--chdir") << QStringLiteral("/")
              << QStringLiteral("--ro-bind") << helper << helper << QStringLiteral("--ro-bind")
              << file << file << helper << file;
    return arguments;
}

struct HelperRun
{
    // Stays false after a failed start, a crash, a timeout or a stop; exitCode and output count
    // only when it is true.
    bool finished = false; // on its own, within the time
    int exitCode = -1;
    QByteArray output;
};

HelperRun runHelper(const QString &program, const QStringList &arguments,
                    const std::atomic<bool> *stop)
{
    HelperRun run;
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    // With the null device as input, a helper that reads from it meets the end at once instead of
    // waiting.
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(QIODevice::ReadOnly);
    if (!process.waitForStarted(kMediaLengthTimeoutMs))
        return run;
    QElapsedTimer clock;
    clock.start();
    // Waiting in steps of 20 ms lets stop take effect quickly. waitForFinished also returns false
    // for a process that is no longer running, hence the check of the state, without which the
    // loop would spin until the time limit.
    while (!process.waitForFinished(kPollMs)) {
        const bool stopped = stop && stop->load();
        if (stopped || clock.hasExpired(kMediaLengthTimeoutMs) ||
            process.state() == QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(kPollMs);
            return run;
        }
    }
    run.finished = process.exitStatus() == QProcess::NormalExit;
    run.exitCode = process.exitCode();
    // More than the parser accepts, so an overlong answer is cut here and still refused there.
    run.output = process.read(kOutputLimit);
    return run;
}

bool isRunnable(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

} // namespace

QString BubblewrapOnPath()
{
    // Searched once per run: a bwrap installed later is found only after a restart.
    static const QString found = QStandardPaths::findExecutable(QStringLiteral("bwrap"));
    return found;
}

std::optional<qint64> ReadMediaLengthMs(const QString &path, const QString &helperPath,
                                        const std::atomic<bool> *stop, const QString &sandbox)
{
    // A pipe or a device would keep the reader waiting, in the sandbox as well.
    const QFileInfo file(path);
    if (!file.isFile() || helperPath.isEmpty())
        return std::nullopt;
    // Links are resolved, since a link's target would not be there inside the sandbox.
    const QString local = file.canonicalFilePath();
    HelperRun run;
    if (!sandbox.isEmpty() && sandboxUsable.load()) {
        run = runHelper(sandbox, sandboxed(QFileInfo(helperPath).canonicalFilePath(), local), stop);
        // A timeout or a crash is no refusal: it costs this file its length but leaves the sandbox
        // in use for the next.
        const bool refused =
            run.finished && run.output.isEmpty() &&
            (run.exitCode == kSandboxFailedExit || run.exitCode == kLoaderFailedExit);
        if (refused) {
            qCWarning(lcPlayback) << "lengths of films and sounds are read without a sandbox:"
                                  << sandbox << "cannot set one up here";
            sandboxUsable.store(false);
        }
    }
    // The flag is read again because the block above may just have cleared it; the refused file
    // then gets its second run here.
    if (sandbox.isEmpty() || !sandboxUsable.load())
        run = runHelper(helperPath, {local}, stop);
    std::optional<qint64> length;
    if (run.finished && run.exitCode == 0)
        length = ParseMediaLengthOutput(run.output);
    else if (run.finished && run.exitCode != kNoLengthExit)
        qCDebug(lcPlayback) << "the length helper ended with" << run.exitCode << "on" << path;
    qCDebug(lcPlayback) << "length of" << path << (length ? *length : -1) << "ms";
    return length;
}

std::optional<qint64> ReadMediaLengthMs(const QString &path)
{
    // Looked up on the first call only, so a missing helper is also logged just once by this
    // overload.
    static const QString helper = MediaLengthHelperPath();
    return ReadMediaLengthMs(path, helper);
}

QString MediaLengthHelperPath(const QString &executableFolder)
{
    const QString folder =
        executableFolder.isEmpty() ? QCoreApplication::applicationDirPath() : executableFolder;
    const QString installed =
        QDir::cleanPath(folder + QStringLiteral("/../libexec/vorlent/") + kHelperName);
    for (const QString &candidate : {QDir(folder).filePath(kHelperName), installed}) {
        if (isRunnable(candidate))
            return candidate;
    }
    qCWarning(lcPlayback) << "no lengths of films and sounds:" << kHelperName
                          << "is neither beside the program nor in" << QFileInfo(installed).path();
    return {};
}

std::optional<qint64> ParseMediaLengthOutput(QByteArrayView output)
{
    // "5400000\n" gives 5400000, an hour and a half; a lone line end gives none.
    if (output.endsWith('\n'))
        output.chop(1);
    // Nineteen digits would already overflow; a day has eight.
    if (output.isEmpty() || output.size() > 12)
        return std::nullopt;
    qint64 ms = 0;
    // A sign, a space or a carriage return refuses the whole answer.
    for (const char digit : output) {
        if (digit < '0' || digit > '9')
            return std::nullopt;
        ms = ms * 10 + (digit - '0');
    }
    // 86400000 still passes, 86400001 does not.
    if (ms > kMaxMediaLengthMs)
        return std::nullopt;
    return ms;
}

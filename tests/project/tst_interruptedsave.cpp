// A save that is cut short (the program killed, the stick full, read-only or gone) must leave
// the old project whole: after it the file holds the old bytes or the new ones, nothing else.
// Each save runs in a forked child, which is killed at each of its file operations in turn.
#include "project/machinesettings.h"
#include "project/projectfile.h"
#include "project/texts.h"
#include "project/vorlentdataset.h"
#include "support/actingasnobody.h"
#include "support/isolatedsettings.h"
#include "support/recordingmessagesink.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>

#include <dlfcn.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Armed only in a child: the file operation with this number (from 0) kills the child before
// it happens. Writes to files go out in small pieces, so that a save has many such points.
int g_killAtStep = -1;
int g_steps = 0;
constexpr size_t kWritePiece = 16 * 1024;

void stepTaken()
{
    if (g_killAtStep >= 0 && g_steps++ == g_killAtStep)
        raise(SIGKILL);
}

bool isRegularFile(int fd)
{
    struct stat info = {};
    return fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}

template <typename Function> Function next(const char *name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

} // namespace

// These stand in for the C library's calls in this test program only.
extern "C" ssize_t write(int fd, const void *data, size_t size)
{
    using Write = ssize_t (*)(int, const void *, size_t);
    static const auto real = next<Write>("write");
    if (g_killAtStep < 0 || !isRegularFile(fd))
        return real(fd, data, size);
    stepTaken();
    return real(fd, data, std::min(size, kWritePiece));
}

// A killed process, not a power cut, is what is tried here: the flush to the disk counts as a
// point to be killed at, but is not waited for (on a busy disk it takes seconds).
extern "C" int fsync(int)
{
    stepTaken();
    return 0;
}

extern "C" int fdatasync(int)
{
    stepTaken();
    return 0;
}

extern "C" int rename(const char *from, const char *to) noexcept
{
    using Rename = int (*)(const char *, const char *);
    static const auto real = next<Rename>("rename");
    stepTaken();
    return real(from, to);
}

extern "C" int renameat2(int fromDir, const char *from, int toDir, const char *to,
                         unsigned int flags) noexcept
{
    using Renameat2 = int (*)(int, const char *, int, const char *, unsigned int);
    static const auto real = next<Renameat2>("renameat2");
    stepTaken();
    return real(fromDir, from, toDir, to, flags);
}

namespace {

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size() && file.flush();
}

// A large project: 20 series with long titles, files and arguments.
void fillLarge(VorlentDataset &project, QChar letter)
{
    project.ResetDefaults({});
    project.Titel = QString(2000, letter);
    for (int i = 0; i < Limits::kSeriesCount; ++i) {
        SeriesEntry &entry = project.series[size_t(i)];
        entry.title = QStringLiteral("%1 %2").arg(i).arg(QString(20000, letter));
        entry.file = QStringLiteral("shows/%1.pdf;").arg(i).repeated(50);
        entry.arguments = QString(5000, letter);
        entry.volume = i - 10;
    }
}

struct ChildOutcome
{
    bool killed = false; // by our SIGKILL
    int code = -1;       // the exit code otherwise
};

template <typename Body> ChildOutcome runInChild(Body body)
{
    const pid_t pid = fork();
    if (pid == 0)
        _exit(body());
    int status = 0;
    while (waitpid(pid, &status, 0) == -1 && errno == EINTR) {
    }
    if (WIFSIGNALED(status))
        return {WTERMSIG(status) == SIGKILL, -1};
    return {false, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

// What a child tells by its exit code.
enum Outcome
{
    Saved = 1,
    MessageShown = 2,
    OldFileKept = 4,
    NothingLeftBeside = 8,
    CannotPrepare = 64,
    CannotMount = 65, // no private mount namespace: a chroot or a container
};

// A small file system of its own, in a mount namespace that vanishes with the process.
bool mountPrivateTmpfs(const QString &folder, qsizetype bytes)
{
    if (unshare(CLONE_NEWNS) != 0 ||
        mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return false;
    const QByteArray size = "size=" + QByteArray::number(bytes);
    return mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, size.constData()) == 0;
}

// Read-only by its permissions: the file and its folder refuse writes to whoever runs; root,
// whom permissions do not stop, goes on as nobody.
bool makeReadOnlyByPermissions(const QString &path, const QString &folder, const QString &above)
{
    if (chmod(QFile::encodeName(path).constData(), 0444) != 0 ||
        chmod(QFile::encodeName(folder).constData(), 0555) != 0)
        return false;
    if (geteuid() != 0)
        return true;
    return chmod(QFile::encodeName(above).constData(), 0755) == 0 &&
           seteuid(ActingAsNobody::kNobody) == 0;
}

} // namespace

class TestInterruptedSave : public QObject
{
    Q_OBJECT

    IsolatedSettings m_isolation;
    QTemporaryDir m_folder;
    QByteArray m_oldBytes;

    QString projectPath() const { return m_folder.filePath(QStringLiteral("avond.vrl")); }

    // Saves the large project B over path in the calling process; the exit code bits of a child.
    // Only ever run in a child, which ends by _exit: the settings are never synced, so no
    // killed child leaves their lock file for the next one to wait on.
    static int saveNewProject(const QString &path, const QString &folder,
                              const QByteArray &oldBytes)
    {
        auto *settings = new MachineSettings(QStringLiteral("tst_interruptedsave"));
        RecordingMessageSink messages;
        ProjectFileEnvironment environment{*settings, messages, 1920, QString()};
        VorlentDataset project;
        fillLarge(project, u'b');
        project.ProjectPath = path;
        int outcome = SaveProject(project, environment) ? Saved : 0;
        if (messages.messages ==
            QStringList{Texts::fill(Texts::text(TextId::ProjectCannotBeWritten), {path})})
            outcome |= MessageShown;
        if (readBytes(path) == oldBytes)
            outcome |= OldFileKept;
        if (QDir(folder).entryList(QDir::Files | QDir::Hidden).size() <= 1)
            outcome |= NothingLeftBeside;
        return outcome;
    }

    // A small project saved as the old file, so that the new one cannot fit where it fits.
    static QByteArray oldProjectBytes(const QString &path)
    {
        MachineSettings settings(QStringLiteral("tst_interruptedsave"));
        RecordingMessageSink messages;
        ProjectFileEnvironment environment{settings, messages, 1920, QString()};
        VorlentDataset project;
        project.ResetDefaults({});
        project.Titel = QStringLiteral("Old evening");
        project.series[0].title = QStringLiteral("Old show");
        project.series[0].file = QStringLiteral("old.pdf");
        project.ProjectPath = path;
        return SaveProject(project, environment) ? readBytes(path) : QByteArray();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        m_oldBytes = oldProjectBytes(projectPath());
        QVERIFY(!m_oldBytes.isEmpty());
    }

    void init() { QVERIFY(writeBytes(projectPath(), m_oldBytes)); }

    void aKillAtAnyPointLeavesTheOldOrTheNewFile()
    {
        const QString path = projectPath();
        const QString folder = m_folder.path();
        const QByteArray old = m_oldBytes;
        const ChildOutcome whole =
            runInChild([&] { return saveNewProject(path, folder, old) & Saved; });
        QCOMPARE(whole.code, int(Saved));
        const QByteArray newBytes = readBytes(path);
        QVERIFY(newBytes.size() > 256 * 1024);
        QVERIFY(newBytes != old);

        int killedSaves = 0;
        QStringList leftovers;
        for (int step = 0;; ++step) {
            QVERIFY(writeBytes(path, old));
            const ChildOutcome outcome = runInChild([&] {
                g_killAtStep = step;
                return saveNewProject(path, folder, old) & Saved;
            });
            const QByteArray found = readBytes(path);
            const QString where = QStringLiteral("killed at file operation %1").arg(step);
            QVERIFY2(found == old || found == newBytes, qPrintable(where));
            // Anything a killed save leaves beside the project is its temporary file.
            for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
                if (name != QLatin1String("avond.vrl")) {
                    leftovers << name;
                    QVERIFY(name.startsWith(QLatin1String("avond.vrl")));
                    QFile::remove(m_folder.filePath(name));
                }
            }
            if (!outcome.killed) {
                QCOMPARE(outcome.code, int(Saved));
                QCOMPARE(found, newBytes);
                break;
            }
            ++killedSaves;
            QVERIFY2(step < 10000, "the save never got to its end");
        }
        qInfo("%d saves killed, one at each file operation; %lld left a temporary file beside "
              "the project",
              killedSaves, qlonglong(leftovers.size()));
        QVERIFY(killedSaves > 16); // the save was cut at many points, not only at its end
    }

    void aSaveThatCannotFinishKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::newRow("file size limit reached") << "limit";
        QTest::newRow("file system full") << "full";
        QTest::newRow("file system read-only") << "read-only";
        QTest::newRow("folder gone") << "gone";
    }
    void aSaveThatCannotFinishKeepsTheOldFile()
    {
        QFETCH(QString, situation);
        const bool full = situation == QLatin1String("full");
        const bool readOnly = situation == QLatin1String("read-only");
        // Root remounts the folder read-only; anyone else, or root where no file system can be
        // mounted, makes it read-only by its permissions.
        const bool wantsMount = full || (readOnly && geteuid() == 0);
        if (full && geteuid() != 0)
            QSKIP("a small file system of our own needs root (mount in a private namespace); "
                  "the file size limit stands in for a full disk");

        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const QString folder = scratch.filePath(QStringLiteral("stick"));
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/avond.vrl");
        const QByteArray old = m_oldBytes;

        const ChildOutcome outcome = runInChild([&]() -> int {
            const bool mounted = wantsMount && mountPrivateTmpfs(folder, old.size() + 64 * 1024);
            if (full && !mounted)
                return CannotMount;
            if (!writeBytes(path, old))
                return CannotPrepare;
            if (situation == QLatin1String("limit")) {
                signal(SIGXFSZ, SIG_IGN);
                const rlim_t limit = rlim_t(old.size()) + 4096;
                const rlimit bound{limit, limit};
                if (setrlimit(RLIMIT_FSIZE, &bound) != 0)
                    return CannotPrepare;
            } else if (readOnly) {
                if (mounted ? mount(nullptr, QFile::encodeName(folder).constData(), nullptr,
                                    MS_REMOUNT | MS_RDONLY, nullptr) != 0
                            : !makeReadOnlyByPermissions(path, folder, scratch.path()))
                    return CannotPrepare;
            } else if (situation == QLatin1String("gone")) {
                // The stick pulled out: the folder is no longer where the project says.
                if (rename(QFile::encodeName(folder).constData(),
                           QFile::encodeName(folder + QStringLiteral("-weg")).constData()) != 0)
                    return CannotPrepare;
                const int found = saveNewProject(path, scratch.path(), old);
                const bool kept = readBytes(folder + QStringLiteral("-weg/avond.vrl")) == old;
                return (found & ~OldFileKept) | (kept ? OldFileKept : 0) |
                       (QFileInfo::exists(folder) ? 0 : NothingLeftBeside);
            }
            return saveNewProject(path, folder, old);
        });
        chmod(QFile::encodeName(folder).constData(), 0755);
        QVERIFY(!outcome.killed);
        if (outcome.code == CannotMount)
            QSKIP("this machine makes no private mounts (a chroot or a container); the file size "
                  "limit stands in for a full disk");
        QVERIFY2(outcome.code != CannotPrepare, "the situation could not be made");
        QCOMPARE(outcome.code, MessageShown | OldFileKept | NothingLeftBeside);
    }
};

QTEST_GUILESS_MAIN(TestInterruptedSave)
#include "tst_interruptedsave.moc"

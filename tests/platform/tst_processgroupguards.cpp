// The guards that end a show's whole process group when the program goes, started for real
// shows: scripts that leave children, ignore SIGTERM, or are stopped.
#include "platform/processgroupguards.h"
#include "platform/processreaper.h"
#include "platform/processspawn.h"
#include "support/processtable.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <csignal>
#include <unistd.h>

namespace {

const QString kFixtures = QStringLiteral(VORLENT_FIXTURES "/playback/");
// The grace and a SIGKILL, with room for a loaded machine.
constexpr int kEndedWithinMs = 10000;

std::optional<ProcessInfo> processOf(qint64 pid)
{
    for (const ProcessInfo &process : AllProcesses()) {
        if (process.pid == pid)
            return process;
    }
    return std::nullopt;
}

// Zombies do not count: they wait for their parent, which is init for those that lost us.
bool groupRuns(qint64 group)
{
    for (const ProcessInfo &process : AllProcesses()) {
        if (process.group == group && process.state != 'Z')
            return true;
    }
    return false;
}

bool running(qint64 pid)
{
    const std::optional<ProcessInfo> process = processOf(pid);
    return process && process->state != 'Z';
}

} // namespace

class TestProcessGroupGuards : public QObject
{
    Q_OBJECT

    QTemporaryDir m_work;
    std::vector<qint64> m_started;

    QString record() const { return m_work.filePath(QStringLiteral("record")); }

    // Starts the script as the launcher starts a show and waits until it says it is ready.
    qint64 startShow(const QString &script)
    {
        QFile::remove(record());
        const SpawnResult spawned = SpawnInOwnGroup(kFixtures + script, {});
        if (spawned.pid == 0)
            return 0;
        m_started.push_back(spawned.pid);
        if (!QTest::qWaitFor([this] { return QFile::exists(record()); }, kEndedWithinMs))
            return 0;
        return spawned.pid;
    }

    // Our own child, the show's first process, is reaped on the way, as the watch reaps it:
    // unreaped, it would keep its group in being.
    bool groupEnds(qint64 group)
    {
        bool reaped = false;
        return QTest::qWaitFor(
            [group, &reaped] {
                reaped = reaped || ProcessReaper::reapIfEnded(group).has_value();
                return reaped && !groupRuns(group);
            },
            kEndedWithinMs);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        qputenv("VORLENT_TEST_RECORD", QFile::encodeName(record()));
    }

    void cleanup()
    {
        for (qint64 pid : m_started) {
            kill(pid_t(-pid), SIGKILL);
            ProcessReaper::reapIfEnded(pid);
        }
        m_started.clear();
    }

    void theWholeGroupEndsWhenTheGuardsGo_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("stopped");
        QTest::newRow("child in the background") << "with_child.sh" << false;
        QTest::newRow("both ignore SIGHUP and SIGTERM") << "ignore_hup_term_with_child.sh" << false;
        QTest::newRow("stopped with its child") << "with_child.sh" << true;
    }
    void theWholeGroupEndsWhenTheGuardsGo()
    {
        QFETCH(QString, script);
        QFETCH(bool, stopped);
        const qint64 show = startShow(script);
        QVERIFY(show > 1);
        const qint64 child = ReadWholeFile(record()).trimmed().toLongLong();
        QVERIFY(running(child));
        if (stopped)
            QCOMPARE(kill(pid_t(-show), SIGSTOP), 0);

        auto guards = std::make_unique<ProcessGroupGuards>();
        const qint64 guard = guards->guard(show);
        QVERIFY(guard > 1);
        // Nothing happens to the show while the guards are there.
        QTest::qWait(2 * ProcessGroupGuards::kWatchMs);
        QVERIFY(running(child));
        QVERIFY(running(guard));

        guards.reset();
        QVERIFY(groupEnds(show));
        QTRY_VERIFY_WITH_TIMEOUT(!running(guard), kEndedWithinMs);
    }

    void theGuardEndsWithItsGroup()
    {
        ProcessGroupGuards guards;
        const SpawnResult spawned = SpawnInOwnGroup(kFixtures + "exit_soon.sh", {});
        QVERIFY(spawned.pid > 1);
        m_started.push_back(spawned.pid);
        const qint64 guard = guards.guard(spawned.pid);
        QVERIFY(guard > 1);
        QVERIFY(groupEnds(spawned.pid));
        QTRY_VERIFY_WITH_TIMEOUT(!running(guard), kEndedWithinMs);
    }

    // No child of ours to reap, out of our session so that a terminal's Ctrl+C or hangup
    // does not end it first, and holding nothing of ours open but its pipe.
    void theGuardStandsApart()
    {
        ProcessGroupGuards guards;
        const qint64 show = startShow(QStringLiteral("with_child.sh"));
        QVERIFY(show > 1);
        const qint64 guard = guards.guard(show);
        QVERIFY(guard > 1);
        QTRY_VERIFY(QDir(QStringLiteral("/proc/%1/fd").arg(guard))
                        .entryList(QDir::NoDotAndDotDot | QDir::System)
                        .size() == 1);
        const std::optional<ProcessInfo> process = processOf(guard);
        QVERIFY(process);
        QVERIFY(process->parent != qint64(getpid()));
        QVERIFY(process->session != qint64(getsid(0)));
        QCOMPARE(process->group, guard);
    }
};

QTEST_GUILESS_MAIN(TestProcessGroupGuards)
#include "tst_processgroupguards.moc"

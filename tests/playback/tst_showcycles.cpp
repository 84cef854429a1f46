// Many shows started and stopped through the real launcher, as an evening of many series does:
// afterwards no process of ours is left, no zombie, and no file descriptor more than before.
// VORLENT_SOAK_CYCLES=1000 runs the long version (make soak-shows).
#include "platform/systemprocesslauncher.h"
#include "presentation/presentationrig.h"
#include "project/projectfile.h"
#include "support/processtable.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>
#include <set>

#include <unistd.h>

namespace {

const QString kFixtures = QStringLiteral(VORLENT_FIXTURES "/playback/");
constexpr int kDefaultCycles = 20;
// Long enough for a show that ignores SIGTERM to meet its SIGKILL.
constexpr int kSettleMs = 10000;

// Our children, zombies included, and whatever still runs in the process groups of our shows
// (a zombie there waits for its own parent, or for init, not for us).
QList<ProcessInfo> processesOfOurs(const std::set<qint64> &showGroups)
{
    QList<ProcessInfo> ours;
    for (const ProcessInfo &process : AllProcesses()) {
        const bool ourChild = process.parent == qint64(getpid());
        const bool inShowGroup = showGroups.count(process.group) != 0 && process.state != 'Z';
        if (ourChild || inShowGroup)
            ours.append(process);
    }
    return ours;
}

qsizetype openDescriptors()
{
    return QDir(QStringLiteral("/proc/self/fd"))
        .entryList(QDir::NoDotAndDotDot | QDir::System)
        .size();
}

// A real process takes its own time to start; the event loop runs meanwhile, so the reaper's
// ticks come as they would in the program.
template <typename Predicate> bool waitFor(Predicate done, int timeoutMs)
{
    return QTest::qWaitFor(done, timeoutMs);
}

int cycleCount()
{
    bool given = false;
    const int cycles = qEnvironmentVariableIntValue("VORLENT_SOAK_CYCLES", &given);
    return given && cycles > 0 ? cycles : kDefaultCycles;
}

/** Real playback over the real launcher; the rest of the outside world is fake. */
struct ShowRig : PlaybackRigWith<SystemProcessLauncher>
{
    explicit ShowRig(const QString &script)
    {
        app.current.series[0].title = QStringLiteral("Show");
        app.current.series[0].file = script;
    }
};

} // namespace

class TestShowCycles : public QObject
{
    Q_OBJECT

    QTemporaryDir m_work;
    QString record() const { return m_work.filePath(QStringLiteral("record")); }

    // Starts series 1 and waits until its script has started its own child; returns the pid
    // the script recorded.
    qint64 startShow(ShowRig &rig, std::set<qint64> &groups)
    {
        QFile::remove(record());
        // Each cycle is a start of its own, not the same key pressed twice.
        rig.clock.set(rig.clock.now().addSecs(1));
        if (rig.playback.player.StartSeries(0) != SeriesState::Process)
            return 0;
        groups.insert(rig.app.current.series[0].processId);
        if (!waitFor([this] { return QFile::exists(record()); }, kSettleMs))
            return 0;
        return ReadWholeFile(record()).trimmed().toLongLong();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        qputenv("VORLENT_TEST_RECORD", QFile::encodeName(record()));
    }

    void startStopCyclesLeaveNothingBehind_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("childEscapes");
        // Reached through the show's process group: a child in the background, and one that
        // ignores SIGTERM (SIGKILL after the grace).
        QTest::newRow("child in the background") << "with_child.sh" << false;
        QTest::newRow("ignores SIGTERM, and so does its child")
            << "ignore_term_with_child.sh" << false;
        // Not reached: a child that made a session of its own and whose parent ended has left
        // our group and is no child of ours; no signal to the group finds it. The test ends it.
        QTest::newRow("child detaches into its own session") << "detach_session.sh" << true;
    }
    void startStopCyclesLeaveNothingBehind()
    {
        QFETCH(QString, script);
        QFETCH(bool, childEscapes);
        const int cycles = cycleCount();
        ShowRig rig(kFixtures + script);
        std::set<qint64> groups;
        std::set<qint64> escaped;

        // One cycle first, so that what the first launch opens for good is counted as before.
        const qint64 first = startShow(rig, groups);
        QVERIFY(first > 1);
        rig.playback.watch.StopSeries(0);
        if (childEscapes)
            escaped.insert(first);
        const qsizetype descriptorsBefore = openDescriptors();

        QElapsedTimer clock;
        clock.start();
        for (int cycle = 1; cycle < cycles; ++cycle) {
            const qint64 child = startShow(rig, groups);
            QVERIFY2(child > 1, qPrintable(QStringLiteral("cycle %1").arg(cycle)));
            QVERIFY(rig.playback.watch.PollSeries());
            QVERIFY(rig.playback.watch.StopSeries(0));
            if (childEscapes)
                escaped.insert(child);
        }
        const qint64 cyclesMs = clock.elapsed();

        const bool settled = waitFor(
            [&groups] {
                const QList<ProcessInfo> ours = processesOfOurs(groups);
                return ours.isEmpty();
            },
            kSettleMs);
        const QList<ProcessInfo> left = processesOfOurs(groups);
        std::set<qint64> escapedAlive;
        for (const ProcessInfo &process : AllProcesses()) {
            if (escaped.count(process.pid) != 0 && process.state != 'Z') {
                QVERIFY(process.session != qint64(getsid(0)));
                escapedAlive.insert(process.pid);
            }
        }
        for (qint64 pid : escaped)
            kill(pid_t(pid), SIGKILL);
        qInfo("%d cycles of %s in %lld ms; %zu escaped children found alive", cycles,
              qPrintable(script), cyclesMs, escapedAlive.size());

        for (const ProcessInfo &process : left)
            qWarning("left: pid %lld state %c parent %lld group %lld", process.pid, process.state,
                     process.parent, process.group);
        QVERIFY(settled);
        QCOMPARE(openDescriptors(), descriptorsBefore);
        QCOMPARE(rig.messages.messages, QStringList());
        if (childEscapes)
            QCOMPARE(escapedAlive.size(), size_t(cycles));
    }

    void runningShowsEndWhenTheLauncherGoes_data()
    {
        QTest::addColumn<QString>("script");
        QTest::newRow("child in the background") << "with_child.sh";
        QTest::newRow("ignores SIGTERM") << "ignore_term_with_child.sh";
    }
    void runningShowsEndWhenTheLauncherGoes()
    {
        QFETCH(QString, script);
        std::set<qint64> groups;
        {
            ShowRig rig(kFixtures + script);
            QVERIFY(startShow(rig, groups) > 1);
            QVERIFY(processesOfOurs(groups).size() >= 2);
            // The program ends with the show still running: no StopSeries.
        }
        // A show that ignores SIGTERM gets SIGKILL as the launcher goes; the kernel needs a
        // moment to take killed processes off its table, on a busy machine more than none.
        waitFor([&] { return processesOfOurs(groups).isEmpty(); }, kSettleMs);
        const QList<ProcessInfo> left = processesOfOurs(groups);
        for (const ProcessInfo &process : left)
            qWarning("left: pid %lld state %c", process.pid, process.state);
        QVERIFY(left.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestShowCycles)
#include "tst_showcycles.moc"

// The running order of an evening: what the watch sees of every start and end is kept per
// project in the user's data, survives a crash but for the show that ran, and stays in its
// folder whatever the project is called.
#include "playback/runningorder.h"
#include "playback/runningorderfile.h"
#include "presentation/presentationrig.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// Needed for the column of expected ends; like every such declaration it stands outside the
// unnamed namespace.
Q_DECLARE_METATYPE(ShowEnd)

namespace {

const QDateTime kEightPm(QDate(2024, 11, 8), QTime(20, 0, 0));

} // namespace

class TestRunningOrder : public QObject
{
    Q_OBJECT

    QTemporaryDir m_data;

    // A rig whose evening is kept in the test's folder.
    std::unique_ptr<PresentationRig> eveningRig(const QString &projectName)
    {
        // The folder and the project path are set before the caller begins the evening, since
        // together they decide which file it is kept in. Row 0 gets a title with a comma and
        // quotation marks, so that reading it back also tests how the file escapes its fields.
        auto rig = std::make_unique<PresentationRig>();
        rig->playback.services.runningOrderFolder = m_data.path();
        rig->app.current.ProjectPath = m_data.filePath(projectName);
        rig->clock.set(kEightPm);
        rig->setFile(0, QStringLiteral("/shows/opening.mp4"));
        rig->setFile(1, QStringLiteral("/shows/second.pdf"));
        rig->series(0).title = QStringLiteral("Opening, \"the\" film");
        return rig;
    }

private slots:
    void everyEndKindIsKeptAndReadBack_data()
    {
        // The number picks the branch of the switch in the test, so the two lists have to be kept
        // in step.
        QTest::addColumn<int>("how");
        QTest::addColumn<ShowEnd>("expected");
        QTest::newRow("the show ended by itself") << 0 << ShowEnd::ByItself;
        QTest::newRow("the stop button") << 1 << ShowEnd::Stopped;
        QTest::newRow("the next row started") << 2 << ShowEnd::NextRow;
        QTest::newRow("the close text") << 3 << ShowEnd::Closed;
        QTest::newRow("the presentation closed, show unwatched") << 4 << ShowEnd::Closed;
        QTest::newRow("the gong key") << 5 << ShowEnd::Stopped;
    }
    void everyEndKindIsKeptAndReadBack()
    {
        QFETCH(int, how);
        QFETCH(ShowEnd, expected);
        // A project name for each case gives each its own file; with a shared one the check for
        // exactly one evening would fail from the second case on.
        const QString name = QStringLiteral("kinds%1.vrl").arg(how);
        auto rig = eveningRig(name);
        Playback &playback = rig->playback;
        playback.runningOrder.beginEvening();
        rig->clock.set(kEightPm.addSecs(30));
        QCOMPARE(playback.player.StartSeries(0), SeriesState::Process);
        // The show started 30 s into the evening and has now run 65.4 s. The entry must hold the
        // 65'400 ms since its own start, not the 95'400 since the evening opened.
        rig->clock.set(kEightPm.addMSecs(30'000 + 65'400));
        switch (how) {
        case 0:
            // Ending the process changes nothing by itself; the next tick notices it and has the
            // end written down.
            rig->launcher.endAll();
            playback.watch.tick();
            break;
        case 1:
            QVERIFY(playback.watch.StopSeries(0));
            break;
        case 2:
            // Starting row 1 ends row 0 first, which is why this case alone leaves two entries.
            playback.player.StartSeries(1);
            break;
        case 3:
            playback.watch.stopAll(ShowEnd::Closed);
            break;
        case 4:
            // With the watch gone nobody reports the end of the show, so ending the evening has to
            // close the entry that is still open.
            playback.watch.stopWatching();
            playback.runningOrder.endEvening();
            break;
        case 5:
            // Row -1 stands for the gong key, which stops the running show before it sounds.
            playback.player.StartSeries(-1);
            break;
        }
        // In case 4 this is the second call in a row. It must add no evening and leave the
        // recorded end as it was.
        playback.runningOrder.endEvening();

        // A new object reads from disk, so nothing the rig still holds in memory can make the
        // checks pass.
        const QList<RunningOrderEvening> evenings = RunningOrderFile(m_data.path(), m_data.filePath(name))
                                            .readEvenings();
        QCOMPARE(evenings.size(), 1);
        const RunningOrderEvening &evening = evenings.first();
        QCOMPARE(evening.projectPath, m_data.filePath(name));
        QCOMPARE(evening.opened, kEightPm);
        QVERIFY(!evening.entries.isEmpty());
        const RunningOrderEntry &first = evening.entries.first();
        QCOMPARE(first.row, 0);
        QCOMPARE(first.title, QStringLiteral("Opening, \"the\" film"));
        QCOMPARE(first.files, QStringList{QStringLiteral("/shows/opening.mp4")});
        QCOMPARE(first.started, kEightPm.addSecs(30));
        QCOMPARE(first.realMs, std::optional<qint64>(65'400));
        QCOMPARE(first.end, expected);
        // What was read back is what the evening kept in memory.
        QCOMPARE(playback.runningOrder.evening().entries.first().end, expected);
        QCOMPARE(evening.entries.size(), how == 2 ? 2 : 1);
    }

    void startsOutsideAnEveningAreNotKept()
    {
        // The editor's Test buttons try a show before the evening; that is no running order.
        auto rig = eveningRig(QStringLiteral("rehearsal.vrl"));
        rig->playback.player.StartSeries(0);
        rig->playback.watch.StopSeries(0);
        QVERIFY(rig->playback.runningOrder.evening().entries.isEmpty());
        const RunningOrderFile file(m_data.path(), rig->app.current.ProjectPath);
        // Not even an empty file may be made: without an evening nothing is written at all.
        QVERIFY(!QFile::exists(file.path()));
    }

    void aCrashLosesOnlyTheRunningShow()
    {
        const QString project = m_data.filePath(QStringLiteral("crash.vrl"));
        RunningOrderEntry first;
        first.title = QStringLiteral("Eerste");
        first.started = kEightPm;
        RunningOrderEntry second = first;
        second.row = 1;
        second.title = QStringLiteral("Tweede");
        {
            // The block ends the writer's life before the file is cut, so it cannot write anything
            // after the cut.
            RunningOrderFile file(m_data.path(), project);
            QVERIFY(file.appendEvening(kEightPm, project));
            QVERIFY(file.appendStart(0, first));
            QVERIFY(file.appendEnd(0, kEightPm.addSecs(60), 60'000, ShowEnd::ByItself));
            QVERIFY(file.appendStart(1, second));
            QVERIFY(file.appendEnd(1, kEightPm.addSecs(90), 30'000, ShowEnd::Stopped));
        }
        // The crash came while the last line was being written.
        const RunningOrderFile cut(m_data.path(), project);
        QFile written(cut.path());
        QVERIFY(written.open(QIODevice::ReadWrite));
        const QByteArray text = written.readAll();
        // Dropping the last 20 bytes damages only the end of the second show, the line written
        // last. Its start stands on an earlier line and stays readable.
        QVERIFY(written.resize(text.size() - 20));
        written.close();

        std::optional<RunningOrderEvening> evening = cut.lastEvening();
        QVERIFY(evening);
        // Both shows survive, the first with its 60'000 ms and the second as a start without an
        // end.
        QCOMPARE(evening->entries.size(), 2);
        QCOMPARE(evening->entries[0].realMs, std::optional<qint64>(60'000));
        QCOMPARE(evening->entries[1].title, QStringLiteral("Tweede"));
        QVERIFY(!evening->entries[1].realMs); // its end was lost

        // The next evening is not swallowed by the line that was cut short.
        RunningOrderFile next(m_data.path(), project);
        // The file now ends in the middle of a line. The new evening must begin on a line of its
        // own, or it would be read as part of the broken one.
        QVERIFY(next.appendEvening(kEightPm.addDays(7), project));
        QVERIFY(next.appendStart(0, first));
        const QList<RunningOrderEvening> evenings = next.readEvenings();
        QCOMPARE(evenings.size(), 2);
        QCOMPARE(evenings.last().opened, kEightPm.addDays(7));
        // The start after the crash belongs to the new evening, although it uses index 0 again:
        // the count of entries begins anew with each evening.
        QCOMPARE(evenings.last().entries.size(), 1);
    }

    void theLastEveningIsTheLastWithAShow()
    {
        const QString project = m_data.filePath(QStringLiteral("opened-again.vrl"));
        RunningOrderFile file(m_data.path(), project);
        RunningOrderEntry show;
        show.title = QStringLiteral("Held");
        show.started = kEightPm;
        QVERIFY(file.appendEvening(kEightPm, project));
        QVERIFY(file.appendStart(0, show));
        // Opened once more to check the screen, and closed without a show.
        QVERIFY(file.appendEvening(kEightPm.addSecs(7200), project));
        const std::optional<RunningOrderEvening> last = file.lastEvening();
        QVERIFY(last);
        QCOMPARE(last->opened, kEightPm);
        // A project that never had an evening has no file, and that gives an empty result rather
        // than an error.
        QVERIFY(!RunningOrderFile(m_data.path(), m_data.filePath("never.vrl")).lastEvening());
    }

    void theFileStaysInItsFolder_data()
    {
        QTest::addColumn<QString>("projectPath");
        QTest::newRow("up the tree") << QStringLiteral("../../../../etc/passwd");
        QTest::newRow("a line feed and a slash")
            << QStringLiteral("/tmp/a\nb/../../x.vrl");
        // Common Linux file systems allow 255 bytes in a name, so 600 letters cannot be used as
        // they are.
        QTest::newRow("a name longer than a file name may be") << QString(600, u'x');
        QTest::newRow("non-ASCII letters and blanks") << QStringLiteral("/avond/Große Ölbilder.vrl");
    }
    void theFileStaysInItsFolder()
    {
        QFETCH(QString, projectPath);
        const RunningOrderFile file(m_data.path(), projectPath);
        QCOMPARE(QFileInfo(file.path()).absolutePath(), QDir(m_data.path()).absolutePath());
        // Shortening or replacing characters must not make two projects share a file. For the long
        // name this compares 600 letters x with the same 600 and a 2 behind them.
        QVERIFY(file.path() != RunningOrderFile(m_data.path(), projectPath + u'2').path());
    }

    void oneProjectKeepsOneFileHoweverItIsReached()
    {
        const QString project = m_data.filePath(QStringLiteral("club.vrl"));
        // The project has to exist, so that the link made below leads to a real file that can be
        // resolved.
        QFile made(project);
        QVERIFY(made.open(QIODevice::WriteOnly));
        made.close();
        const QString link = m_data.filePath(QStringLiteral("link.vrl"));
        QVERIFY(QFile::link(project, link));
        // This test makes no folder called sub, so the dots must be worked out even where part of
        // the path does not exist.
        const QString viaDots = m_data.filePath(QStringLiteral("sub/../club.vrl"));
        const QString expected = RunningOrderFile(m_data.path(), project).path();
        QCOMPARE(RunningOrderFile(m_data.path(), link).path(), expected);
        QCOMPARE(RunningOrderFile(m_data.path(), viaDots).path(), expected);
    }
};

QTEST_GUILESS_MAIN(TestRunningOrder)
#include "tst_runningorder.moc"

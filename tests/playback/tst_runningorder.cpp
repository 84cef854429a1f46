// The running order of an evening: what the watch sees of every start and end is kept per
// project in the user's data, survives a crash but for the show that ran, and stays in its
// folder whatever the project is called. The presentation opened again the same evening, by a
// restart of the program or not, is a part of that evening.
#include "platform/presenterstop.h"
#include "platform/systemprocesslauncher.h"
#include "playback/heldevening.h"
#include "playback/runningorder.h"
#include "playback/runningorderfile.h"
#include "presentation/presentationrig.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

// The macro specialises a Qt template, so it stands outside the unnamed namespace and ahead of the
// data functions, which put ShowEnd values in test columns for QFETCH to take out again.
Q_DECLARE_METATYPE(ShowEnd)

namespace {

const QDateTime kEightPm(QDate(2024, 11, 8), QTime(20, 0, 0));
const QString kSound = QStringLiteral(VORLENT_FIXTURES "/playback/half.wav");

using Exit = ProcessLauncher::Exit;

// Days are days of November 2024, so a time after midnight takes the next day's number: ten past
// twelve in the night that follows At(8, 20, 0) is At(9, 0, 10).
QDateTime At(int day, int hour, int minute)
{
    return QDateTime(QDate(2024, 11, day), QTime(hour, minute));
}

// Gives false when the file cannot be opened, when fewer bytes are taken than asked or when the
// execute bit cannot be set, so callers check it with QVERIFY. WriteOnly empties a file that is
// already there.
bool WriteFile(const QString &path, const QByteArray &content, bool executable = false)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return false;
    file.close();
    return !executable || file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
}

// One opening of the presentation with a show of one minute at each of the given minutes
// after it opened.
RunningOrderEvening Part(const QDateTime &opened, const QList<int> &showsAtMinutes)
{
    // Fields not set here keep their defaults, as no file stands behind these parts. An opening at
    // 20:00 with minute 5 gives a show from 20:05 to 20:06; an empty list gives an opening without
    // a show.
    RunningOrderEvening part;
    part.opened = opened;
    for (const int minute : showsAtMinutes) {
        RunningOrderEntry entry;
        entry.title = QStringLiteral("Show at %1").arg(minute);
        entry.started = opened.addSecs(minute * 60);
        entry.realMs = 60'000;
        entry.end = ShowEnd::ByItself;
        part.entries.append(entry);
    }
    return part;
}

// Every pid the launcher gave out was given back at most once.
bool NoPidGivenBackTwice(const FakeLauncher &launcher)
{
    for (const qint64 pid : launcher.givenBack) {
        if (launcher.givenBack.count(pid) > 1)
            return false;
    }
    return true;
}

} // namespace

// Some tests drive a rig, moving its clock and ticking its watch by hand, and look at what
// runningOrder kept; others write through RunningOrderFile or call HeldEvenings and
// ContinuesEvening directly. The folder m_data lasts for the whole run and the files in it grow by
// appending, so a test that counts evenings read from a file takes a project name of its own. With
// a shared name it would count those of another test too.
class TestRunningOrder : public QObject
{
    Q_OBJECT

    QTemporaryDir m_data;

    // A rig whose evening is kept in the test's folder.
    std::unique_ptr<PresentationRig> eveningRig(const QString &projectName)
    {
        auto rig = std::make_unique<PresentationRig>();
        // The file of the running order is found from this folder and the project path, so both
        // are set before a test begins an evening. Two rigs made with the same name share one
        // file, which the restart test relies on.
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
        // The number picks the case in the switch and also goes into the project name, so that
        // each row of the table writes to a file of its own.
        QTest::addColumn<int>("how");
        QTest::addColumn<ShowEnd>("expected");
        QTest::newRow("the show ended by itself") << 0 << ShowEnd::ByItself;
        QTest::newRow("the stop button") << 1 << ShowEnd::Stopped;
        QTest::newRow("the next row started") << 2 << ShowEnd::NextRow;
        QTest::newRow("the close text") << 3 << ShowEnd::Closed;
        QTest::newRow("the presentation closed, show unwatched") << 4 << ShowEnd::Closed;
        QTest::newRow("the gong key") << 5 << ShowEnd::Stopped;
        // Here the exit status decides: the presenter's own exit code counts as stopped, while
        // status 1 and a kill signal in the rows below count as an end by itself.
        QTest::newRow("the presenter's key in the player") << 6 << ShowEnd::Stopped;
        QTest::newRow("the player failed") << 7 << ShowEnd::ByItself;
        QTest::newRow("the player killed from outside") << 8 << ShowEnd::ByItself;
    }
    void everyEndKindIsKeptAndReadBack()
    {
        QFETCH(int, how);
        QFETCH(ShowEnd, expected);
        const QString name = QStringLiteral("kinds%1.vrl").arg(how);
        auto rig = eveningRig(name);
        Playback &playback = rig->playback;
        playback.runningOrder.beginEvening();
        rig->clock.set(kEightPm.addSecs(30));
        QCOMPARE(playback.player.StartSeries(0), SeriesState::Process);
        // The clock moves before the end comes: 95,400 ms past eight less the start at 30,000 ms
        // gives the 65,400 ms expected below. The odd 400 ms shows that the duration is not
        // rounded to seconds.
        rig->clock.set(kEightPm.addMSecs(30'000 + 65'400));
        switch (how) {
        case 0:
            rig->launcher.endAll();
            playback.watch.tick();
            break;
        case 1:
            QVERIFY(playback.watch.StopSeries(0));
            break;
        case 2:
            // Ends row 0 as NextRow and makes a second entry, for row 1, which endEvening below
            // closes. That is why this case expects two entries.
            playback.player.StartSeries(1);
            break;
        case 3:
            playback.watch.stopAll(ShowEnd::Closed);
            break;
        case 4:
            // The watch stops looking while the show still runs, so it is endEvening that gives
            // the open entry its end and its duration.
            playback.watch.stopWatching();
            playback.runningOrder.endEvening();
            break;
        case 5:
            // Row -1 is the gong. It stops the running show, which counts as Stopped and not as
            // NextRow, and it gets no entry itself, so the evening still holds one.
            playback.player.StartSeries(-1);
            break;
        case 6:
            rig->launcher.end(rig->launcher.lastPid(),
                              Exit{Exit::Kind::Exited, kStoppedByPresenterExitCode});
            playback.watch.tick();
            break;
        case 7:
            rig->launcher.end(rig->launcher.lastPid(), Exit{Exit::Kind::Exited, 1});
            playback.watch.tick();
            break;
        case 8:
            rig->launcher.end(rig->launcher.lastPid(), Exit{Exit::Kind::Killed, SIGKILL});
            playback.watch.tick();
            break;
        }
        // A further look after the end: what is already recorded must keep its kind and its time,
        // and the pid must not be given back again.
        playback.watch.tick();
        playback.runningOrder.endEvening();
        QVERIFY(NoPidGivenBackTwice(rig->launcher));

        // A new object on the same folder and project path finds the file by itself, so this reads
        // what is on disk and not what the rig remembers.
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
            // The calls go evening, start, end, and the first argument of appendStart and
            // appendEnd is the entry's place in that evening, counted from 0. The block ends the
            // writer's life before the file is cut.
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
        // ReadWrite keeps the content; WriteOnly alone would empty the file at opening.
        QVERIFY(written.open(QIODevice::ReadWrite));
        const QByteArray text = written.readAll();
        // The twenty bytes are taken from the last record, the end of the second show. Its start,
        // one record earlier, stays whole, so the title can still be read.
        QVERIFY(written.resize(text.size() - 20));
        written.close();

        const QList<RunningOrderEvening> kept = cut.readEvenings();
        QCOMPARE(kept.size(), 1);
        const RunningOrderEvening *evening = &kept.first();
        QCOMPARE(evening->entries.size(), 2);
        QCOMPARE(evening->entries[0].realMs, std::optional<qint64>(60'000));
        QCOMPARE(evening->entries[1].title, QStringLiteral("Tweede"));
        QVERIFY(!evening->entries[1].realMs); // its end was lost

        // The next evening is not swallowed by the line that was cut short.
        RunningOrderFile next(m_data.path(), project);
        // The file now stops in the middle of a line, without a line feed. The writer has to begin
        // a new line itself, or the new evening would be glued to the remnant and not be found.
        QVERIFY(next.appendEvening(kEightPm.addDays(7), project));
        QVERIFY(next.appendStart(0, first));
        const QList<RunningOrderEvening> evenings = next.readEvenings();
        QCOMPARE(evenings.size(), 2);
        QCOMPARE(evenings.last().opened, kEightPm.addDays(7));
        QCOMPARE(evenings.last().entries.size(), 1);
    }

    // The file holds two openings. HeldEvenings leaves out the one without entries, so one evening
    // with one part remains, that of eight o'clock and not the later one of ten.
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
        const QList<HeldEvening> evenings = HeldEvenings(file.readEvenings());
        QCOMPARE(evenings.size(), 1);
        QCOMPARE(evenings.last().parts.size(), 1);
        QCOMPARE(evenings.last().parts.first().opened, kEightPm);
        QVERIFY(HeldEvenings(
                    RunningOrderFile(m_data.path(), m_data.filePath("never.vrl")).readEvenings())
                    .isEmpty());
    }

    // When the presentation opened again belongs to the evening before: the same day, which
    // turns at six in the morning, or a restart soon after the last show.
    void aRestartBelongsToTheEveningOfThatDay_data()
    {
        // The three times stand in the order of ContinuesEvening's arguments: when the evening
        // began, when something was last seen in it, and when the presentation opens again.
        QTest::addColumn<QDateTime>("eveningBegan");
        QTest::addColumn<QDateTime>("lastSeen");
        QTest::addColumn<QDateTime>("begins");
        QTest::addColumn<bool>("continues");
        QTest::newRow("later the same evening")
            << At(8, 20, 0) << At(8, 21, 0) << At(8, 21, 14) << true;
        // Five hours lie between, longer than the pause refused further down: on the same day the
        // length of the pause does not matter.
        QTest::newRow("the afternoon's rehearsal and the evening")
            << At(8, 14, 0) << At(8, 15, 0) << At(8, 20, 0) << true;
        QTest::newRow("just after midnight")
            << At(8, 20, 0) << At(8, 23, 50) << At(9, 0, 10) << true;
        QTest::newRow("in the small hours, long after the last show")
            << At(8, 20, 0) << At(8, 21, 0) << At(9, 5, 59) << true;
        // One minute after the row above the day has turned, so six o'clock itself already belongs
        // to the new day.
        QTest::newRow("at six the next morning, long after")
            << At(8, 20, 0) << At(8, 21, 0) << At(9, 6, 0) << false;
        // Six has passed, but the last show was an hour and a half ago, so the evening goes on.
        // The four and a half hours of the next row are too long.
        QTest::newRow("a night going on past six")
            << At(8, 20, 0) << At(9, 5, 30) << At(9, 7, 0) << true;
        QTest::newRow("past six after a long pause")
            << At(8, 20, 0) << At(9, 2, 0) << At(9, 6, 30) << false;
        QTest::newRow("the next morning") << At(8, 20, 0) << At(8, 23, 30) << At(9, 9, 0) << false;
        QTest::newRow("the next evening") << At(8, 20, 0) << At(8, 23, 0) << At(9, 20, 0) << false;
        QTest::newRow("a week later") << At(8, 20, 0) << At(8, 23, 0) << At(15, 20, 0) << false;
        // The opening lies 20 minutes before the time last seen. A small negative pause counts as
        // a short one.
        QTest::newRow("the clock set back a little")
            << At(8, 22, 0) << At(9, 6, 30) << At(9, 6, 10) << true;
        // Here the opening lies 26 hours before the time last seen. A test for a short pause alone
        // would accept that, so a negative pause needs a bound too.
        QTest::newRow("the clock set back a day")
            << At(9, 20, 0) << At(9, 22, 0) << At(8, 20, 0) << false;
    }
    void aRestartBelongsToTheEveningOfThatDay()
    {
        QFETCH(QDateTime, eveningBegan);
        QFETCH(QDateTime, lastSeen);
        QFETCH(QDateTime, begins);
        QFETCH(bool, continues);
        QCOMPARE(ContinuesEvening(eveningBegan, lastSeen, begins), continues);
    }

    void theOpeningsOfADayMakeOneEvening()
    {
        const QList<RunningOrderEvening> openings{
            Part(At(1, 20, 0), {5, 40}),
            Part(At(8, 19, 30), {}),   // the screen checked before the evening
            Part(At(8, 20, 0), {5}),   // the evening; its program crashed
            Part(At(8, 21, 14), {1}),  // started again
            Part(At(8, 23, 55), {10}), // closed and opened again, on past midnight
            Part(At(9, 14, 0), {0}),   // the next afternoon
        };
        const QList<HeldEvening> evenings = HeldEvenings(openings);
        QCOMPARE(evenings.size(), 3);
        QCOMPARE(evenings[0].parts.size(), 1);
        QCOMPARE(evenings[1].parts.size(), 3);
        QCOMPARE(evenings[1].parts[0].opened, At(8, 20, 0));
        QCOMPARE(evenings[1].parts[1].opened, At(8, 21, 14));
        QCOMPARE(evenings[1].parts[2].opened, At(8, 23, 55));
        QCOMPARE(evenings[2].parts.first().opened, At(9, 14, 0));
        // Opened at 23:55, with a show ten minutes later at 00:05 on the 9th that lasts one
        // minute: the time last seen is the end of the last show, not its start.
        QCOMPARE(LastSeen(openings[4]), At(9, 0, 6));
    }

    // The program started again, and the presentation closed and opened again: each opening is
    // a part of the same evening, kept as it happened.
    void aRestartOfTheProgramGoesOnWithTheEvening()
    {
        const QString name = QStringLiteral("restarted.vrl");
        {
            // The rig goes at the end of the block without endEvening, so what it recorded at the
            // start and the end of the show has to be on disk by then.
            auto first = eveningRig(name);
            first->playback.runningOrder.beginEvening();
            first->clock.set(kEightPm.addSecs(60));
            QCOMPARE(first->playback.player.StartSeries(0), SeriesState::Process);
            first->clock.set(kEightPm.addSecs(600));
            first->launcher.endAll();
            first->playback.watch.tick();
            // The program ends here without closing the presentation first.
        }
        auto second = eveningRig(name);
        RunningOrder &order = second->playback.runningOrder;
        second->clock.set(At(8, 21, 14));
        order.beginEvening();
        second->clock.set(At(8, 21, 15));
        QCOMPARE(second->playback.player.StartSeries(1), SeriesState::Process);
        second->clock.set(At(8, 22, 0));
        order.endEvening();
        second->clock.set(At(8, 22, 5));
        order.beginEvening();
        second->clock.set(At(8, 22, 6));
        // Row 1 had not ended when its part was closed. Starting row 0 now must not change that
        // entry, which is still expected as Closed below, nor put row 1 first in the new part.
        QCOMPARE(second->playback.player.StartSeries(0), SeriesState::Process);
        order.endEvening();

        const QList<HeldEvening> evenings =
            HeldEvenings(RunningOrderFile(m_data.path(), m_data.filePath(name)).readEvenings());
        QCOMPARE(evenings.size(), 1);
        const QList<RunningOrderEvening> &parts = evenings.first().parts;
        QCOMPARE(parts.size(), 3);
        QCOMPARE(parts[0].opened, kEightPm);
        QCOMPARE(parts[0].entries.first().end, ShowEnd::ByItself);
        QCOMPARE(parts[1].opened, At(8, 21, 14));
        QCOMPARE(parts[1].entries.first().row, 1);
        QCOMPARE(parts[1].entries.first().end, ShowEnd::Closed);
        QCOMPARE(parts[2].opened, At(8, 22, 5));
        QCOMPARE(parts[2].entries.first().started, At(8, 22, 6));
    }

    // Ctrl+S stops the sound: the presenter stopped it, it did not come to its end. The
    // presentation still goes on as after a sound that ended.
    void aSoundStoppedWithItsKeyIsStopped_data()
    {
        QTest::addColumn<bool>("stoppedWithTheKey");
        QTest::addColumn<ShowEnd>("expected");
        QTest::newRow("Ctrl+S") << true << ShowEnd::Stopped;
        QTest::newRow("the sound played to its end") << false << ShowEnd::ByItself;
    }
    // Both rows of the table follow the same path, a sound played inside for 42 seconds, and may
    // differ in the recorded end alone: the row's state, its duration and the number of signals
    // are the same.
    void aSoundStoppedWithItsKeyIsStopped()
    {
        QFETCH(bool, stoppedWithTheKey);
        QFETCH(ShowEnd, expected);
        auto rig = eveningRig(QStringLiteral("sound%1.vrl").arg(stoppedWithTheKey));
        Playback &playback = rig->playback;
        rig->app.current.InterneAudio = 1;
        rig->setFile(2, kSound);
        QSignalSpy showsEnded(&playback.watch, &SeriesWatch::showsEnded);
        playback.runningOrder.beginEvening();
        QCOMPARE(playback.player.StartSeries(2), SeriesState::Audio);
        rig->clock.set(kEightPm.addSecs(42));
        QVERIFY(playback.watch.tick());
        if (stoppedWithTheKey)
            playback.audioControls.stop();
        else
            rig->audio.reachEnd();
        // After reachEnd this tick finds the finished sound and ends the row; after Ctrl+S there
        // is nothing left to watch. Either way it gives false.
        QVERIFY(!playback.watch.tick());

        QVERIFY(rig->audio.isFinished());
        QCOMPARE(rig->app.audio.series, -1);
        QCOMPARE(rig->series(2).state, SeriesState::Idle);
        QCOMPARE(rig->series(2).DurationText, QStringLiteral("00:42 *"));
        // One signal and not two, although the stop and the tick after it could both report the
        // end.
        QCOMPARE(showsEnded.size(), 1);
        const RunningOrderEntry &entry = playback.runningOrder.evening().entries.first();
        QCOMPARE(entry.end, expected);
        QCOMPARE(entry.realMs, std::optional<qint64>(42'000));
    }

    // A sound of a nested project plays on when the presentation goes back up; stopped there
    // with Ctrl+S, its row of the nested project is kept as stopped.
    void aSoundFromALevelBelowStoppedAboveIsStopped()
    {
        const QString nested = m_data.filePath(QStringLiteral("pause.vrl"));
        const QString evening = m_data.filePath(QStringLiteral("with-pause.vrl"));
        // A row is a tab-separated line: row number, title, file, arguments and a last number.
        // Both projects play sound inside; the outer one needs InterneVRL as well, to open the
        // nested project in its place.
        QVERIFY(WriteFile(nested, "BestandSoort\tVRL\nInterneAudio\t1\n0\tMuziek\t" +
                                      kSound.toUtf8() + "\t\t0\n"));
        QVERIFY(WriteFile(evening, "BestandSoort\tVRL\nInterneVRL\t1\nInterneAudio\t1\n"
                                   "0\tFilm\t/shows/film.mp4\t\t0\n1\tPauze\t" +
                                       nested.toUtf8() + "\t\t0\n"));
        PresentationRig rig;
        rig.clock.set(kEightPm);
        QVERIFY(LoadProject(evening, rig.app.current, rig.app.saved, true, rig.files));
        Playback &playback = rig.playback;
        playback.runningOrder.beginEvening();
        // Row 1 is the nested project. Opening it makes no entry, so the sound started next is the
        // first one of the evening.
        playback.player.StartSeries(1);
        QCOMPARE(rig.app.current.ProjectPath, nested);
        QCOMPARE(playback.player.StartSeries(0), SeriesState::Audio);
        // Goes up one level while the sound plays on. From here row 0 of the current project is
        // the film, so the sound's own row can no longer be found there.
        playback.player.leaveLevels(1);
        QCOMPARE(rig.app.current.ProjectPath, evening);
        rig.clock.set(kEightPm.addSecs(75));

        playback.audioControls.stop();
        QVERIFY(rig.audio.isFinished());
        QCOMPARE(rig.app.audio.series, -1);
        const RunningOrderEntry &entry = playback.runningOrder.evening().entries.first();
        QCOMPARE(entry.project, QStringLiteral("pause.vrl"));
        QCOMPARE(entry.end, ShowEnd::Stopped);
        QCOMPARE(entry.realMs, std::optional<qint64>(75'000));
    }

    // A sound whose project was replaced while it played belongs to no row: Ctrl+S still
    // silences it.
    void ctrlSSilencesASoundThatLostItsRow()
    {
        auto rig = eveningRig(QStringLiteral("replaced.vrl"));
        rig->app.current.InterneAudio = 1;
        rig->setFile(2, kSound);
        QCOMPARE(rig->playback.player.StartSeries(2), SeriesState::Audio);
        rig->series(2) = SeriesEntry{};
        QSignalSpy ended(&rig->playback.watch, &SeriesWatch::seriesEnded);
        rig->playback.audioControls.stop();
        QVERIFY(rig->audio.isFinished());
        QCOMPARE(rig->app.audio.series, -1);
        // A signal now would name row 2, whose content has changed, as the show that ended.
        QCOMPARE(ended.size(), 0);
    }

    // The exit status a player gives when the presenter stopped it with a key comes through
    // the real launcher to the running order.
    void aPlayerStoppedWithItsKeyIsStopped_data()
    {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<ShowEnd>("expected");
        // Of the four rows this status alone gives Stopped; 0, 2 and a signal come from the player
        // itself.
        QTest::newRow("stopped with the presenter's key")
            << QByteArray("exit ") + QByteArray::number(kStoppedByPresenterExitCode)
            << ShowEnd::Stopped;
        QTest::newRow("played to its end") << QByteArray("exit 0") << ShowEnd::ByItself;
        QTest::newRow("failed") << QByteArray("exit 2") << ShowEnd::ByItself;
        // $$ is the shell's own pid, so the script kills itself and the launcher meets a signal
        // instead of an exit status.
        QTest::newRow("ended by a signal") << QByteArray("kill -KILL $$") << ShowEnd::ByItself;
    }
    void aPlayerStoppedWithItsKeyIsStopped()
    {
        QFETCH(QByteArray, script);
        QFETCH(ShowEnd, expected);
        const QString show = m_data.filePath(QStringLiteral("player-%1.sh").arg(qHash(script)));
        QVERIFY(WriteFile(show, "#!/bin/sh\n" + script + "\n", true));
        PlaybackRigWith<SystemProcessLauncher> rig;
        rig.app.current.ProjectPath = m_data.filePath(QStringLiteral("real-player.vrl"));
        rig.setFile(0, show);
        rig.playback.runningOrder.beginEvening();
        QCOMPARE(rig.playback.player.StartSeries(0), SeriesState::Process);
        // Ticks until the process has ended, running the event loop in between, for the five
        // seconds that QTRY_VERIFY allows by default.
        QTRY_VERIFY(!rig.playback.watch.tick());
        QCOMPARE(rig.playback.runningOrder.evening().entries.first().end, expected);
    }

    void theFileStaysInItsFolder_data()
    {
        QTest::addColumn<QString>("projectPath");
        QTest::newRow("up the tree") << QStringLiteral("../../../../etc/passwd");
        QTest::newRow("a line feed and a slash")
            << QStringLiteral("/tmp/a\nb/../../x.vrl");
        QTest::newRow("a name longer than a file name may be") << QString(600, u'x');
        QTest::newRow("non-ASCII letters and blanks") << QStringLiteral("/avond/Große Ölbilder.vrl");
    }
    void theFileStaysInItsFolder()
    {
        QFETCH(QString, projectPath);
        const RunningOrderFile file(m_data.path(), projectPath);
        QCOMPARE(QFileInfo(file.path()).absolutePath(), QDir(m_data.path()).absolutePath());
        // One more character has to give another file. With 600 letters x the difference lies at
        // the very end, so merely cutting the name short would not do.
        QVERIFY(file.path() != RunningOrderFile(m_data.path(), projectPath + u'2').path());
    }

    void oneProjectKeepsOneFileHoweverItIsReached()
    {
        const QString project = m_data.filePath(QStringLiteral("club.vrl"));
        QFile made(project);
        QVERIFY(made.open(QIODevice::WriteOnly));
        made.close();
        const QString link = m_data.filePath(QStringLiteral("link.vrl"));
        QVERIFY(QFile::link(project, link));
        // No folder named sub is made here, so the dots have to be resolved in the text of the
        // path; looking it up on disk would find nothing.
        const QString viaDots = m_data.filePath(QStringLiteral("sub/../club.vrl"));
        const QString expected = RunningOrderFile(m_data.path(), project).path();
        QCOMPARE(RunningOrderFile(m_data.path(), link).path(), expected);
        QCOMPARE(RunningOrderFile(m_data.path(), viaDots).path(), expected);
    }
};

QTEST_GUILESS_MAIN(TestRunningOrder)
#include "tst_runningorder.moc"

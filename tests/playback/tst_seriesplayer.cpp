/*
 * Checks how the rows of a project start, how the watch sees them end, and how nested projects
 * open and close. init() gives a test a fresh Playback over m_app, a clock that stands still until
 * moved and fakes that record what they were asked; the test calls StartSeries, moves the clock or
 * ends a fake show, ticks the watch and compares m_app with the recordings. Three tests swap in
 * real processes and real sound through useRealProcessesAndSound, which comes before their first
 * start. The tests share one temporary folder, so a file stays there until it is removed or
 * overwritten.
 */
#include "platform/systemprocesslauncher.h"
#include "playback/appstate.h"
#include "playback/playback.h"
#include "playback/sdlaudiodevice.h"
#include "playback/sdlmusicengine.h"
#include "project/machinesettings.h"
#include "project/projectfile.h"
#include "support/audiolog.h"
#include "support/fakeaudio.h"
#include "support/fakehosts.h"
#include "support/fakekeyboard.h"
#include "support/fakelauncher.h"
#include "support/fakeshowwindows.h"
#include "support/fakeviewer.h"
#include "support/fixedclock.h"
#include "support/isolatedsettings.h"
#include "support/lostsoundoutput.h"
#include "support/recordingeffects.h"
#include "support/recordingmessagesink.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <limits>
#include <memory>

namespace {

const QString kFixtures = QStringLiteral(VORLENT_FIXTURES "/playback/");

// Signal 0 sends nothing and just asks whether the pid exists. An ended child that has not been
// waited for still exists, so this turns true once the launcher has collected it too.
bool processGone(qint64 pid)
{
    return kill(pid_t(pid), 0) != 0;
}

// Compared word for word with the editor's notices, the log and the presenter's note, so a change
// of wording in the program has to be made here too.
const QString kMusicOutside =
    QStringLiteral("No sound device: music plays through the desktop's player.");
const QString kGongSilent = QStringLiteral("No sound device: the gong is silent.");

} // namespace

// m_playback is declared ahead of m_app and the fakes it works with, so left alone it would be
// destroyed after them; cleanup() therefore takes it down first. QTest finds the slots by name and
// calls initTestCase once, but init and cleanup around each test and each row of a _data table.
class TestSeriesPlayer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void evening();
    void durationOfAShowThatEndsByItself();
    void externalShowGetsItsVolumeAndBaseVolumeAfter();
    void startArmsTheTimersAndTheWatchReportsTheEnd();
    void captureDelayIsBounded_data();
    void captureDelayIsBounded();
    void gongStopsRunningShowFirst();
    void commandInOtherCaseGoesToTheShell();
    void failedLaunchIsReportedAndStaysIdle();
    void outsideShowGoesToThePresentationMonitor_data();
    void outsideShowGoesToThePresentationMonitor();
    void seriesBeyondTheShownRowsAreNotWatched();
    void picturesGoToTheViewer();
    void audioListAdvancesWhenASoundEnds();
    void loopedFirstFileNeverAdvances();
    void backLeavesLevels_data();
    void backLeavesLevels();
    void exitEmptiesBackStackAndCloses();
    void backSelectsTheRowThatOpenedTheLevel();
    void replacingProjectLeavesBackStackAlone();
    void openCommandOpensOnlyProjects();
    void aMovedEveningStartsEveryKind();
    void unreadableOuterProjectKeepsTheProjectInHand();
    void nextPlayable_data();
    void nextPlayable();
    void withoutASoundDeviceTheEditorIsToldOnce_data();
    void withoutASoundDeviceTheEditorIsToldOnce();
    void withoutAnEditorTheLogTells();
    void musicWhoseOutputGoesEndsAndTheNextPlays();
    void aSoundServerThatRestartedWhileIdlePlaysTheNextMusic();

private:
    QString path(const QString &name) const { return m_folder.filePath(name); }
    void writeFile(const QString &name, const QByteArray &content, bool executable = false);
    void writeProject(const QString &name, const QByteArray &seriesLines);
    void useProject(const QString &name);
    void setSeries(int index, const QString &file, const QString &arguments = {}, int volume = 0);
    // Looks in the current project, so after a nested project has opened the same index means a
    // row of that project. The index must be one of an existing row.
    SeriesEntry &series(int index) { return m_app.current.series[size_t(index)]; }
    // Moves the test's clock alone. A real sound or process does not notice, and its duration
    // stands still unless this is called.
    void advanceClock(qint64 seconds) { m_clock.set(m_clock.now().addSecs(seconds)); }
    QTimer *watchTimer() const
    {
        // Found by its object name; a renamed timer would give null here.
        return m_playback->watch.findChild<QTimer *>(QStringLiteral("watchTimer"));
    }
    void makePlayback(ProcessLauncher &processes, AudioEngine &audio);
    // Real processes and real sound through the audio library, for the one test of the whole.
    void useRealProcessesAndSound();
    // Runs the watch as its timer would, until the watch says to stop.
    bool watchUntilStopped(int timeoutMs = 5000);

    IsolatedSettings m_isolation;
    QTemporaryDir m_folder;
    std::unique_ptr<MachineSettings> m_settings;
    std::unique_ptr<ProjectFileEnvironment> m_files;
    // These stay empty in tests that keep to the fakes. The music engine is built on the device,
    // so the device has to outlive it.
    std::unique_ptr<SystemProcessLauncher> m_realLauncher;
    std::unique_ptr<SdlAudioDevice> m_device;
    std::unique_ptr<SdlMusicEngine> m_realAudio;
    std::unique_ptr<Playback> m_playback;
    AppState m_app;
    FixedClock m_clock;
    FakeLauncher m_launcher;
    FakeAudio m_audio;
    RecordingMessageSink m_messages;
    RecordingEffects m_effects;
    FakeKeyboard m_keyboard;
    FakeViewer m_viewer;
    FakeShowWindows m_showWindows;
    FakeEditor m_editor;
    FakePresentation m_presentation;
};

void TestSeriesPlayer::initTestCase()
{
    QVERIFY(m_folder.isValid());
    // QFile::copy takes the permissions along, so a script stays executable, and it refuses to
    // overwrite. The copying therefore belongs here, once, and not in init().
    QVERIFY(
        QFile::copy(kFixtures + QStringLiteral("record_args.sh"), path(QStringLiteral("show.sh"))));
    QVERIFY(
        QFile::copy(kFixtures + QStringLiteral("exit_soon.sh"), path(QStringLiteral("short.sh"))));
    QVERIFY(QFile::copy(kFixtures + QStringLiteral("half.wav"), path(QStringLiteral("half.wav"))));
    QVERIFY(QFile::copy(kFixtures + QStringLiteral("half.ogg"), path(QStringLiteral("half.ogg"))));
}

void TestSeriesPlayer::init()
{
    // evening() takes this file as the sign that its script has run, so one left by an earlier
    // test must go. The variable is set before a script starts because a process inherits the
    // environment at its start.
    QFile::remove(path(QStringLiteral("record")));
    qputenv("VORLENT_TEST_RECORD", QFile::encodeName(path(QStringLiteral("record"))));
    m_settings = std::make_unique<MachineSettings>(QStringLiteral("tst_seriesplayer"));
    m_files = std::make_unique<ProjectFileEnvironment>(
        ProjectFileEnvironment{*m_settings, m_messages, 1920, QString()});
    m_app.current = VorlentDataset();
    m_app.current.ResetDefaults({});
    m_app.backStack.clear();
    m_app.history.clear();
    m_app.audio.clear();
    m_messages.messages.clear();
    m_effects.played.clear();
    // New values go into the same objects, so their addresses hold; makePlayback() hands those
    // addresses on.
    m_launcher = FakeLauncher();
    m_audio = FakeAudio();
    m_viewer = FakeViewer();
    m_showWindows = FakeShowWindows();
    m_editor = FakeEditor();
    m_presentation = FakePresentation();
    makePlayback(m_launcher, m_audio);
    // File names in rows are looked up beside this path, so short.sh means the copy in m_folder.
    // The project itself need not exist on disk for rows that setSeries() fills in.
    m_app.current.ProjectPath = path(QStringLiteral("evening.vrl"));
}

void TestSeriesPlayer::cleanup()
{
    // Shows are stopped while the Playback still has its launcher and its sound engine. Then the
    // Playback goes, and after it what it was built on.
    m_playback->watch.stopAll();
    m_playback.reset();
    m_realLauncher.reset(); // ends what is still being stopped
    // Goes before the device it was built on.
    m_realAudio.reset();
    m_device.reset();
}

void TestSeriesPlayer::makePlayback(ProcessLauncher &processes, AudioEngine &audio)
{
    const PlaybackServices services{m_clock,    processes, audio,          m_effects, m_keyboard,
                                    m_messages, &m_viewer, &m_showWindows, {}};
    m_playback = std::make_unique<Playback>(m_app, *m_files, services);
    // Set again with every new Playback, since the player it pointed to goes away with the old
    // one.
    m_presentation.player = &m_playback->player;
    // The hosts are plain pointers set after construction. A null editor is allowed, as
    // withoutAnEditorTheLogTells() shows.
    m_playback->hosts.editor = &m_editor;
    m_playback->hosts.presentation = &m_presentation;
}

void TestSeriesPlayer::useRealProcessesAndSound()
{
    // The device has to be open before the engine is used on it. With SDL's dummy driver no sound
    // hardware is needed. The new Playback works on the same m_app, so settings made before stay.
    m_realLauncher = std::make_unique<SystemProcessLauncher>();
    m_device = std::make_unique<SdlAudioDevice>();
    QVERIFY2(m_device->open(), "run with SDL_AUDIODRIVER=dummy");
    m_realAudio = std::make_unique<SdlMusicEngine>(*m_device);
    makePlayback(*m_realLauncher, *m_realAudio);
}

void TestSeriesPlayer::writeFile(const QString &name, const QByteArray &content, bool executable)
{
    QFile file(path(name));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
    file.close();
    if (executable)
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
}

void TestSeriesPlayer::writeProject(const QString &name, const QByteArray &seriesLines)
{
    // The rows follow as tab-separated lines: row number, title, file, arguments and a last
    // number. InterneVRL 1 lets a project file in a row open as a nested level.
    writeFile(name, "BestandSoort\tVRL\nAantalRijen\t12\nInterneVRL\t1\n" + seriesLines);
}

void TestSeriesPlayer::useProject(const QString &name)
{
    m_app.current.ProjectPath = path(name);
    QVERIFY(LoadProject(m_app.current.ProjectPath, m_app.current, m_app.saved, true, *m_files));
}

void TestSeriesPlayer::setSeries(int index, const QString &file, const QString &arguments,
                                 int volume)
{
    // Changes the project in memory alone; a project file on disk keeps the rows it has.
    series(index).title = QStringLiteral("Series %1").arg(index);
    series(index).file = file;
    series(index).arguments = arguments;
    series(index).volume = volume;
}

bool TestSeriesPlayer::watchUntilStopped(int timeoutMs)
{
    // qWaitFor runs the event loop between the ticks, so real processes and sounds get on. False
    // means that the watch still had something running when the time was up.
    return QTest::qWaitFor([this] { return !m_playback->watch.tick(); }, timeoutMs);
}

// A script show, an audio file, the gong, a nested project and back again, with a real
// process and real sound.
void TestSeriesPlayer::evening()
{
    // Comes before the first start, because it replaces the Playback that init() made.
    useRealProcessesAndSound();
    writeProject(QStringLiteral("inner.vrl"), "0\tBack\t@back\t\t0\n");
    m_app.current.InterneAudio = 1;
    m_app.current.InterneVRL = 1;
    setSeries(0, QStringLiteral("show.sh"), QStringLiteral("\"first show\" /s"));
    setSeries(1, QStringLiteral("half.wav"));
    setSeries(2, QStringLiteral("@gong"));
    setSeries(3, QStringLiteral("inner.vrl"));
    SeriesPlayer &player = m_playback->player;
    SeriesWatch &watch = m_playback->watch;

    QCOMPARE(player.StartSeries(0), SeriesState::Process);
    // Taken while the row still runs, to check later that this very process is gone.
    const qint64 pid = series(0).processId;
    QTRY_VERIFY(QFile::exists(path(QStringLiteral("record"))));
    QCOMPARE(m_app.current.LastStarted, 0);
    QCOMPARE(series(0).DurationText, QStringLiteral("00:00"));
    QCOMPARE(m_editor.selected, QList<int>{0});
    QVERIFY(watchTimer()->isActive());
    QCOMPARE(watchTimer()->interval(), 100);
    QVERIFY(watch.tick());

    // 90 seconds give 01:30; the star is added once the duration is final.
    advanceClock(90);
    QCOMPARE(player.StartSeries(1), SeriesState::Audio);
    QCOMPARE(series(0).state, SeriesState::Idle);
    QCOMPARE(series(0).DurationText, QStringLiteral("01:30 *"));
    // The row is idle at once, but the old process may need a little longer to end, so this waits
    // for it.
    QTRY_VERIFY(processGone(pid));
    QCOMPARE(m_app.audio.series, 1);
    QCOMPARE(m_app.current.LastStarted, 1);
    QVERIFY(watchUntilStopped());
    QCOMPARE(series(1).state, SeriesState::Idle);
    // The sound really played, but the test's clock stood still.
    QCOMPARE(series(1).DurationText, QStringLiteral("00:00 *"));
    QCOMPARE(m_app.audio.series, -1);

    QCOMPARE(player.StartSeries(2), SeriesState::Idle);
    QCOMPARE(m_effects.played, QStringList{QStringLiteral("bell")});
    QCOMPARE(m_app.current.LastStarted, 1); // a command is no started series

    // Opening a nested project gives Idle, as no show runs. The project left behind goes on the
    // back stack together with the row that opened the level, here 3.
    QCOMPARE(player.StartSeries(3), SeriesState::Idle);
    QCOMPARE(m_app.current.ProjectPath, path(QStringLiteral("inner.vrl")));
    QCOMPARE(m_app.backStack, (QList<NestedLevel>{{path(QStringLiteral("evening.vrl")), 3}}));
    QCOMPARE(m_app.history, QStringList{path(QStringLiteral("evening.vrl"))});
    QCOMPARE(series(0).file, QStringLiteral("@back"));
    QVERIFY(m_editor.reloads >= 1);

    // Until now this project existed in memory alone. The @back row loads the outer project from
    // disk, so it has to be written before the next start.
    writeProject(QStringLiteral("evening.vrl"), "0\tShow\tshow.sh\t\t0\n");
    QCOMPARE(player.StartSeries(0), SeriesState::Idle);
    QCOMPARE(m_presentation.levels, QList<int>{0});
    QVERIFY(!m_presentation.closed);
    QCOMPARE(m_app.current.ProjectPath, path(QStringLiteral("evening.vrl")));
    QVERIFY(m_app.backStack.isEmpty());
    QCOMPARE(series(0).file, QStringLiteral("show.sh"));
}

void TestSeriesPlayer::durationOfAShowThatEndsByItself()
{
    setSeries(0, QStringLiteral("short.sh"));
    QCOMPARE(m_playback->player.StartSeries(0), SeriesState::Process);
    // 3,599 seconds give 59:59 without an hours part; the 3,700 seconds of a later test give
    // 01:01:40.
    advanceClock(59 * 60 + 59);
    // True means that a text has changed. The second call, at the same time, finds nothing new.
    QVERIFY(m_playback->watch.UpdateRunningDurations());
    QCOMPARE(series(0).DurationText, QStringLiteral("59:59"));
    QVERIFY(!m_playback->watch.UpdateRunningDurations());
    QVERIFY(m_playback->watch.PollSeries());
    m_launcher.endAll();                      // the show ends by itself
    // The poll that finds the show ended also makes the row idle and its duration final.
    QVERIFY(!m_playback->watch.PollSeries()); // no side effect once ended
    QCOMPARE(series(0).state, SeriesState::Idle);
    QCOMPARE(series(0).DurationText, QStringLiteral("59:59 *"));
}

void TestSeriesPlayer::externalShowGetsItsVolumeAndBaseVolumeAfter()
{
    VorlentDataset &project = m_app.current;
    project.AdvancedOptions = 1;
    project.VolumeVeranderenPerSerie = 1;
    project.VolumeHelperFound = 1;
    const QString helper = path(QStringLiteral("volume.sh"));
    project.VolumeHelperPath = helper;
    setSeries(0, QStringLiteral("short.sh"), {}, -14);
    QSignalSpy runStates(&m_playback->watch, &SeriesWatch::runStateChanged);
    QCOMPARE(m_playback->player.StartSeries(0), SeriesState::Process);
    // The helper sets the volume before the show starts, so the show is the last launch.
    QCOMPARE(m_launcher.commandLinesOf(helper), QStringList{helper + " setsysvolume 6554"});
    QCOMPARE(m_launcher.launched.last(), path(QStringLiteral("short.sh")));
    QVERIFY(m_playback->watch.tick());
    m_launcher.endAll(); // the helper and the show
    QVERIFY(!m_playback->watch.tick());
    // No event loop runs in this test, so the helper's own timer cannot fire. The base volume goes
    // out as a second run of the helper, after the show has ended.
    m_playback->volume.onHelperTick(); // as the helper's timer does
    QCOMPARE(m_launcher.commandLinesOf(helper),
             (QStringList{helper + " setsysvolume 6554", helper + " setsysvolume 32845"}));
    QVERIFY(runStates.count() > 0);
}

void TestSeriesPlayer::startArmsTheTimersAndTheWatchReportsTheEnd()
{
    VorlentDataset &project = m_app.current;
    project.CaptureMode = 1;
    project.CaptureSoort = 0;
    project.CaptureDelay = 5;
    project.PresentatieschermVerbergen = 1;
    setSeries(4, QStringLiteral("show.sh"));
    QSignalSpy ended(&m_playback->watch, &SeriesWatch::showsEnded);
    QCOMPARE(m_playback->player.StartSeries(4), SeriesState::Process);
    QVERIFY(watchTimer()->isActive());
    // The delay is stored in seconds and handed to the presentation in milliseconds. The row is
    // kept with it, and its file name just as it stands in the row, without a folder.
    QCOMPARE(m_presentation.captureMs, 5000);
    QCOMPARE(project.CaptureInterval, 5);
    QCOMPARE(project.CaptureRow, 4);
    QCOMPARE(project.CaptureFile, QStringLiteral("show.sh"));
    QCOMPARE(m_presentation.hideTimers, 1);

    advanceClock(3700);
    QVERIFY(m_playback->watch.StopSeries(4));
    // Nothing is left to stop, so this gives false. With the tick below, the end is still reported
    // once.
    QVERIFY(!m_playback->watch.StopSeries(4));
    QCOMPARE(series(4).DurationText, QStringLiteral("01:01:40 *"));
    QVERIFY(!m_playback->watch.tick());
    QCOMPARE(ended.count(), 1);
    QVERIFY(!watchTimer()->isActive());
}

void TestSeriesPlayer::captureDelayIsBounded_data()
{
    QTest::addColumn<int>("storedDelay");
    QTest::addColumn<int>("intervalSeconds");
    QTest::newRow("usual") << 5 << 5;
    QTest::newRow("zero") << 0 << 1;
    QTest::newRow("negative") << -30 << 1;
    QTest::newRow("an hour") << 3600 << 3600;
    // 2,147,484 seconds times 1,000 is 2,147,484,000, just above the largest int, 2,147,483,647,
    // so the delay has to be bounded before it is multiplied.
    QTest::newRow("beyond an int of milliseconds") << 2147484 << 3600;
    QTest::newRow("largest") << std::numeric_limits<int>::max() << 3600;
}

void TestSeriesPlayer::captureDelayIsBounded()
{
    QFETCH(int, storedDelay);
    QFETCH(int, intervalSeconds);
    VorlentDataset &project = m_app.current;
    project.CaptureMode = 1;
    project.CaptureSoort = 0;
    project.CaptureDelay = storedDelay;
    setSeries(4, QStringLiteral("show.sh"));
    QCOMPARE(m_playback->player.StartSeries(4), SeriesState::Process);
    QCOMPARE(m_presentation.captureMs, intervalSeconds * 1000);
    QCOMPARE(project.CaptureInterval, intervalSeconds);
    QCOMPARE(project.CaptureDelay, storedDelay); // the file keeps what it holds
    QVERIFY(m_playback->watch.StopSeries(4));
}

void TestSeriesPlayer::gongStopsRunningShowFirst()
{
    setSeries(0, QStringLiteral("show.sh"));
    m_playback->player.StartSeries(0);
    const qint64 pid = series(0).processId;
    advanceClock(5);
    QCOMPARE(m_playback->player.StartSeries(-1), SeriesState::Idle);
    QCOMPARE(series(0).state, SeriesState::Idle);
    QCOMPARE(series(0).DurationText, QStringLiteral("00:05 *"));
    QCOMPARE(m_effects.played, QStringList{QStringLiteral("bell")});
    // One termination: the gong ends the show by its pid and does so once.
    QCOMPARE(m_launcher.terminated, QList<qint64>{pid});
}

void TestSeriesPlayer::commandInOtherCaseGoesToTheShell()
{
    // Commands are matched in their exact case, so @Gong is a file name like another and is
    // started with its arguments.
    writeFile(QStringLiteral("@Gong"), "#!/bin/sh\n", true);
    setSeries(0, QStringLiteral("@Gong"), QStringLiteral("loud"));
    QCOMPARE(m_playback->player.StartSeries(0), SeriesState::Process);
    QCOMPARE(m_launcher.commandLines(), QStringList{path(QStringLiteral("@Gong")) + " loud"});
    QVERIFY(m_effects.played.isEmpty());
    // Removed because the folder is shared with the tests that follow.
    QVERIFY(QFile::remove(path(QStringLiteral("@Gong"))));
}

void TestSeriesPlayer::failedLaunchIsReportedAndStaysIdle()
{
    m_launcher.failure = ProcessLauncher::Failure::NotFound;
    setSeries(0, QStringLiteral("missing show.pps"));
    QCOMPARE(m_playback->player.StartSeries(0), SeriesState::Idle);
    // The fake launcher records the attempt although it fails, which shows the full path that was
    // tried.
    QCOMPARE(m_launcher.launched, QStringList{path(QStringLiteral("missing show.pps"))});
    QCOMPARE(m_messages.messages.size(), 1);
    QVERIFY(m_messages.messages.first().contains(path(QStringLiteral("missing show.pps"))));
    // -1 means that nothing has been started yet: a failed start does not count.
    QCOMPARE(m_app.current.LastStarted, -1);
    QCOMPARE(m_editor.selected, QList<int>{0}); // the editor still follows the row
}

void TestSeriesPlayer::outsideShowGoesToThePresentationMonitor_data()
{
    QTest::addColumn<int>("fullScreen");
    QTest::addColumn<bool>("launchFails");
    QTest::addColumn<bool>("placed");
    QTest::newRow("switch on") << 1 << false << true;
    QTest::newRow("switch off: the show places itself") << 0 << false << false;
    QTest::newRow("nothing started") << 1 << true << false;
}

void TestSeriesPlayer::outsideShowGoesToThePresentationMonitor()
{
    QFETCH(int, fullScreen);
    QFETCH(bool, launchFails);
    QFETCH(bool, placed);
    using P = ProcessLauncher::Presentation;
    m_app.current.VoorstellingenSchermvullend = fullScreen;
    m_app.current.MonitorID = 1;
    if (launchFails)
        m_launcher.failure = ProcessLauncher::Failure::CannotStart;
    setSeries(0, QStringLiteral("film.mp4"));
    m_playback->player.StartSeries(0);
    // A player that can be told the monitor opens there at its full size.
    const P presentation =
        fullScreen ? P{true, QStringLiteral("monitor-1"), QRect(1920, 0, 1280, 720)} : P{};
    QCOMPARE(m_launcher.presentations, QList<P>{presentation});
    using Placements = QList<std::pair<qint64, int>>;
    // Placing the window goes by pid and monitor number, which needs a process that did start.
    const Placements expected = placed ? Placements{{m_launcher.lastPid(), 1}} : Placements{};
    QCOMPARE(m_showWindows.placed, expected);
}

void TestSeriesPlayer::seriesBeyondTheShownRowsAreNotWatched()
{
    m_app.current.AantalRijen = 5; // rows 0 to 2 are shown
    setSeries(3, QStringLiteral("show.sh"));
    // The start itself works, but polling stops at the shown rows, so the watch does not look for
    // an end and the state stays Process.
    QCOMPARE(m_playback->player.StartSeries(3), SeriesState::Process);
    QVERIFY(!m_playback->watch.PollSeries());
    QVERIFY(!m_playback->watch.AnyRunning());
    QCOMPARE(series(3).state, SeriesState::Process);
}

void TestSeriesPlayer::picturesGoToTheViewer()
{
    m_app.current.InternAfbeeldingen = 1;
    writeFile(QStringLiteral("a.jpg"), "x");
    writeFile(QStringLiteral("b.bmp"), "x");
    // A semicolon separates the files, and the pieces are looked up beside the project one by one.
    // The arguments reach the viewer unchanged.
    setSeries(0, QStringLiteral("a.jpg;b.bmp"), QStringLiteral("Z"));
    QCOMPARE(m_playback->player.StartSeries(0), SeriesState::Viewer);
    QCOMPARE(m_viewer.shown,
             (QStringList{path(QStringLiteral("a.jpg")), path(QStringLiteral("b.bmp"))}));
    QCOMPARE(m_viewer.arguments, QStringLiteral("Z"));
    QVERIFY(m_playback->watch.PollSeries());
    m_viewer.showing = false; // the presenter closed the viewer
    QVERIFY(!m_playback->watch.PollSeries());
    QCOMPARE(series(0).DurationText, QStringLiteral("00:00 *"));
}

void TestSeriesPlayer::audioListAdvancesWhenASoundEnds()
{
    m_app.current.InterneAudio = 1;
    setSeries(0, QStringLiteral("half.wav;half.ogg"));
    QCOMPARE(m_playback->player.StartSeries(0), SeriesState::Audio);
    QCOMPARE(m_app.audio.listLength, 2);
    QVERIFY(m_playback->watch.tick());
    QCOMPARE(m_app.audio.listPosition, 0);
    // The end of one sound is not the end of the row: the next tick starts the second file and
    // still gives true. The row becomes idle when the last file has ended.
    m_audio.reachEnd();
    QVERIFY(m_playback->watch.tick());
    QCOMPARE(m_app.audio.listPosition, 1);
    QCOMPARE(m_audio.played,
             (QStringList{path(QStringLiteral("half.wav")), path(QStringLiteral("half.ogg"))}));
    QCOMPARE(series(0).state, SeriesState::Audio);
    QVERIFY(!m_audio.isFinished());
    m_audio.reachEnd();
    QVERIFY(!m_playback->watch.tick());
    QCOMPARE(series(0).state, SeriesState::Idle);
    QCOMPARE(m_app.audio.series, -1);
}

void TestSeriesPlayer::loopedFirstFileNeverAdvances()
{
    m_app.current.InterneAudio = 1;
    setSeries(0, QStringLiteral("half.ogg;half.wav"), QStringLiteral("loop"));
    QCOMPARE(m_playback->player.StartSeries(0), SeriesState::Audio);
    QVERIFY(m_audio.isLooped());
    // Three ends one after another, and the list stays at file 0 with one play recorded: loop
    // holds the first file, and half.wav is not reached.
    for (int end = 0; end < 3; ++end) {
        m_audio.reachEnd();
        QVERIFY(m_playback->watch.tick());
    }
    QCOMPARE(m_app.audio.listPosition, 0);
    QCOMPARE(m_audio.played, QStringList{path(QStringLiteral("half.ogg"))});
}

void TestSeriesPlayer::backLeavesLevels_data()
{
    QTest::addColumn<QString>("arguments");
    QTest::addColumn<QString>("landsIn");
    QTest::addColumn<int>("stackLeft");
    QTest::addColumn<bool>("closed");

    // The presentation stands two levels deep, in c.vrl. An empty argument counts as 1 and lands
    // in b.vrl, with one level left.
    QTest::newRow("empty is one level") << QString() << "b.vrl" << 1 << false;
    QTest::newRow("2 from two levels deep") << "2"
                                            << "a.vrl" << 0 << false;
    // The number at the front is read and the text after it ignored; 5 is cut to the two levels
    // there are.
    QTest::newRow("5 stops at the outermost") << "5 levels"
                                              << "a.vrl" << 0 << false;
    // A negative number leaves no level: the project and both entries of the stack stay, and the
    // presentation closes.
    QTest::newRow("negative closes at once") << "-1"
                                             << "c.vrl" << 2 << true;
}

void TestSeriesPlayer::backLeavesLevels()
{
    QFETCH(QString, arguments);
    QFETCH(QString, landsIn);
    QFETCH(int, stackLeft);
    QFETCH(bool, closed);

    writeProject(QStringLiteral("a.vrl"), "0\tB\tb.vrl\t\t0\n");
    writeProject(QStringLiteral("b.vrl"), "0\tC\tc.vrl\t\t0\n");
    writeProject(QStringLiteral("c.vrl"), "0\tBack\t@back\t" + arguments.toUtf8() + "\t0\n");
    useProject(QStringLiteral("a.vrl"));
    SeriesPlayer &player = m_playback->player;
    // Row 0 twice: this start opens b.vrl, so the next one is a start of b's own row 0 and opens
    // c.vrl.
    player.StartSeries(0);
    player.StartSeries(0);
    QCOMPARE(m_app.current.ProjectPath, path(QStringLiteral("c.vrl")));
    QCOMPARE(m_app.backStack, (QList<NestedLevel>{{path(QStringLiteral("b.vrl")), 0},
                                                  {path(QStringLiteral("a.vrl")), 0}}));

    QCOMPARE(player.StartSeries(0), SeriesState::Idle);
    QCOMPARE(m_app.current.ProjectPath, path(landsIn));
    QCOMPARE(m_app.backStack.size(), stackLeft);
    QCOMPARE(m_presentation.closed, closed);
}

void TestSeriesPlayer::exitEmptiesBackStackAndCloses()
{
    writeProject(QStringLiteral("a.vrl"), "0\tB\tb.vrl\t\t0\n");
    writeProject(QStringLiteral("b.vrl"), "0\tExit\t@exit\t\t0\n");
    useProject(QStringLiteral("a.vrl"));
    m_playback->player.StartSeries(0);
    QCOMPARE(m_app.backStack.size(), 1);
    m_playback->player.StartSeries(0);
    // Unlike @back with a negative number, @exit empties the back stack. The project in hand is
    // still b.vrl.
    QVERIFY(m_app.backStack.isEmpty());
    QVERIFY(m_presentation.closed);
    QCOMPARE(m_app.current.ProjectPath, path(QStringLiteral("b.vrl")));
}

// The presenter comes back to where they left the outer menu, whatever row of the nested
// project they used; the nested menu opens with nothing marked.
void TestSeriesPlayer::backSelectsTheRowThatOpenedTheLevel()
{
    // The number at the head of a line is the row, so rows may be left out: b.vrl sits in row 2.
    writeProject(QStringLiteral("a.vrl"), "0\tShow\tshow.sh\t\t0\n2\tB\tb.vrl\t\t0\n");
    writeProject(QStringLiteral("b.vrl"), "0\tIn\tshow.sh\t\t0\n4\tBack\t@back\t\t0\n");
    useProject(QStringLiteral("a.vrl"));
    m_app.current.LastStarted = 2;
    m_playback->player.StartSeries(2);
    QCOMPARE(m_app.current.ProjectPath, path(QStringLiteral("b.vrl")));
    QCOMPARE(m_app.current.LastStarted, -1);

    // Row 4 is now the last one started. The 2 expected after going back has to come from the back
    // stack, because a.vrl is loaded afresh from its file.
    m_app.current.LastStarted = 4;
    m_playback->player.StartSeries(4);
    QCOMPARE(m_app.current.ProjectPath, path(QStringLiteral("a.vrl")));
    QCOMPARE(m_app.current.LastStarted, 2);
}

void TestSeriesPlayer::replacingProjectLeavesBackStackAlone()
{
    // The argument R makes the nested project take the place of this one: the history remembers
    // a.vrl, the back stack does not.
    writeProject(QStringLiteral("a.vrl"), "0\tB\tb.vrl\tR\t0\n");
    writeProject(QStringLiteral("b.vrl"), "0\tBack\t@back\t\t0\n");
    useProject(QStringLiteral("a.vrl"));
    m_playback->player.StartSeries(0);
    QCOMPARE(m_app.current.ProjectPath, path(QStringLiteral("b.vrl")));
    QVERIFY(m_app.backStack.isEmpty());
    QCOMPARE(m_app.history, QStringList{path(QStringLiteral("a.vrl"))});
    m_playback->player.StartSeries(0);
    QVERIFY(m_presentation.closed); // no level to go back to
}

void TestSeriesPlayer::openCommandOpensOnlyProjects()
{
    writeProject(QStringLiteral("b.vrl"), "0\tInside\tshow.sh\t\t0\n");
    writeFile(QStringLiteral("notes.txt"), "not a project\n");
    m_app.current.AdvancedOptions = 1;
    setSeries(0, QStringLiteral("@open"), QStringLiteral("notes.txt"));
    // A file that is no project is refused. The single entry in the history further down shows
    // that the attempt left nothing there either.
    m_playback->player.StartSeries(0);
    QCOMPARE(m_app.current.ProjectPath, path(QStringLiteral("evening.vrl")));

    setSeries(0, QStringLiteral("@open"), QStringLiteral("b.vrl"));
    QCOMPARE(m_playback->player.StartSeries(0), SeriesState::Idle);
    QCOMPARE(m_app.current.ProjectPath, path(QStringLiteral("b.vrl")));
    QCOMPARE(m_app.history, QStringList{path(QStringLiteral("evening.vrl"))});
    QVERIFY(m_app.backStack.isEmpty());
    QCOMPARE(series(0).title, QStringLiteral("Inside"));
}

void TestSeriesPlayer::unreadableOuterProjectKeepsTheProjectInHand()
{
    writeProject(QStringLiteral("a.vrl"), "0\tB\tb.vrl\t\t0\n");
    writeProject(QStringLiteral("b.vrl"), "0\tInside\tshow.sh\t\t0\n");
    useProject(QStringLiteral("a.vrl"));
    m_playback->player.StartSeries(0);
    QVERIFY(QFile::remove(path(QStringLiteral("a.vrl"))));
    // The load fails, so path and rows have to stay b's together. The level that could not be read
    // is dropped all the same, and the stack ends empty.
    m_playback->player.GoBack();
    // Saving now writes b.vrl with b's content, never a's path with b's content.
    QCOMPARE(m_app.current.ProjectPath, path(QStringLiteral("b.vrl")));
    QCOMPARE(series(0).title, QStringLiteral("Inside"));
    QVERIFY(m_app.backStack.isEmpty());
}

void TestSeriesPlayer::nextPlayable_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<int>("lastStarted");
    QTest::addColumn<int>("skip");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("beeps");

    // Row 1 is empty and row 2 holds a command. The rows after these four are empty as well.
    const QStringList files{"a.pps", "", "@gong", "d.pps"};
    QTest::newRow("next row") << files << -1 << 0 << 0 << 0;
    // Without skip just the next row is looked at: after 0 comes the empty row 1, hence -1 and a
    // beep. With skip, in the row below, the search passes rows 1 and 2 and gives 3.
    QTest::newRow("empty row beeps") << files << 0 << 0 << -1 << 1;
    QTest::newRow("skip empty and command") << files << 0 << 1 << 3 << 0;
    QTest::newRow("after the last beeps once") << files << 3 << 0 << -1 << 1;
    // With skip no playable row is left to find, and that stays silent.
    QTest::newRow("after the last with skip") << files << 3 << 1 << -1 << 0;
    // After row 19 there is no next row to look at, so no beep either.
    QTest::newRow("last row of all") << files << 19 << 0 << -1 << 0;
}

void TestSeriesPlayer::nextPlayable()
{
    QFETCH(QStringList, files);
    QFETCH(int, lastStarted);
    QFETCH(int, skip);
    QFETCH(int, expected);
    QFETCH(int, beeps);
    for (int i = 0; i < files.size(); ++i)
        setSeries(i, files[i]);
    m_app.current.LastStarted = lastStarted;
    m_app.current.RowModeSkip = skip;
    QCOMPARE(m_playback->player.NextPlayable(), expected);
    QCOMPARE(m_effects.played.count(QStringLiteral("beep")), beeps);
}

void TestSeriesPlayer::withoutASoundDeviceTheEditorIsToldOnce_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<int>("internalAudio");
    QTest::addColumn<bool>("device");
    QTest::addColumn<QStringList>("notices");
    QTest::addColumn<int>("playedInside");

    const QStringList music{QStringLiteral("half.wav")};
    QTest::newRow("music to the desktop's player")
        << music << 1 << false << QStringList{kMusicOutside} << 0;
    QTest::newRow("music inside") << music << 1 << true << QStringList() << 2;
    QTest::newRow("music outside by choice") << music << 0 << false << QStringList() << 0;
    QTest::newRow("a slide show") << QStringList{QStringLiteral("show.sh")} << 1 << false
                                  << QStringList() << 0;
    QTest::newRow("gong row") << QStringList{QStringLiteral("@gong")} << 1 << false
                              << QStringList{kGongSilent} << 0;
    QTest::newRow("each kind once")
        << QStringList{QStringLiteral("half.wav"), QStringLiteral("@gong")} << 1 << false
        << QStringList{kMusicOutside, kGongSilent} << 0;
}

// Every row is started twice.
void TestSeriesPlayer::withoutASoundDeviceTheEditorIsToldOnce()
{
    QFETCH(QStringList, files);
    QFETCH(int, internalAudio);
    QFETCH(bool, device);
    QFETCH(QStringList, notices);
    QFETCH(int, playedInside);

    m_audio.available = device;
    m_effects.available = device;
    m_app.current.InterneAudio = internalAudio;
    for (int i = 0; i < files.size(); ++i)
        setSeries(i, files[i]);
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < files.size(); ++i)
            m_playback->player.StartSeries(i);
    }
    QCOMPARE(m_editor.notices, notices);
    QCOMPARE(m_audio.played.size(), playedInside);
    // Music goes on through the desktop's player: the evening does not stop for want of a device.
    const int outside = int(files.count(QStringLiteral("half.wav"))) * 2 - playedInside;
    QCOMPARE(m_launcher.launched.count(path(QStringLiteral("half.wav"))), outside);
}

// The presentation-only way has no editor: the log alone tells, once. An editor that comes
// later is still told, since nobody has seen it yet.
void TestSeriesPlayer::withoutAnEditorTheLogTells()
{
    m_playback->hosts.editor = nullptr;
    m_audio.available = false;
    m_effects.available = false;
    m_app.current.InterneAudio = 1;
    setSeries(0, QStringLiteral("half.wav"));
    setSeries(1, QStringLiteral("@gong"));
    // Made before the first start, so that it catches the first notice.
    const AudioLog log;
    for (int round = 0; round < 2; ++round) {
        for (int row : {0, 1})
            m_playback->player.StartSeries(row);
    }
    // The gong key adds no second line, since the gong row has already told it.
    m_playback->player.StartSeries(-1);
    QCOMPARE(log.lines(), (QStringList{kMusicOutside, kGongSilent}));
    QCOMPARE(m_launcher.launched.count(path(QStringLiteral("half.wav"))), 2);
    // The presenter learns on the laptop why the music only flashed its player.
    QCOMPARE(m_presentation.notes, QStringList{kMusicOutside});

    m_playback->hosts.editor = &m_editor;
    // What the log has told and what an editor has told are remembered apart: this start brings
    // the editor its notice, the next one none, and the log stays at two lines.
    m_playback->player.StartSeries(0);
    m_playback->player.StartSeries(0);
    QCOMPARE(m_editor.notices, QStringList{kMusicOutside});
    QCOMPARE(log.lines().size(), 2);
}

// The sound server dies under a looped piece, which would otherwise hold the menu back for ever:
// the row ends at the next tick, and the next music row plays inside once the server is back.
void TestSeriesPlayer::musicWhoseOutputGoesEndsAndTheNextPlays()
{
    useRealProcessesAndSound();
    m_app.current.InterneAudio = 1;
    setSeries(0, QStringLiteral("half.wav"), QStringLiteral("loop"));
    setSeries(1, QStringLiteral("half.ogg"));
    QSignalSpy ended(&m_playback->watch, &SeriesWatch::showsEnded);
    QCOMPARE(m_playback->player.StartSeries(0), SeriesState::Audio);
    QVERIFY(m_playback->watch.tick());

    TellSoundOutputRemoved();
    QVERIFY(!m_playback->watch.tick());
    QCOMPARE(ended.count(), 1);
    QCOMPARE(series(0).state, SeriesState::Idle);
    QCOMPARE(m_app.audio.series, -1);

    QCOMPARE(m_playback->player.StartSeries(1), SeriesState::Audio);
    QVERIFY(m_playback->watch.tick());
    // The second generation of the output: the start has opened the device again.
    QCOMPARE(m_device->generation(), 2);
    QVERIFY(!m_realAudio->isFinished());
}

// The server restarted between two pieces: the next music plays inside, on the new output, not
// through the desktop's player.
void TestSeriesPlayer::aSoundServerThatRestartedWhileIdlePlaysTheNextMusic()
{
    useRealProcessesAndSound();
    m_app.current.InterneAudio = 1;
    setSeries(0, QStringLiteral("half.ogg"));
    TellSoundOutputRemoved();
    // No tick comes between the loss and this start, so the start itself has to find out that the
    // old output is gone.
    QCOMPARE(m_playback->player.StartSeries(0), SeriesState::Audio);
    QCOMPARE(m_device->generation(), 2);
    QVERIFY(!m_realAudio->isFinished());
    QVERIFY(m_editor.notices.isEmpty());
}

QTEST_GUILESS_MAIN(TestSeriesPlayer)
#include "tst_seriesplayer.moc"

// Made on a stick mounted at /media/jan/STICK, shown where it mounts at .../piet/USB: every
// kind of show finds its file at the same place under the project's new folder.
void TestSeriesPlayer::aMovedEveningStartsEveryKind()
{
    QVERIFY(QDir(m_folder.path()).mkpath(QStringLiteral("piet/USB/club/foto")));
    // Gives the place where a file lies now; the string below holds the same folder as the project
    // file still knows it.
    const auto here = [this](const QString &name) { return path("piet/USB/club/" + name); };
    const QString there = QStringLiteral("/media/jan/STICK/club/");
    writeFile(QStringLiteral("piet/USB/club/show.sh"), "x", true);
    writeFile(QStringLiteral("piet/USB/club/foto/a.jpg"), "x");
    writeFile(QStringLiteral("piet/USB/club/foto/b.jpg"), "x");
    QVERIFY(QFile::copy(path(QStringLiteral("half.wav")), here(QStringLiteral("half.wav"))));
    writeProject(QStringLiteral("piet/USB/club/deel2.vrl"), "0\tInside\t@back\t\t0\n");
    // BestandEigenLocatie holds the project's own former path. Set against the path it is loaded
    // from, it tells which front part of the paths in the rows to replace: foto/a.jpg, once under
    // the old club folder, is found under the new one. The head that writeProject() writes lacks
    // this line, so the file is written in full here.
    writeFile(QStringLiteral("piet/USB/club/avond.vrl"),
              ("BestandEigenLocatie\t" + there +
               "avond.vrl\nAantalRijen\t7\n"
               "InternAfbeeldingen\t1\nInterneAudio\t1\nInterneVRL\t1\nAdvancedOptions\t1\n"
               "0\tShow\t" +
               there +
               "show.sh\t\t0\n"
               "1\tFoto\t" +
               there + "foto/a.jpg;" + there +
               "foto/b.jpg\t\t0\n"
               "2\tMuziek\t" +
               there +
               "half.wav\t\t0\n"
               "3\tDeel 2\t" +
               there +
               "deel2.vrl\t\t0\n"
               "4\tOpen\t@open\t" +
               there + "deel2.vrl\t0\n")
                  .toUtf8());
    useProject(QStringLiteral("piet/USB/club/avond.vrl"));
    SeriesPlayer &player = m_playback->player;

    QCOMPARE(player.StartSeries(0), SeriesState::Process);
    QCOMPARE(m_launcher.launched, QStringList{here(QStringLiteral("show.sh"))});
    QCOMPARE(player.StartSeries(1), SeriesState::Viewer);
    QCOMPARE(m_viewer.shown,
             (QStringList{here(QStringLiteral("foto/a.jpg")), here(QStringLiteral("foto/b.jpg"))}));
    QCOMPARE(player.StartSeries(2), SeriesState::Audio);
    QCOMPARE(m_audio.played, QStringList{here(QStringLiteral("half.wav"))});
    // A sound plays on through a change of project, so it is stopped before the next one opens.
    m_playback->watch.stopAll();
    player.StartSeries(3);
    QCOMPARE(m_app.current.ProjectPath, here(QStringLiteral("deel2.vrl")));

    // Row 3 has put another project in hand, so the evening is loaded again for row 4, where the
    // old path stands in the arguments instead of the file.
    useProject(QStringLiteral("piet/USB/club/avond.vrl"));
    player.StartSeries(4);
    QCOMPARE(m_app.current.ProjectPath, here(QStringLiteral("deel2.vrl")));
}

#include "platform/showkeygrab.h"
#include "playback/presentingmessagesink.h"
#include "playback/screenblanker.h"
#include "playback/serieshosts.h"
#include "presentation/presentationcontroller.h"
#include "presentation/presentationrig.h"
#include "presentation/presentationview.h"
#include "presentation/screenlayout.h"
#include "project/texts.h"
#include "project/version.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

namespace Key = VirtualKey;

/** Keeps what the controller asked of the window. */
class RecordingView : public PresentationView
{
public:
    // Answers from the same flag that showWindow, hideWindow and closePresentation change, so the
    // controller sees the effect of its own calls. A test also sets the flag itself to play a
    // window the user hid.
    bool isShown() const override { return shown; }
    void showWindow() override
    {
        shown = true;
        ++shows;
    }
    void hideWindow() override
    {
        shown = false;
        ++hides;
    }
    void repaintNow() override { ++repaints; }
    void closePresentation() override
    {
        shown = false;
        ++closes;
    }
    void stopClock() override { ++clockStops; }
    void setPointer(PointerLook look) override { pointer = look; }
    // Notes the elapsed seconds at the moment of the call, as the project's counter moves on with
    // the next capture. The project pointer must be set before this is called.
    void captureScreen() override { capturedAt.append(project->CaptureElapsed); }
    const ScreenLayout &screenLayout() const override { return layout; }
    void showNote(const QString &text) override { notes.append(text); }
    // Runs the callback before returning, so that what it does happens while the controller still
    // regards the editor as open. Without a callback the editor opens and closes at once.
    void openNestedEditor() override
    {
        if (nestedEditor)
            nestedEditor();
    }

    // Not owned: it points into the rig and is set again by init() for each new rig.
    const VorlentDataset *project = nullptr;
    std::function<void()> nestedEditor; // what happens while the editor is open
    QStringList notes;
    // Starts with the default areas; a test that clicks or moves the mouse fills in the ones it
    // needs before calling the controller.
    ScreenLayout layout;
    bool shown = true;
    int shows = 0;
    int hides = 0;
    int repaints = 0;
    int closes = 0;
    int clockStops = 0;
    PointerLook pointer = PointerLook::Arrow;
    QList<int> capturedAt; // the elapsed seconds of each capture
};

} // namespace

// Qt Test runs init() before each test function and before each row of its data, so a test may
// change the rig, the view and the project freely. Only the folder lasts for the whole run, with
// the files written in it.
class TestPresentationController : public QObject
{
    Q_OBJECT

private:
    // The live project that the controller also holds. Opening a nested project or going back
    // replaces its contents in place, so the reference stays good until the next init().
    VorlentDataset &project() { return m_rig->app.current; }
    // Finds a timer of the controller by object name, so the names are part of what the tests rely
    // on. An unknown name gives a null pointer, which the callers use without a check.
    QTimer *timer(const char *name)
    {
        return m_controller->findChild<QTimer *>(QLatin1String(name));
    }
    // This timer belongs to the watch of the playback, not to the controller, so timer() does not
    // find it.
    QTimer *watchTimer()
    {
        return m_rig->playback.watch.findChild<QTimer *>(QStringLiteral("watchTimer"));
    }
    // Calls the slot by its name, as the timer would, without waiting and whether or not the timer
    // runs. A renamed slot makes the check fail here, but QVERIFY leaves only this helper, not the
    // test that called it.
    void tick(const char *slot) { QVERIFY(QMetaObject::invokeMethod(m_controller.get(), slot)); }
    void watchTick() { m_rig->playback.watch.tick(); }
    void press(int key, bool shift = false, bool ctrl = false, int flags = 0)
    {
        m_controller->handleKey(key, flags, shift, ctrl);
    }
    // The files of the series started so far, by row.
    QStringList launchedRows() const
    {
        // Keeps the part after the last slash: "/shows/row2.pdf" becomes "row2.pdf". Rows are
        // listed in the order they were started.
        QStringList rows;
        for (const QString &path : m_rig->launcher.launched)
            rows.append(path.section(u'/', -1));
        return rows;
    }
    QString path(const QString &name) const { return m_folder.filePath(name); }
    // Truncate matters because the folder is shared by all tests: a file left by an earlier test
    // is replaced, not written over in part.
    void writeFile(const QString &name, const QByteArray &content)
    {
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }
    // Builds a project file of lines with tabs between name and value. InterneVRL is on so that a
    // row holding a project file opens inside the presentation, and the 12 of AantalRijen leaves
    // room for ten rows.
    void writeProject(const QString &name, const QByteArray &seriesLines)
    {
        writeFile(name,
                  "BestandSoort\tVRL\nAantalRijen\t12\nInterneVRL\t1\nSerieRemoteToestaan\t1\n" +
                      seriesLines);
    }
    // outer.vrl opens middle.vrl, which opens inner.vrl: two levels deep.
    void enterTwoLevels()
    {
        // The three files must exist before the first press, as each level is read from disk when
        // its row is started.
        writeProject(QStringLiteral("outer.vrl"), "0\tMiddle\tmiddle.vrl\t\t0\n");
        writeProject(QStringLiteral("middle.vrl"), "0\tInner\tinner.vrl\t\t0\n");
        writeProject(QStringLiteral("inner.vrl"), "0\tShow\tshow.pdf\t\t0\n");
        project().ProjectPath = path(QStringLiteral("outer.vrl"));
        QVERIFY(
            LoadProject(project().ProjectPath, project(), m_rig->app.saved, true, m_rig->files));
        // The same key twice: the first press opens row 0 of outer.vrl, the second row 0 of
        // middle.vrl, which is by then the current project.
        press(Key::Digit1);
        press(Key::Digit1);
        QCOMPARE(project().ProjectPath, path(QStringLiteral("inner.vrl")));
        // The stack holds the levels above the current one, outer and middle, not inner itself.
        QCOMPARE(m_rig->app.backStack.size(), 2);
    }

    QTemporaryDir m_folder;
    // Declared before the controller on purpose: members are destroyed in reverse order, so the
    // controller goes before the rig and the view it refers to.
    std::unique_ptr<PresentationRig> m_rig;
    RecordingView m_view;
    std::unique_ptr<PresentationController> m_controller;

private slots:
    void init()
    {
        // The old controller must go first. It refers to the project and playback of the old rig,
        // which the next line destroys.
        m_controller.reset();
        m_rig = std::make_unique<PresentationRig>();
        // Clears the counters and notes by assignment, so the view stays at the same address. This
        // also clears the project pointer, which is why it is set afterwards.
        m_view = RecordingView();
        m_view.project = &m_rig->app.current;
        m_controller = std::make_unique<PresentationController>(project(), m_rig->playback, m_view,
                                                                m_rig->messages);
        // Registers the controller as the presentation of the evening. Without this it would not
        // hear that a show has ended.
        m_rig->playback.hosts.presentation = m_controller.get();
        // Ten rows with a document each; a test that needs a gap clears a row's file, and one that
        // needs another kind replaces it.
        for (int row = 0; row < 10; ++row)
            m_rig->setFile(row, QStringLiteral("/shows/row%1.pdf").arg(row));
    }

    void digitsStartTheirRow()
    {
        // Digit keys follow each other and rows count from zero, so Digit1 + 2 is the 3 key and
        // starts row 2.
        press(Key::Digit1 + 2);
        QCOMPARE(launchedRows(), QStringList{QStringLiteral("row2.pdf")});
        QCOMPARE(m_controller->startedRow(), 2);
        QCOMPARE(project().LastStarted, 2);
        QVERIFY(watchTimer()->isActive());
        QCOMPARE(watchTimer()->interval(), 100);
    }

    void enterStartsTheSelectedRow()
    {
        project().LastStarted = 4;
        press(Key::Enter);
        QCOMPARE(launchedRows(), QStringList{QStringLiteral("row4.pdf")});
        // Enter also makes the selection visible, on which automatic next later depends.
        QCOMPARE(project().SelectionVisible, 1);
    }

    // Before anything is selected Enter has nothing to start, and no gong either.
    void enterWithoutASelectionDoesNothing()
    {
        press(Key::Enter);
        QVERIFY(m_rig->launcher.launched.isEmpty());
        QVERIFY(m_rig->effects.played.isEmpty());
        QVERIFY(!watchTimer()->isActive());
    }

    void rowsOffTheScreenDoNotStart()
    {
        project().AantalRijen = 5; // three rows on the screen
        // The screen shows two rows fewer than AantalRijen: 5 gives rows 0 to 2. Row 4 has a file,
        // but the presenter cannot see it, so its key must not start it.
        press(Key::Digit1 + 4);
        QVERIFY(m_rig->launcher.launched.isEmpty());
        press(Key::Digit1 + 2);
        QCOMPARE(launchedRows(), QStringList{QStringLiteral("row2.pdf")});
    }

    void failedStartKeepsTheStartedRow()
    {
        press(Key::Digit1 + 1);
        // Without a file the start of row 3 fails. The controller must take over the new row only
        // after a start that worked, so row 1 remains the started one.
        m_rig->series(3).file.clear();
        press(Key::Digit1 + 3);
        QCOMPARE(m_controller->startedRow(), 1);
    }

    void navigationWithoutFilesOnlyShowsTheSelection()
    {
        for (int row = 0; row < 10; ++row)
            m_rig->series(row).file.clear();
        press(Key::Down);
        QCOMPARE(project().LastStarted, -1);
        // The selection is switched on and drawn even though no row can take it; LastStarted stays
        // at -1, its value for no row.
        QCOMPARE(project().SelectionVisible, 1);
        QCOMPARE(m_view.repaints, 1);
    }

    void navigationMovesAndRepaints()
    {
        m_rig->series(1).file.clear();
        project().LastStarted = 0;
        // Row 1 has no file, so moving down from 0 lands on 2, and moving back from 2 lands on 0.
        // Up from the first row wraps round to the last one with a file, row 9.
        press(Key::PageDown);
        QCOMPARE(project().LastStarted, 2);
        press(Key::letter('P'));
        QCOMPARE(project().LastStarted, 0);
        press(Key::Up);
        QCOMPARE(project().LastStarted, 9);
        // One repaint for each of the three moves, and moving alone starts nothing.
        QCOMPARE(m_view.repaints, 3);
        QVERIFY(m_rig->launcher.launched.isEmpty());
    }

    // The presenter rests on a picture row: its first picture is made ready before Enter.
    // Walking on forgets it at once, and a row of another kind prepares nothing.
    void restingOnAPictureRowPreparesItsFirstPicture()
    {
        // Pictures count as a picture row only when they are shown by the program itself. Several
        // files in one row are separated by semicolons.
        project().InternAfbeeldingen = 1;
        m_rig->setFile(1, QStringLiteral("/fotos/a.jpg;/fotos/b.jpg"));
        project().LastStarted = 0;
        press(Key::Down);
        QVERIFY(timer("restTimer")->isActive());
        // Moving only starts the rest timer. Preparing at once would load a picture for each row
        // the presenter merely passes.
        QVERIFY(m_rig->viewer.prepared.isEmpty());
        tick("onRestTick");
        QCOMPARE(m_rig->viewer.prepared, QStringLiteral("/fotos/a.jpg"));

        // Row 2 is a document. The prepared picture must be dropped by the key press itself, not
        // by the later tick, which prepares nothing here.
        press(Key::Down);
        QVERIFY(m_rig->viewer.prepared.isEmpty());
        tick("onRestTick");
        QVERIFY(m_rig->viewer.prepared.isEmpty());

        // Back on row 1 and rested again: Enter must show both pictures of the row, not just the
        // one that was made ready.
        press(Key::Up);
        tick("onRestTick");
        press(Key::Enter);
        QCOMPARE(m_rig->viewer.shown,
                 (QStringList{QStringLiteral("/fotos/a.jpg"), QStringLiteral("/fotos/b.jpg")}));
    }

    void captureAndRowModeSwitch()
    {
        press(Key::letter('C'));
        QCOMPARE(project().CaptureMode, 1);
        press(Key::letter('C'));
        QCOMPARE(project().CaptureMode, 0);

        // R switches row mode on or off; Shift held while switching on also sets skipping.
        // Switching off clears both, with or without Shift.
        press(Key::letter('R'), true);
        QCOMPARE(project().RowMode, 1);
        QCOMPARE(project().RowModeSkip, 1);
        press(Key::letter('R'));
        QCOMPARE(project().RowMode, 0);
        QCOMPARE(project().RowModeSkip, 0);
        press(Key::letter('R'));
        QCOMPARE(project().RowMode, 1);
        QCOMPARE(project().RowModeSkip, 0);
        press(Key::letter('R'), true); // Shift only matters when switching on
        QCOMPARE(project().RowMode, 0);
        QCOMPARE(project().RowModeSkip, 0);
        // Two presses of C and four of R, each drawn once.
        QCOMPARE(m_view.repaints, 6);
    }

    void gongKeys()
    {
        writeFile(QStringLiteral("club.wav"), "RIFF");
        project().GongWavPath = path(QStringLiteral("club.wav"));
        press(Key::letter('G'));
        // Shift asks for the built-in bell even though the project has a gong file of its own.
        press(Key::letter('G'), true);
        QCOMPARE(m_rig->effects.played,
                 (QStringList{path(QStringLiteral("club.wav")), QStringLiteral("bell")}));
    }

    void audioKeys()
    {
        press(Key::letter('P'), false, true);
        QCOMPARE(m_rig->effects.played, QStringList{QStringLiteral("beep")});
        QVERIFY(!m_rig->audio.paused); // nothing plays: only the beep

        m_rig->audio.play(QStringLiteral("song.ogg"), false, false);
        // Tells the application that row 0 is the one playing. Stopping must put this back to -1,
        // or the row would still count as the source of the music.
        m_rig->app.audio.series = 0;
        press(Key::letter('P'), false, true);
        QVERIFY(m_rig->audio.paused);
        press(Key::letter('P'), false, true);
        QVERIFY(!m_rig->audio.paused);
        press(Key::letter('L'), false, true);
        QVERIFY(m_rig->audio.looped);
        press(Key::letter('S'), false, true);
        QVERIFY(m_rig->audio.finished);
        QCOMPARE(m_rig->app.audio.series, -1);
        // The first beep and two more sounds: four presses while the song plays add only two, so
        // not each of them is heard.
        QCOMPARE(m_rig->effects.played.size(), 3);
    }

    // The presenter stops the music with Ctrl+S: automatic next has the next row ready.
    void stoppingTheMusicMovesToTheNextRow()
    {
        writeFile(QStringLiteral("song.wav"), "RIFF");
        project().InterneAudio = 1;
        project().SerieRemoteAutoNext = 1;
        m_rig->setFile(2, path(QStringLiteral("song.wav")));
        project().LastStarted = 2;
        // F5 starts the selected row just as Enter does. The song file was written first, so the
        // row points to a file that exists.
        press(Key::F5);
        QVERIFY(m_rig->series(2).isRunning());
        press(Key::letter('S'), false, true);
        QVERIFY(!m_rig->series(2).isRunning());
        // The key ends the music, but the move to row 3 is left to the watch. It must therefore
        // still be running after the row has stopped.
        QVERIFY(watchTimer()->isActive());
        watchTick();
        QCOMPARE(project().LastStarted, 3);
    }

    void backGoesUpOneLevel()
    {
        enterTwoLevels();
        // Modes switched on at the inner level must not follow the presenter to the level above,
        // so all three are expected back at 0.
        project().CaptureMode = 1;
        project().RowMode = 1;
        project().RowModeSkip = 1;
        press(Key::letter('B'));
        QCOMPARE(project().ProjectPath, path(QStringLiteral("middle.vrl")));
        QCOMPARE(m_rig->app.backStack.size(), 1);
        QCOMPARE(m_view.closes, 0);
        QCOMPARE(project().CaptureMode, 0);
        QCOMPARE(project().RowMode, 0);
        QCOMPARE(project().RowModeSkip, 0);
        // One stop in all, over two levels down and one up.
        QCOMPARE(m_view.clockStops, 1);

        press(Key::letter('B'));
        QCOMPARE(project().ProjectPath, path(QStringLiteral("outer.vrl")));
        QCOMPARE(m_view.closes, 0); // the window stays open on the outermost level
    }

    // A box in front of the audience would hold the evening until someone at the laptop closes
    // it: a nested project with old margins is converted without one while presenting, and is
    // told of as ever when started from the editor with the screen hidden.
    void oldMarginsOfANestedProjectAreConvertedSilentlyWhilePresenting_data()
    {
        QTest::addColumn<bool>("presenting");
        QTest::newRow("presenting") << true;
        QTest::newRow("screen hidden") << false;
    }
    void oldMarginsOfANestedProjectAreConvertedSilentlyWhilePresenting()
    {
        QFETCH(bool, presenting);
        writeFile(QStringLiteral("old.vrl"), "BestandSoort\tVRL\nMarge\t96\n");
        m_rig->setFile(0, path(QStringLiteral("old.vrl")));
        project().InterneVRL = 1;
        // Set before the start, since what matters is whether the audience sees the screen at the
        // moment the nested project is loaded.
        m_view.shown = presenting;
        // Started through the player, not with a key, so the same call serves for the presentation
        // and for a start from the editor.
        m_rig->playback.player.StartSeries(0);
        QCOMPARE(project().ProjectPath, path(QStringLiteral("old.vrl")));
        QCOMPARE(project().Marge, 5); // 96 pixels of 1920
        // The margin is converted in both cases; only the telling differs. 96 of 1920 pixels is 5
        // percent.
        QCOMPARE(m_rig->messages.messages.size(), presenting ? 0 : 1);
    }

    // A show of another program may keep every key: the remote's stop and black keys are taken
    // from it while it runs in front of the audience, end it or turn the projector black, and
    // are given back when it ends.
    void keysTakenFromAShowEndItOrBlankIt()
    {
        // Records which process is watched and with which keys. The test then emits keyPressed
        // itself, as if the key had been taken from the other program.
        struct RecordingGrab : ShowKeyGrab
        {
            bool canGrab() const override { return true; }
            void watchShow(qint64 pid, const QList<int> &virtualKeys,
                           const QList<int> &keysWhileStopped) override
            {
                watched = pid;
                keys = virtualKeys;
                keysOfAStoppedShow = keysWhileStopped;
            }
            void stopWatching() override { ++stops; }
            qint64 watched = 0;
            QList<int> keys;
            QList<int> keysOfAStoppedShow;
            int stops = 0;
        } grab;
        struct RecordingBlanker : ScreenBlanker
        {
            void toggleBlack(int) override { ++toggles; }
            bool isBlack() const override { return false; }
            int toggles = 0;
        } blanker;
        // Both services are in place before the second controller is made, which is then
        // registered instead of the one from init(). They are local to this test, so the playback
        // has to let go of them before it returns.
        m_rig->playback.services.showKeys = &grab;
        m_rig->playback.services.blanker = &blanker;
        PresentationController controller(project(), m_rig->playback, m_view, m_rig->messages);
        m_rig->playback.hosts.presentation = &controller;
        constexpr int kF2 = VirtualKey::F1 + 1;
        // A key chosen by the user for going up a level must be taken from the show as well, not
        // just the fixed ones.
        project().PresenterEigenToetsen[size_t(KeyCommand::CmdLevelUp)] = kF2;

        controller.handleKey(Key::Digit1, 0, false, false);
        QVERIFY(m_rig->series(0).isRunning());
        QCOMPARE(grab.watched, m_rig->series(0).processId);
        for (const int key : {int(Key::letter('B')), int(Key::Escape), kF2, int(Key::Period)})
            QVERIFY2(grab.keys.contains(key), qPrintable(QString::number(key)));
        // A frozen player: X and the next row end it as well.
        for (const int key : {int(Key::letter('X')), int(Key::PageDown)})
            QVERIFY2(grab.keysOfAStoppedShow.contains(key), qPrintable(QString::number(key)));

        // Black is not an end: the projector changes once and the show goes on behind it.
        emit grab.keyPressed(Key::Period);
        QCOMPARE(blanker.toggles, 1);
        QVERIFY(m_rig->series(0).isRunning());
        // Going up a level while a show runs ends that show. The grab is given back only at the
        // next tick of the watch, when the end is noticed.
        emit grab.keyPressed(kF2);
        QVERIFY(!m_rig->series(0).isRunning());
        watchTick();
        QCOMPARE(grab.stops, 1);
        m_rig->playback.services.showKeys = nullptr;
        m_rig->playback.services.blanker = nullptr;
    }

    // A remote's blank button sends B: at the top it must not end the evening. X still does.
    void backAtTheTopKeepsTheEveningOpen()
    {
        // Shift is tried too, so that no variant of the key slips through and closes the window at
        // the top level.
        for (const bool shift : {false, true}) {
            press(Key::letter('B'), shift);
            QCOMPARE(m_view.closes, 0);
            QCOMPARE(project().ProjectPath, QString());
        }
        press(Key::letter('X'));
        QCOMPARE(m_view.closes, 1);
    }

    void periodTurnsTheProjectorBlack()
    {
        struct RecordingBlanker : ScreenBlanker
        {
            void toggleBlack(int monitorId) override { toggledOn.append(monitorId); }
            // Each call turns black on or off, so an odd number of calls means the screen is black
            // now.
            bool isBlack() const override { return toggledOn.size() % 2 == 1; }
            QList<int> toggledOn;
        } blanker;
        m_rig->playback.services.blanker = &blanker;
        project().MonitorID = 1;
        // The black key must work even when the project does not allow the remote to start rows.
        project().SerieRemoteToestaan = 0;
        press(Key::Period);
        QCOMPARE(blanker.toggledOn, QList<int>{1});
        QVERIFY(m_rig->launcher.launched.isEmpty());
        // Let go of the local blanker before it is destroyed; the press after this also checks
        // that the controller copes without one.
        m_rig->playback.services.blanker = nullptr;
        press(Key::Period); // nothing to make black: nothing happens
    }

    // Hiding the menu is for the window of another program; music and pictures have no window
    // there, and the menu's keys must go on working over them.
    void onlyAnotherProgramsShowHidesTheMenu_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("hides");
        QTest::newRow("a document") << QStringLiteral("row.pdf") << true;
        QTest::newRow("music") << QStringLiteral("song.wav") << false;
        QTest::newRow("pictures") << QStringLiteral("a.jpg;b.jpg") << false;
    }
    void onlyAnotherProgramsShowHidesTheMenu()
    {
        QFETCH(QString, file);
        QFETCH(bool, hides);
        writeFile(QStringLiteral("song.wav"), "RIFF");
        project().PresentatieschermVerbergen = 1;
        project().InterneAudio = 1;
        project().InternAfbeeldingen = 1;
        QStringList stored;
        // Each name gets the folder in front before they are joined again, as "a.jpg;b.jpg" is two
        // files and not one path.
        for (const QString &name : file.split(u';'))
            stored.append(path(name));
        m_rig->setFile(0, stored.join(u';'));
        press(Key::Digit1);
        QVERIFY(m_rig->series(0).isRunning());
        // Only the document starts the timer that hides the window. All three rows are running at
        // this point, so the difference comes from the kind of show.
        QCOMPARE(timer("hideTimer")->isActive(), hides);
    }

    void xClosesAtOnceInANestedProject()
    {
        enterTwoLevels();
        // X closes the window from any depth, without first going back through the levels, so the
        // inner project stays the current one.
        press(Key::letter('X'));
        QCOMPARE(m_view.closes, 1);
        QCOMPARE(project().ProjectPath, path(QStringLiteral("inner.vrl")));
    }

    void leavingStopsTheTimersButNotTheShow()
    {
        press(Key::Digit1);
        project().CaptureMode = 1;
        // The capture timer is started by hand, as the show began before capture mode was on.
        // Leaving must stop both timers and show the pointer, while the other program keeps
        // running.
        m_controller->startCaptureTimer(1000);
        m_controller->LeaveLevel(1);
        QVERIFY(!watchTimer()->isActive());
        QVERIFY(!timer("captureTimer")->isActive());
        QVERIFY(m_rig->series(0).isRunning());
        QVERIFY(!m_controller->pointer().isHidden());
    }

    void clicks_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<bool>("handled");
        QTest::addColumn<QStringList>("launched");
        QTest::addColumn<QStringList>("sounds");
        QTest::addColumn<int>("closes");

        // Row 2 has its area from 250 to 300, so this click is exactly on the top edge, which
        // belongs to the row.
        QTest::newRow("row 2") << QPoint(150, 250) << true
                               << QStringList{QStringLiteral("row2.pdf")} << QStringList() << 0;
        // No gong file is set in the project, so the built-in bell is expected.
        QTest::newRow("gong area") << QPoint(960, 1060) << true << QStringList()
                                   << QStringList{QStringLiteral("bell")} << 0;
        QTest::newRow("close area")
            << QPoint(1900, 1060) << true << QStringList() << QStringList() << 1;
        QTest::newRow("nothing there")
            << QPoint(1500, 600) << false << QStringList() << QStringList() << 0;
        // Row 9 has an area from 950 to 1000 and a file, but only rows 0 to 7 are on the screen.
        // The click counts as not handled, as if nothing were there.
        QTest::newRow("a row off the screen")
            << QPoint(150, 950) << false << QStringList() << QStringList() << 0;
    }

    void clicks()
    {
        QFETCH(QPoint, point);
        QFETCH(bool, handled);
        QFETCH(QStringList, launched);
        QFETCH(QStringList, sounds);
        QFETCH(int, closes);

        project().AantalRijen = 10; // rows 0 to 7 on the screen
        // Left, top, right and bottom: row 2 becomes 100, 250, 400, 300. The gaps of 50 between
        // rows belong to none of them.
        for (int row = 0; row < 10; ++row)
            m_view.layout.rowAreas[size_t(row)] = {100, 100 * row + 50, 400, 100 * row + 100};
        m_view.layout.infoArea = {0, 1040, 200, 1080};
        m_view.layout.gongArea = {900, 1040, 1020, 1080};
        m_view.layout.closeArea = {1800, 1040, 1920, 1080};

        QCOMPARE(m_controller->HandleClick(point.x(), point.y()), handled);
        QCOMPARE(launchedRows(), launched);
        QCOMPARE(m_rig->effects.played, sounds);
        QCOMPARE(m_view.closes, closes);
    }

    void closeAreaStopsTheShowsThenGoesBack()
    {
        enterTwoLevels();
        // Row 2 is added to the innermost project, which has only one row from its file, so that a
        // show can run there.
        m_rig->setFile(2, QStringLiteral("/shows/inner2.pdf"));
        press(Key::Digit1 + 2);
        QVERIFY(m_rig->series(2).isRunning());
        project().CaptureMode = 1;
        m_view.layout.closeArea = {1800, 1040, 1920, 1080};

        // The result is false here, unlike at the top level, where the same area closes the window
        // and gives true. In a nested project the click ends the running show and goes back one
        // level.
        QVERIFY(!m_controller->HandleClick(1850, 1050));
        QCOMPARE(m_rig->launcher.terminated.size(), 1);
        QCOMPARE(project().ProjectPath, path(QStringLiteral("middle.vrl")));
        QCOMPARE(project().CaptureMode, 0);
        QCOMPARE(m_view.closes, 0);
    }

    void infoAreaShowsTheInformation()
    {
        m_controller->setDriveSource(QStringLiteral("/home/club/avond.vrl"));
        m_view.layout.infoArea = {0, 1040, 200, 1080};
        QVERIFY(m_controller->HandleClick(10, 1050));
        QCOMPARE(m_rig->messages.messages.size(), 1);
        // The message has its parts separated by an empty line. The first is the about text,
        // checked apart below; this split holds as long as that text has no empty line of its own.
        const QStringList parts = m_rig->messages.messages.first().split(QStringLiteral("\n\n"));
        QCOMPARE(parts.mid(1),
                 (QStringList{VersionDisplayText(), QCoreApplication::applicationFilePath(),
                              QStringLiteral("/home/club/avond.vrl")}));
        QVERIFY(m_rig->messages.messages.first().startsWith(Texts::text(TextId::AboutText)));
    }

    void mouseButtons_data()
    {
        QTest::addColumn<int>("muis");
        QTest::addColumn<bool>("doubleClick");
        QTest::addColumn<bool>("starts");

        QTest::newRow("single click, single click starts") << 0 << false << true;
        // A double click arrives as a press and then a double-click event. With single click as
        // the setting, the press has already started the row, so the second event must not start
        // it again.
        QTest::newRow("single click, double click's second press") << 0 << true << false;
        QTest::newRow("double click starts") << 1 << true << true;
        // The other way round: with double click as the setting, the first press may not start
        // anything.
        QTest::newRow("double click: a single click only focuses") << 1 << false << false;
    }

    void mouseButtons()
    {
        QFETCH(int, muis);
        QFETCH(bool, doubleClick);
        QFETCH(bool, starts);

        project().Muis = muis;
        m_view.layout.rowAreas[3] = {100, 300, 400, 350};
        if (doubleClick)
            m_controller->leftButtonDoubleClicked(200, 320);
        else
            m_controller->leftButtonPressed(200, 320);
        QCOMPARE(m_rig->launcher.launched.size(), starts ? 1 : 0);
        // The handlers may look at the setting but must leave it as it was.
        QCOMPARE(project().Muis, muis);
    }

    void pointerHidesAfterASecondAndTurnsToAHand()
    {
        m_view.layout.rowAreas[1] = {100, 100, 400, 150};
        m_view.layout.rowAreas[2] = {100, 200, 400, 250};
        // A row without a file cannot be started, so the pointer stays an arrow over it, while
        // over row 1 it is a hand.
        m_rig->series(2).file.clear();
        QTimer *pointerTimer = m_controller->findChild<QTimer *>(QStringLiteral("pointerTimer"));
        QVERIFY(pointerTimer);
        QCOMPARE(pointerTimer->interval(), 1000);

        m_controller->mouseMoved(200, 120);
        QCOMPARE(m_view.pointer, PointerLook::Hand);
        QVERIFY(pointerTimer->isActive());
        m_controller->mouseMoved(200, 220); // a row without a file
        QCOMPARE(m_view.pointer, PointerLook::Arrow);

        // Fires the timer by hand, so what is connected to it runs now instead of after a second.
        QVERIFY(QMetaObject::invokeMethod(pointerTimer, "timeout"));
        QCOMPARE(m_view.pointer, PointerLook::Hidden);
        QVERIFY(!pointerTimer->isActive());
        // A move event to the place where the mouse already was must not bring the pointer back.
        // One pixel further, on row 1, it does.
        m_controller->mouseMoved(200, 220); // no movement
        QCOMPARE(m_view.pointer, PointerLook::Hidden);
        m_controller->mouseMoved(201, 120);
        QCOMPARE(m_view.pointer, PointerLook::Hand);

        // While the window is hidden the pointer belongs to what is in front, so the tick must not
        // hide it.
        m_view.shown = false; // a hidden window leaves the pointer alone
        QVERIFY(QMetaObject::invokeMethod(pointerTimer, "timeout"));
        QCOMPARE(m_view.pointer, PointerLook::Hand);
    }

    // Back from a show the pointer is seen over the menu at once, though the mouse rested the
    // whole time; it hides again once the mouse has rested after its next movement.
    void thePointerShowsOverTheMenuWhenAShowEnds_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("pictures in the viewer") << "/fotos/a.jpg;/fotos/b.jpg";
        QTest::newRow("a show of another program") << "/shows/film.pdf";
    }

    void thePointerShowsOverTheMenuWhenAShowEnds()
    {
        QFETCH(QString, file);
        project().InternAfbeeldingen = 1;
        m_rig->setFile(0, file);
        QTimer *pointerTimer = m_controller->findChild<QTimer *>(QStringLiteral("pointerTimer"));
        QVERIFY(pointerTimer);
        // Puts the pointer where no row is and lets it hide, so the show starts with a mouse that
        // has been at rest.
        m_controller->mouseMoved(700, 700);
        QVERIFY(QMetaObject::invokeMethod(pointerTimer, "timeout"));
        QCOMPARE(m_view.pointer, PointerLook::Hidden);

        press(Key::Digit1);
        QVERIFY(m_rig->series(0).isRunning());
        QCOMPARE(m_view.pointer, PointerLook::Hidden);
        // Both are ended, as the row is a set of pictures in one case and another program in the
        // other; the call that does not apply changes nothing the test looks at.
        m_rig->viewer.closePictures();
        m_rig->launcher.endAll();
        watchTick();
        QVERIFY(!m_rig->series(0).isRunning());
        QCOMPARE(m_view.pointer, PointerLook::Arrow);
        // The pointer is back, but the timer waits for the next movement. The last position is
        // forgotten too, so even the same point, 700 by 700, starts it again.
        QVERIFY(!pointerTimer->isActive());

        // Wherever the mouse is reported next counts as a movement.
        m_controller->mouseMoved(700, 700);
        QVERIFY(pointerTimer->isActive());
        QVERIFY(QMetaObject::invokeMethod(pointerTimer, "timeout"));
        QCOMPARE(m_view.pointer, PointerLook::Hidden);
    }

    // Ctrl+E opens the editor over the screen; a failed save there must be a box over the
    // editor, where the user looks, not a note that the editor hides. Once it is closed the
    // audience is the presentation's again.
    void messagesWhileTheEditorIsOpenOverTheScreenAreBoxes()
    {
        RecordingMessageSink boxes;
        PresentingMessageSink messages(boxes);
        // The sink asks the registered presentation whether it holds the audience, and chooses
        // between a note on the screen and a box.
        messages.follow(&m_rig->playback.hosts);
        // Starts as true, so the test also fails when the editor, and with it the callback, never
        // runs.
        bool heldDuringEditor = true;
        m_view.nestedEditor = [&] {
            heldDuringEditor = m_controller->holdsTheAudience();
            messages.showMessage(MessageSink::Kind::Error, QStringLiteral("not saved"));
        };
        press(Key::letter('E'), false, true);
        QVERIFY(!heldDuringEditor);
        QCOMPARE(boxes.messages, QStringList{QStringLiteral("not saved")});
        QVERIFY(m_view.notes.isEmpty());

        // The same call now ends up as a note, and the number of boxes stays at one.
        QVERIFY(m_controller->holdsTheAudience());
        messages.showMessage(MessageSink::Kind::Error, QStringLiteral("a show is missing"));
        QCOMPARE(m_view.notes, QStringList{QStringLiteral("a show is missing")});
        QCOMPARE(boxes.messages.size(), 1);
    }

    void systemCloseRequest_data()
    {
        QTest::addColumn<int>("remoteType");
        QTest::addColumn<bool>("closes");
        QTest::newRow("logitech (volledig)") << 0 << false;
        QTest::newRow("logitech (veilig)") << 1 << false;
        QTest::newRow("kensington") << 2 << false;
        QTest::newRow("maxxter / action") << 3 << true;
    }

    void systemCloseRequest()
    {
        QFETCH(int, remoteType);
        QFETCH(bool, closes);
        // For types 0 to 2 a close request from the system is turned down and must leave
        // everything as it was, row mode included. Type 3 accepts it, closes the window and
        // switches row mode off.
        project().SerieRemoteType = remoteType;
        project().RowMode = 1;
        QCOMPARE(m_controller->closeRequested(), closes);
        QCOMPARE(m_view.closes, closes ? 1 : 0);
        QCOMPARE(project().RowMode, closes ? 0 : 1);
    }

    void windowHidesDuringTheShowAndReturns()
    {
        project().PresentatieschermVerbergen = 1;
        press(Key::Digit1);
        // The window is hidden by a short timer of 50 ms, not by the key press itself, so at this
        // point it is still shown.
        QVERIFY(timer("hideTimer")->isActive());
        QCOMPARE(timer("hideTimer")->interval(), 50);
        tick("onHideTick");
        QVERIFY(!m_view.shown);
        // Remembers that the controller hid the window, not the user. Only then may it be shown
        // again when the show ends.
        QVERIFY(m_controller->hiddenForShow());
        QVERIFY(!timer("hideTimer")->isActive());

        watchTick(); // still running: nothing changes
        QVERIFY(!m_view.shown);
        QVERIFY(watchTimer()->isActive());

        // The clock is moved before the end is noticed, as the duration is measured at that tick:
        // 75 seconds become 01:15.
        m_rig->clock.set(m_rig->clock.now().addSecs(75));
        m_rig->launcher.endAll();
        watchTick();
        QVERIFY(m_view.shown);
        QVERIFY(!m_controller->hiddenForShow());
        QVERIFY(!watchTimer()->isActive());
        QCOMPARE(m_rig->series(0).DurationText, QStringLiteral("01:15 *"));
    }

    // Only the presentation registered for the evening follows the end of its shows.
    void anUnregisteredPresentationLeavesTheEndAlone()
    {
        project().PresentatieschermVerbergen = 1;
        press(Key::Digit1);
        tick("onHideTick");
        // Removed after the window was hidden, so the end of the show reaches nobody and the
        // window stays as it was.
        m_rig->playback.hosts.presentation = nullptr;
        m_rig->launcher.endAll();
        watchTick();
        QVERIFY(!m_view.shown);
        QVERIFY(m_controller->hiddenForShow());
    }

    // The user hid the presentation to work in the preview and starts a show there.
    void aPresentationTheUserHidTakesNoPartInTheShow()
    {
        project().PresentatieschermVerbergen = 1;
        project().CaptureMode = 1;
        m_view.shown = false;
        // Started from outside the presentation. As the window was already hidden, neither the
        // hide timer nor the capture timer may run, and the end must not bring the window up.
        m_rig->playback.player.StartSeries(1);
        QCOMPARE(launchedRows(), QStringList{QStringLiteral("row1.pdf")});
        QVERIFY(!timer("hideTimer")->isActive());
        QVERIFY(!timer("captureTimer")->isActive());

        m_rig->launcher.endAll();
        watchTick();
        QVERIFY(!m_view.shown);
        QCOMPARE(m_view.shows, 0);
    }

    void hideTimerLeavesTheWindowWhenNothingRuns()
    {
        project().PresentatieschermVerbergen = 1;
        m_controller->startHideTimer();
        // By the time the tick comes the show may be gone already. Hiding then would leave an
        // empty screen with no end of a show to bring the window back.
        tick("onHideTick");
        QVERIFY(m_view.shown);
        QVERIFY(!timer("hideTimer")->isActive());
    }

    void rowMode_data()
    {
        QTest::addColumn<bool>("skip");
        QTest::addColumn<QStringList>("launched");
        QTest::addColumn<QStringList>("sounds");

        QTest::newRow("stops at the command with a beep")
            << false << QStringList{QStringLiteral("row0.pdf"), QStringLiteral("row1.pdf")}
            << QStringList{QStringLiteral("beep")};
        QTest::newRow("skipping runs to the last show")
            << true
            << QStringList{QStringLiteral("row0.pdf"), QStringLiteral("row1.pdf"),
                           QStringLiteral("row4.pdf")}
            << QStringList();
    }

    void rowMode()
    {
        QFETCH(bool, skip);
        QFETCH(QStringList, launched);
        QFETCH(QStringList, sounds);

        // What is left: documents in rows 0, 1 and 4, the gong command in row 2 and nothing in row
        // 3. Without skipping the run stops at row 2; with it rows 2 and 3 are passed over.
        for (int row = 5; row < 10; ++row)
            m_rig->series(row).file.clear();
        m_rig->setFile(2, QStringLiteral("@gong"));
        m_rig->series(3).file.clear();
        press(Key::letter('R'), skip);
        press(Key::Digit1);
        // As the timer does: until the watch stops itself.
        for (int show = 0; show < 5 && watchTimer()->isActive(); ++show) {
            // Each round ends the current show and lets the watch start the next one. The limit of
            // 5 rounds keeps a run that never stops from holding up the test.
            m_rig->launcher.endAll();
            watchTick();
        }
        QVERIFY(!watchTimer()->isActive());
        QCOMPARE(launchedRows(), launched);
        QCOMPARE(m_rig->effects.played, sounds);
    }

    void automaticNext_data()
    {
        QTest::addColumn<int>("autoNext");
        QTest::addColumn<bool>("startedWithEnter");
        QTest::addColumn<int>("selected");

        QTest::newRow("moves to the next show") << 1 << true << 3;
        QTest::newRow("switched off") << 0 << true << 1;
        QTest::newRow("no selection shown") << 1 << false << 1;
    }

    void automaticNext()
    {
        QFETCH(int, autoNext);
        QFETCH(bool, startedWithEnter);
        QFETCH(int, selected);

        // Row 2 is emptied so that the next show after row 1 is row 3, which tells a search for a
        // file from simply adding one.
        m_rig->series(2).file.clear();
        project().SerieRemoteAutoNext = autoNext;
        if (startedWithEnter) {
            project().LastStarted = 1;
            press(Key::Enter);
        } else {
            // A digit starts row 1 without showing the selection, and without a visible selection
            // there is nothing to move.
            press(Key::Digit1 + 1);
        }
        m_rig->launcher.endAll();
        watchTick();
        QCOMPARE(project().LastStarted, selected);
        QCOMPARE(m_rig->launcher.launched.size(), 1); // ready for the next Enter, not started
    }

    void captureSeries()
    {
        project().CaptureMode = 1;
        project().CaptureSoort = 1;
        press(Key::Digit1);
        // The first capture comes one second after the start of the show.
        QCOMPARE(timer("captureTimer")->interval(), 1000);
        QList<int> intervals;
        for (int capture = 0; capture < 5; ++capture) {
            tick("onCaptureTick");
            // Read after the tick, so this is the wait for the next capture, and it doubles each
            // time. The elapsed time is the sum of the waits: 1, 1 + 2 = 3, 3 + 4 = 7, then 15 and
            // 31.
            intervals.append(timer("captureTimer")->interval() / 1000);
        }
        QCOMPARE(m_view.capturedAt, (QList<int>{1, 3, 7, 15, 31}));
        QCOMPARE(intervals, (QList<int>{2, 4, 8, 16, 32}));
        QVERIFY(m_rig->series(0).isRunning());
    }

    void singleCapture_data()
    {
        QTest::addColumn<int>("stopAfter");
        QTest::newRow("the show runs on") << 0;
        QTest::newRow("the show ends after the capture") << 1;
    }

    void singleCapture()
    {
        QFETCH(int, stopAfter);
        project().CaptureMode = 1;
        // A single capture: taken after CaptureDelay seconds, so 5 gives 5000 ms, after which the
        // timer stops.
        project().CaptureSoort = 0;
        project().CaptureDelay = 5;
        project().StopNaCapture = stopAfter;
        press(Key::Digit1 + 1);
        QCOMPARE(timer("captureTimer")->interval(), 5000);
        tick("onCaptureTick");
        QCOMPARE(m_view.capturedAt, QList<int>{5});
        QVERIFY(!timer("captureTimer")->isActive());
        // The show itself goes on unless StopNaCapture is set.
        QCOMPARE(m_rig->series(1).isRunning(), stopAfter == 0);
    }

    void captureSwitchedOffTakesNothing()
    {
        project().CaptureMode = 1;
        project().CaptureSoort = 1;
        press(Key::Digit1);
        // Switched off during the show, with a tick possibly still on its way. That tick must look
        // at the mode again before it takes a picture.
        press(Key::letter('C'));
        tick("onCaptureTick");
        QVERIFY(m_view.capturedAt.isEmpty());
    }

    // A capture that gave no file says so in the capture mark at once, but the presenter reads
    // why only when the show is over, once however often it failed.
    void aFailedCaptureIsToldAfterTheShow_data()
    {
        QTest::addColumn<int>("failuresDuringTheShow");
        QTest::addColumn<bool>("failureAfterTheShow");
        QTest::newRow("one during the show") << 1 << false;
        QTest::newRow("three during the show") << 3 << false;
        QTest::newRow("the answer comes after the show") << 0 << true;
    }

    void aFailedCaptureIsToldAfterTheShow()
    {
        QFETCH(int, failuresDuringTheShow);
        QFETCH(bool, failureAfterTheShow);
        project().CaptureMode = 1;
        project().CaptureSoort = 1;
        press(Key::Digit1);
        QVERIFY(m_rig->series(0).isRunning());
        for (int failure = 0; failure < failuresDuringTheShow; ++failure)
            m_controller->captureFailed(QStringLiteral("reason %1").arg(failure));
        // The mark is set at the first failure, while the message list stays empty as long as the
        // show is in front of the audience.
        QCOMPARE(project().CaptureFailed, failuresDuringTheShow > 0 ? 1 : 0);
        QVERIFY(m_rig->messages.messages.isEmpty());

        m_rig->launcher.endAll();
        watchTick();
        QVERIFY(!m_rig->series(0).isRunning());
        // An answer that arrives when no show runs has nothing to wait for, so it is told at once.
        if (failureAfterTheShow) {
            QVERIFY(m_rig->messages.messages.isEmpty());
            m_controller->captureFailed(QStringLiteral("reason late"));
        }
        // Of several failures the first reason is kept, and the later ones do not add messages.
        // The mark stays after the telling.
        QCOMPARE(m_rig->messages.messages,
                 QStringList{failureAfterTheShow ? QStringLiteral("reason late")
                                                 : QStringLiteral("reason 0")});
        QCOMPARE(project().CaptureFailed, 1);

        // The next show with a capture that works: the mark is clear, nothing more is told.
        press(Key::Digit1);
        // A capture that worked clears the mark, and the end of this show must not repeat the old
        // reason.
        m_controller->captureWritten();
        QCOMPARE(project().CaptureFailed, 0);
        m_rig->launcher.endAll();
        watchTick();
        QCOMPARE(m_rig->messages.messages.size(), 1);
    }

    void switchingCaptureModeClearsTheFailure()
    {
        project().CaptureMode = 1;
        m_controller->captureFailed(QStringLiteral("no portal"));
        QCOMPARE(project().CaptureFailed, 1);
        // Off and on again: the failure belonged to the earlier attempt, so the mark may not come
        // back with the mode.
        press(Key::letter('C'));
        press(Key::letter('C'));
        QCOMPARE(project().CaptureMode, 1);
        QCOMPARE(project().CaptureFailed, 0);
    }
};

// Runs on a core application without a display; the window is the recording view, so none is
// needed.
QTEST_GUILESS_MAIN(TestPresentationController)
#include "tst_presentationcontroller.moc"

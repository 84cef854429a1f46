/*
 * Drives the real presentation window over a rig whose launcher, clock and other surroundings are
 * fake, on two simulated screens. Most tests set up the project, make the window, call
 * PlaceOnMonitor, wait until it is exposed and then send keys, clicks or closes. What follows is
 * read from the window, from the fake launcher's lists or from the black cover and note found by
 * name. Timers are fired by hand through the meta-object system, so that the tests need not wait
 * for real time, and the end of a show is noticed when playback.watch.tick() is called.
 */
#include "presentation/cwndpresentatie.h"
#include "presentation/presentationonly.h"
#include "presentation/presentationrenderer.h"
#include "presentation/presentationrig.h"
#include "presentation/screensurface.h"
#include "presentation/tokenclock.h"
#include "presentation/tokenexpander.h"
#include "project/colorref.h"
#include "project/vorlentdataset.h"
#include "support/paintcounter.h"
#include "support/screenconfiguration.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

namespace {

// Finds windows the tests have no pointer to, hidden ones included. Gives null when there is none
// of that name, so callers check the pointer before using it; the widget stays its owner's.
QWidget *topLevelNamed(const QString &name)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == name)
            return widget;
    }
    return nullptr;
}

} // namespace

class TestCWndPresentatie : public QObject
{
    Q_OBJECT

private:
    // Does at once what the clock's timer would do later. The slot is called by name, so renaming
    // it makes this fail when the test runs, not when it compiles. Handling the events afterwards
    // lets a repaint that was asked for take place before the caller counts.
    static void tick(CWndPresentatie &window)
    {
        QVERIFY(QMetaObject::invokeMethod(window.findChild<TokenClock *>(), "onClockTick"));
        QCoreApplication::processEvents();
    }

private slots:
    // The test runs with a laptop screen (primary, 1366x768 at 0,0) and a projector beside it
    // (1920x1080 at 1366,0).
    void coversTheChosenMonitor_data()
    {
        QTest::addColumn<int>("monitorId");
        QTest::addColumn<QRect>("expected");
        // The rectangles repeat the screen configuration named at the end of the file and have to
        // change with it.
        const QRect laptop(0, 0, 1366, 768);
        const QRect projector(1366, 0, 1920, 1080);
        QTest::newRow("primary") << -1 << laptop;
        QTest::newRow("first monitor") << 0 << laptop;
        QTest::newRow("second monitor") << 1 << projector;
        // A project may name a monitor that is not connected now; the window then goes to the
        // primary screen.
        QTest::newRow("a monitor that is not there") << 7 << laptop;
    }

    void coversTheChosenMonitor()
    {
        QFETCH(int, monitorId);
        QFETCH(QRect, expected);
        PresentationRig rig;
        VorlentDataset &project = rig.app.current;
        project.MonitorID = monitorId;
        CWndPresentatie window(project, rig.playback);
        window.PlaceOnMonitor();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        const QRect screen = expected;
        QCOMPARE(window.geometry(), screen);
        QCOMPARE(window.screen()->geometry(), screen);
        // The layout counts from the window's own corner: on the projector the window is at 1366,0
        // while its client area still starts at 0,0.
        QCOMPARE(window.screenLayout().client, (PixelRect{0, 0, screen.width(), screen.height()}));
        QCOMPARE(window.windowFlags() & Qt::FramelessWindowHint, Qt::FramelessWindowHint);
        const QImage shown = window.grab().toImage();
        QCOMPARE(shown.size(), screen.size());
        // A point just inside the top-left corner, where the title's background colour is
        // expected.
        QCOMPARE(shown.pixelColor(2, 2), ColorRef::toQColor(project.Titel_RGB1));
    }

    // The window shows the renderer's frame pixel for pixel, on a scaled desktop too: the suite
    // runs this test once more with QT_SCALE_FACTOR=2.
    void paintsTheRenderersFramePixelForPixel()
    {
        PresentationRig rig;
        VorlentDataset &project = rig.app.current;
        project.Titel = QStringLiteral("Reisavond");
        project.StatusLinks = QStringLiteral("Pauze om tien uur");
        for (int row = 0; row < 4; ++row) {
            rig.series(row).title = QStringLiteral("Noorwegen, deel %1").arg(row + 1);
            rig.setFile(row, QStringLiteral("/shows/%1.pdf").arg(row));
        }
        project.MonitorID = 1;
        CWndPresentatie window(project, rig.playback);
        window.PlaceOnMonitor();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Brought to the format the rendered frame is compared in, since the grabbed pixmap may
        // come with an alpha channel.
        QImage shown = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), QSize(1920, 1080)); // the projector's own pixels
        // On a desktop scaled by 2 the grab carries a ratio of 2; with 1 it is plain pixels, as
        // the reference is.
        shown.setDevicePixelRatio(1.0);

        // The second renderer gets the same clock, program name and screen resolution as the
        // window's, because a difference in any of them could change text or font sizes and with
        // that the pixels.
        PresentationRenderer reference(rig.clock, ExecutableBaseName());
        reference.setDpi(ScreenDpi(window));
        QImage expected;
        reference.renderInto(expected, project, shown.size());
        QCOMPARE(shown, expected);
    }

    // Nothing on the screen depends on the keyboard focus, so taking or losing it paints nothing.
    void theFocusPaintsNothing()
    {
        PresentationRig rig;
        CWndPresentatie window(rig.app.current, rig.playback);
        window.PlaceOnMonitor();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Lets the paints that belong to showing the window pass before the counting starts.
        QCoreApplication::processEvents();
        PaintCounter counter;
        window.installEventFilter(&counter);
        QFocusEvent focusIn(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
        QFocusEvent focusOut(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QCoreApplication::sendEvent(&window, &focusOut);
        QCoreApplication::sendEvent(&window, &focusIn);
        // An update() only queues a paint; handling the events here brings out one that the focus
        // changes might have asked for.
        QCoreApplication::processEvents();
        QCOMPARE(counter.paints, 0);
    }

    void showingAgainOnAnotherMonitorMakesTheFontsAnew()
    {
        PresentationRig rig;
        VorlentDataset &project = rig.app.current;
        project.MonitorID = 0;
        CWndPresentatie window(project, rig.playback);
        PaintCounter counter;
        window.installEventFilter(&counter);
        window.PlaceOnMonitor();
        // The font size is read after a paint, so that it belongs to the laptop's screen and not
        // to a window not yet drawn.
        QTRY_VERIFY(counter.paints > 0);
        const int laptopTitle = window.renderer().fonts().titleFont().pixelSize();

        window.hide();
        project.MonitorID = 1; // as the editor's monitor list does
        // Shown without PlaceOnMonitor, so the window itself has to look up the project's monitor
        // again whenever it is shown.
        window.showFullScreen();
        QCOMPARE(window.screenLayout().client.width(), 1920);
        QCOMPARE(window.screen()->name(), QStringLiteral("projector"));
        QTRY_COMPARE(window.renderer().fonts().titleFont().pixelSize(), 60);
        // Without this the test would also pass if both screens gave 60 pixels and the fonts had
        // stayed as they were.
        QVERIFY(laptopTitle != 60);
    }

    void clockRepaintsOncePerSecondWhileATokenShows()
    {
        PresentationRig rig;
        VorlentDataset &project = rig.app.current;
        project.StatusLinks = QStringLiteral("[T2]");
        FixedClock &clock = rig.clock;
        // Set before the window exists, so the first wake-up is already reckoned from a full
        // second.
        clock.set(QDateTime(QDate(2024, 3, 5), QTime(9, 7, 3)));
        CWndPresentatie window(project, rig.playback);
        window.PlaceOnMonitor();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The clock starts once a paint has met the token in the status text, hence the wait.
        QTRY_VERIFY(window.clockRunning());
        // One wake-up a second, just after it turns.
        const QTimer *clockTimer = window.findChild<QTimer *>(QStringLiteral("clockTimer"));
        QVERIFY(clockTimer->isSingleShot());
        // At 09:07:03.000 the next second is 1000 ms away, and 2 ms are added so that the wake-up
        // falls just after it. Further down, at half past the second, 500 + 2 gives 502.
        QCOMPARE(clockTimer->interval(), 1002);

        PaintCounter counter;
        window.installEventFilter(&counter);
        tick(window); // 09:07:03 differs from the start values 00:00:00
        QTRY_COMPARE(counter.paints, 1);
        tick(window); // the same second: nothing to do
        tick(window);
        QCOMPARE(counter.paints, 1);

        clock.set(QDateTime(QDate(2024, 3, 5), QTime(9, 7, 4, 500)));
        tick(window);
        QTRY_COMPARE(counter.paints, 2);
        QCOMPARE(clockTimer->interval(), 502);

        // Hidden for a show, the clock leaves the window alone.
        project.PresentatieschermVerbergen = 1;
        // The project's hide setting and a file in the first row let key 1 start a show that puts
        // the menu away. The hide tick is called directly in place of waiting for it.
        rig.setFile(0, QStringLiteral("/shows/a.pdf"));
        QTest::keyClick(&window, Qt::Key_1);
        QVERIFY(QMetaObject::invokeMethod(&window.controller(), "onHideTick"));
        QVERIFY(window.controller().hiddenForShow());
        // The count is taken after the window has gone, so that paints from the key press are not
        // blamed on the clock.
        const int paintsBefore = counter.paints;
        clock.set(QDateTime(QDate(2024, 3, 5), QTime(9, 7, 5)));
        tick(window);
        QCOMPARE(counter.paints, paintsBefore);
        // Ending the fake program is not enough: the watch has to look once before the menu comes
        // back.
        rig.launcher.endAll();
        rig.playback.watch.tick();
        QVERIFY(window.isVisible());

        // Without a token the next paint stops the clock.
        project.StatusLinks = QStringLiteral("Vorlent");
        // The text is changed behind the window's back, so a paint is asked for; that paint finds
        // no token left.
        window.update();
        QTRY_VERIFY(!window.clockRunning());
        window.removeEventFilter(&counter);
    }

    // The audience sees black, never the desktop, while the menu is away for another program's
    // show: before its window comes, after it goes, and when its player dies.
    void aBlackCoverLiesUnderThePresentationWhileItIsUp()
    {
        PresentationRig rig;
        VorlentDataset &project = rig.app.current;
        project.MonitorID = 1;
        project.PresentatieschermVerbergen = 1;
        rig.setFile(0, QStringLiteral("/shows/a.pdf"));
        CWndPresentatie window(project, rig.playback);
        window.PlaceOnMonitor();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The cover is a top-level window of its own, so it is looked up by name. It lies on the
        // projector, with the same geometry as the presentation.
        QWidget *cover = topLevelNamed(QStringLiteral("showCover"));
        QVERIFY(cover && cover->isVisible());
        QCOMPARE(cover->geometry(), QRect(1366, 0, 1920, 1080));
        // It must not draw the keyboard away from the menu above it or from the show.
        QVERIFY(cover->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));

        QTest::keyClick(&window, Qt::Key_1);
        QVERIFY(QMetaObject::invokeMethod(&window.controller(), "onHideTick"));
        // The two part ways here: a menu hidden for a show leaves the cover up, whereas the plain
        // hide() at the end takes the cover along.
        QVERIFY(!window.isVisible());
        QVERIFY(cover->isVisible());

        rig.launcher.endAll();
        rig.playback.watch.tick();
        QVERIFY(window.isVisible());
        QVERIFY(cover->isVisible());

        // The editor hides the presentation: the projector is the desktop's again.
        window.hide();
        QVERIFY(!cover->isVisible());
        window.show();
        QVERIFY(cover->isVisible());
    }

    // A compositor may give the cover the keyboard the hidden menu left: the presenter's stop
    // keys must still end the show, and other keys do nothing to it.
    void theStopKeysOnTheCoverEndTheShow_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("ends");
        // Ends tells whether the running show must be terminated and the menu be back after the
        // key.
        QTest::newRow("Escape") << int(Qt::Key_Escape) << true;
        QTest::newRow("B") << int(Qt::Key_B) << true;
        QTest::newRow("Page Down") << int(Qt::Key_PageDown) << false;
        QTest::newRow("a digit") << int(Qt::Key_2) << false;
    }
    void theStopKeysOnTheCoverEndTheShow()
    {
        QFETCH(int, key);
        QFETCH(bool, ends);
        PresentationRig rig;
        VorlentDataset &project = rig.app.current;
        project.MonitorID = 1;
        project.PresentatieschermVerbergen = 1;
        project.SerieRemoteToestaan = 1;
        rig.setFile(0, QStringLiteral("/shows/a.pdf"));
        // Gives key 2 a show it could start. That the launcher still counts one start at the end
        // proves that the digit on the cover did not begin a second.
        rig.setFile(1, QStringLiteral("/shows/b.pdf"));
        CWndPresentatie window(project, rig.playback);
        window.PlaceOnMonitor();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::keyClick(&window, Qt::Key_1);
        QVERIFY(QMetaObject::invokeMethod(&window.controller(), "onHideTick"));
        QWidget *cover = topLevelNamed(QStringLiteral("showCover"));
        QVERIFY(cover && cover->isVisible() && !window.isVisible());

        QTest::keyClick(cover, Qt::Key(key));
        // The stop key terminates the program; it takes a look of the watch to see that it is gone
        // and show the menu again. For the other keys the look must find the show still running.
        rig.playback.watch.tick();
        QCOMPARE(rig.launcher.terminated.size(), ends ? 1 : 0);
        QCOMPARE(window.isVisible(), ends);
        QCOMPARE(rig.launcher.launched.size(), 1);
    }

    // GNOME's compositor at times gives the keyboard to the cover below the menu: the menu takes
    // it back, and what reached the cover meanwhile acts on the menu.
    void theMenuTakesTheKeyboardTheCoverWasGiven()
    {
        PresentationRig rig;
        VorlentDataset &project = rig.app.current;
        project.MonitorID = 1;
        rig.setFile(1, QStringLiteral("/shows/b.pdf"));
        CWndPresentatie window(project, rig.playback);
        window.PlaceOnMonitor();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QWidget *cover = topLevelNamed(QStringLiteral("showCover"));
        QVERIFY(cover && cover->isVisible());

        // With no show running, a key that lands on the cover has the same effect as on the menu:
        // 2 starts the second row.
        QTest::keyClick(cover, Qt::Key_2);
        QCOMPARE(rig.launcher.commandLines(), QStringList{QStringLiteral("/shows/b.pdf")});

        // The compositor hands the keyboard to the cover (offscreen, the cover refuses it, so
        // the hand-over is told as the cover would tell it).
        QWidget elsewhere;
        elsewhere.show();
        elsewhere.activateWindow();
        // Waits until the menu has really lost the keyboard; otherwise the last check could pass
        // without the menu having taken anything back.
        QTRY_VERIFY(!window.isActiveWindow());
        QVERIFY(QMetaObject::invokeMethod(cover, "keyboardTaken"));
        QTRY_VERIFY(window.isActiveWindow());
    }

    // A message while presenting goes to the laptop's monitor and leaves the keyboard alone.
    void aNoteForThePresenterStaysAwayFromTheAudience()
    {
        PresentationRig rig;
        VorlentDataset &project = rig.app.current;
        project.MonitorID = 1;
        CWndPresentatie window(project, rig.playback);
        window.PlaceOnMonitor();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The project presents on the second monitor, so the note must lie wholly within the
        // laptop's 1366 by 768.
        window.controller().showPresenterNote(QStringLiteral("The file is gone."));
        QWidget *note = topLevelNamed(QStringLiteral("presenterNote"));
        QVERIFY(note && note->isVisible());
        QVERIFY(QRect(0, 0, 1366, 768).contains(note->geometry()));
        QVERIFY(note->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
        QVERIFY(note->testAttribute(Qt::WA_ShowWithoutActivating));
        auto *timer = note->findChild<QTimer *>(QStringLiteral("noteTimer"));
        QVERIFY(timer && timer->isActive());
        // Sets off the timeout at once, in place of waiting out the time the note stays up.
        QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
        QVERIFY(!note->isVisible());
    }

    void keysArriveAsTheirVirtualKeys_data()
    {
        QTest::addColumn<int>("remoteType");
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        // The value of LastStarted after the key, a row counted from 0. It moves on a mere
        // selection too, so launched tells whether a show was started.
        QTest::addColumn<int>("selected");
        QTest::addColumn<QStringList>("launched");

        const QStringList none;
        QTest::newRow("page down selects")
            << 0 << int(Qt::Key_PageDown) << Qt::KeyboardModifiers() << 0 << none;
        QTest::newRow("n selects") << 0 << int(Qt::Key_N) << Qt::KeyboardModifiers() << 0 << none;
        // Digits count from 1 and rows from 0: 3 on the keypad starts row 2, as the same digit
        // above the letters would.
        QTest::newRow("keypad 3 starts")
            << 0 << int(Qt::Key_3) << Qt::KeyboardModifiers(Qt::KeypadModifier) << 2
            << QStringList{QStringLiteral("/shows/2.pdf")};
        QTest::newRow("tab starts with maxxter")
            << 3 << int(Qt::Key_Tab) << Qt::KeyboardModifiers() << 1
            << QStringList{QStringLiteral("/shows/1.pdf")};
        // Alt+Tab switches windows on most desktops. With the modifier the same key leaves the
        // selection on row 1 and starts nothing.
        QTest::newRow("alt belongs to the desktop")
            << 3 << int(Qt::Key_Tab) << Qt::KeyboardModifiers(Qt::AltModifier) << 1 << none;
    }

    void keysArriveAsTheirVirtualKeys()
    {
        QFETCH(int, remoteType);
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, selected);
        QFETCH(QStringList, launched);

        PresentationRig rig;
        for (int row = 0; row < 3; ++row)
            rig.setFile(row, QStringLiteral("/shows/%1.pdf").arg(row));
        rig.app.current.SerieRemoteType = remoteType;
        // Tab starts the row that is selected, so this remote type needs a selection beforehand;
        // the second row is taken, to tell it from a default of the first.
        if (remoteType == 3)
            rig.app.current.LastStarted = 1;
        CWndPresentatie window(rig.app.current, rig.playback);
        window.PlaceOnMonitor();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::keyClick(&window, Qt::Key(key), modifiers);
        QCOMPARE(rig.app.current.LastStarted, selected);
        QCOMPARE(rig.launcher.launched, launched);
    }

    // Whether a request to close the window is honoured depends on the remote type in the project:
    // 0 refuses it and 3 accepts it.
    void closeRequests_data()
    {
        QTest::addColumn<int>("remoteType");
        QTest::addColumn<bool>("closes");
        QTest::newRow("logitech") << 0 << false;
        QTest::newRow("maxxter / action") << 3 << true;
    }

    void closeRequests()
    {
        QFETCH(int, remoteType);
        QFETCH(bool, closes);
        PresentationRig rig;
        rig.app.current.SerieRemoteType = remoteType;
        CWndPresentatie window(rig.app.current, rig.playback);
        QSignalSpy closed(&window, &CWndPresentatie::presentationClosed);
        window.PlaceOnMonitor();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // close() returns false when the window refuses the event. A refused close must leave the
        // window up and send no signal, or the listener would take the presentation for ended.
        QCOMPARE(window.close(), closes);
        QCOMPARE(closed.count(), closes ? 1 : 0);
        QCOMPARE(window.isVisible(), !closes);
    }

    void xEndsThePresentation()
    {
        // The rig stands outside the inner block, so playback outlives the window and can be asked
        // afterwards whether it still points to the window's controller.
        PresentationRig rig;
        {
            CWndPresentatie window(rig.app.current, rig.playback);
            QSignalSpy closed(&window, &CWndPresentatie::presentationClosed);
            window.PlaceOnMonitor();
            QCOMPARE(rig.playback.hosts.presentation, &window.controller());
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QTest::keyClick(&window, Qt::Key_X);
            QCOMPARE(closed.count(), 1);
            QVERIFY(!window.isVisible());
        }
        // The window has been destroyed by now; a host left behind would be a dangling pointer for
        // the next show.
        QCOMPARE(rig.playback.hosts.presentation, nullptr);
    }

    // One window object goes through two presentations. showAgain is told apart by what came
    // before: after a close it does nothing, after a hide during a presentation it brings the
    // window back.
    void aWindowPresentedAgainShowsAndClosesAgain()
    {
        PresentationRig rig;
        CWndPresentatie window(rig.app.current, rig.playback);
        QSignalSpy closed(&window, &CWndPresentatie::presentationClosed);
        window.PlaceOnMonitor();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::keyClick(&window, Qt::Key_X);
        QCOMPARE(closed.count(), 1);
        window.controller().showAgain(); // a show that ends after the close brings nothing back
        QVERIFY(!window.isVisible());

        window.PlaceOnMonitor(); // presented again, as the editor will
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // A plain hide is not a close: the presentation is still on, so no signal is expected and
        // the count goes from 1 to 2 with the second X.
        window.hide(); // hidden while a show runs
        window.controller().showAgain();
        QVERIFY(window.isVisible());
        QTest::keyClick(&window, Qt::Key_X);
        QCOMPARE(closed.count(), 2);
        QVERIFY(!window.isVisible());
    }

    void clicksStartRowsOnce_data()
    {
        // The project's mouse setting: with 0 a single click starts a row, with 1 a double click
        // does.
        QTest::addColumn<int>("muis");
        QTest::addColumn<bool>("doubleClick");
        QTest::addColumn<int>("starts");
        QTest::newRow("single click") << 0 << false << 1;
        // The second press of the double click must not start the show a second time.
        QTest::newRow("double click when a single click starts") << 0 << true << 1;
        QTest::newRow("single click when a double click starts") << 1 << false << 0;
        QTest::newRow("double click") << 1 << true << 1;
    }

    void clicksStartRowsOnce()
    {
        QFETCH(int, muis);
        QFETCH(bool, doubleClick);
        QFETCH(int, starts);
        PresentationRig rig;
        rig.setFile(0, QStringLiteral("/shows/0.pdf"));
        rig.app.current.Muis = muis;
        CWndPresentatie window(rig.app.current, rig.playback);
        window.PlaceOnMonitor();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Until the first paint the row areas are empty, and the centre of an empty one would be a
        // point beside the row.
        QTRY_VERIFY(!window.screenLayout().rowAreas[0].isEmpty()); // written by the paint
        const QPoint row = window.screenLayout().rowAreas[0].toQRect().center();
        if (doubleClick) {
            // As a double click arrives: press, release, double click, release.
            QTest::mouseClick(&window, Qt::LeftButton, {}, row);
            QTest::mouseDClick(&window, Qt::LeftButton, {}, row);
        } else {
            QTest::mouseClick(&window, Qt::LeftButton, {}, row);
        }
        QCOMPARE(rig.launcher.launched.size(), starts);
    }

    void pointerDisappearsWhenTheMouseRests()
    {
        PresentationRig rig;
        rig.setFile(0, QStringLiteral("/shows/0.pdf"));
        CWndPresentatie window(rig.app.current, rig.playback);
        window.PlaceOnMonitor();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(!window.screenLayout().rowAreas[0].isEmpty());
        const QPoint row = window.screenLayout().rowAreas[0].toQRect().center();
        // Made and sent by hand, so that the test does not depend on where the real pointer is. It
        // carries no pressed button, as a plain move.
        QMouseEvent move(QEvent::MouseMove, row, window.mapToGlobal(row), Qt::NoButton, {}, {});
        QCoreApplication::sendEvent(&window, &move);
        // Over a row that can be started the pointer is a hand. Moving also starts the rest timer,
        // whose timeout then hides the pointer.
        QCOMPARE(window.cursor().shape(), Qt::PointingHandCursor);
        auto *pointerTimer = window.findChild<QTimer *>(QStringLiteral("pointerTimer"));
        QVERIFY(pointerTimer && pointerTimer->isActive());
        QVERIFY(QMetaObject::invokeMethod(pointerTimer, "timeout"));
        QCOMPARE(window.cursor().shape(), Qt::BlankCursor);
    }

    void presentationOnlyRunsUntilTheScreenCloses()
    {
        PresentationRig rig;
        bool shownWhileRunning = false;
        // RunPresentationOnly returns when the presentation is over, so the checks that need a
        // live window are queued beforehand and run once its event loop turns. The captured
        // references stay valid, since this function is still waiting in that call.
        QTimer::singleShot(0, [&rig, &shownWhileRunning] {
            auto *host = rig.playback.hosts.presentation;
            CWndPresentatie *window = nullptr;
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                auto *candidate = qobject_cast<CWndPresentatie *>(widget);
                // The window is made inside RunPresentationOnly. It is recognised by its
                // controller being the host that playback knows, which rules out other windows of
                // the same class.
                if (candidate && host == &candidate->controller())
                    window = candidate;
            }
            shownWhileRunning = window && window->isVisible();
            if (window)
                QTest::keyClick(window, Qt::Key_X);
        });
        // Should X not end the run, this does, so that the test fails instead of hanging.
        bool timedOut = false;
        // A local timer, so it is gone when the test returns and cannot end the event loop of a
        // later one.
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [&timedOut] {
            timedOut = true;
            QCoreApplication::exit(1);
        });
        guard.start(10000);
        RunPresentationOnly(rig.app, rig.playback, QStringLiteral("/club/avond.vrl"));
        QVERIFY(!timedOut);
        QVERIFY(shownWhileRunning);
        // The window and its registration must both be gone once the run is over.
        QCOMPARE(rig.playback.hosts.presentation, nullptr);
    }
};

// The main function that sets up the simulated screens; monitor numbers, the name "projector" and
// the sizes used above come from this configuration.
VORLENT_TEST_MAIN_WITH_SCREENS(TestCWndPresentatie, "laptop-and-projector.json")
#include "tst_cwndpresentatie.moc"

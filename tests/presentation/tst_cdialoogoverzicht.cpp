/*
 * Drives the preview window CDialoogOverzicht as a user would, with keys, clicks and drags, and
 * reads the outcome from the project, the fake launcher and the recorded messages and sounds. Each
 * test builds its own rig, so no project state passes from one to the next. The window is opened
 * and painted first, because the tests take their click points from the screen layout of the
 * painted frame. LastStarted in the shared project serves as the selected row: tests set it before
 * the window opens and read it back after a key or a timer tick.
 */
#include "presentation/cdialoogoverzicht.h"
#include "presentation/cwndpresentatie.h"
#include "presentation/presentationrig.h"
#include "project/colorref.h"
#include "project/vorlentdataset.h"
#include "support/screenconfiguration.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// The laptop of the screen fixture is the primary monitor.
const QRect kLaptop(0, 0, 1366, 768);

QPoint centreOf(const PixelRect &area)
{
    return QPoint((area.left + area.right) / 2, (area.top + area.bottom) / 2);
}

// Delivers an event straight to the widget with the held buttons spelled out, which a drag needs:
// its move has no button of its own but does have the left one down. The global position is worked
// out from where the window stands at the moment of the call.
void sendMouse(QWidget &widget, QEvent::Type type, const QPoint &local, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(local), QPointF(widget.mapToGlobal(local)), button, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

} // namespace

class TestCDialoogOverzicht : public QObject
{
    Q_OBJECT

private:
    // A project of five series: rows 0, 1, 3 and 4 with a title and a file; row 2 with a title
    // only.
    static void fillFiveSeries(PresentationRig &rig)
    {
        for (int row = 0; row < 5; ++row) {
            if (row == 2)
                rig.series(row).title = QStringLiteral("Pause");
            else
                rig.setFile(row, QStringLiteral("/shows/%1.pdf").arg(row));
        }
    }

    // Waits until the window is on the screen and then paints it through grab(), so that a test
    // can read screenLayout() and click in it afterwards. The grabbed size is compared to make
    // sure that the whole window was painted.
    static void openAndPaint(CDialoogOverzicht &preview)
    {
        preview.open();
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        QCOMPARE(preview.grab().size(), preview.size());
    }

private slots:
    void opensAtTheCornerOfThePrimaryMonitor_data()
    {
        QTest::addColumn<int>("divisor");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("half") << 2 << QRect(0, 0, 683, 384);
        // The division drops the fraction: 1366 / 3 = 455.3 gives 455, and 768 / 3 = 256.
        QTest::newRow("a third") << 3 << QRect(0, 0, 455, 256);
    }

    void opensAtTheCornerOfThePrimaryMonitor()
    {
        QFETCH(int, divisor);
        QFETCH(QRect, expected);
        PresentationRig rig;
        VorlentDataset &project = rig.app.current;
        project.NoemerPreviewVenster = divisor;
        project.MonitorID = 1; // the projector: the preview stays beside the editor all the same
        // The preview is declared after the rig, here and in the other tests, so it is destroyed
        // before the project and playback it was given.
        CDialoogOverzicht preview(project, rig.playback, {});
        openAndPaint(preview);
        QCOMPARE(preview.geometry(), expected);
        QCOMPARE(preview.screen()->geometry(), kLaptop);
        QCOMPARE(preview.windowFlags() & Qt::FramelessWindowHint, Qt::FramelessWindowHint);
        QCOMPARE(preview.screenLayout().client,
                 (PixelRect{0, 0, expected.width(), expected.height()}));
    }

    // Pixel probes: the preview shows what the shared renderer paints at its size, picture and
    // layer included, and keeps its click areas apart from the presentation window's.
    void showsTheRenderersFrameWithItsOwnClickAreas()
    {
        PresentationRig rig;
        VorlentDataset &project = rig.app.current;
        fillFiveSeries(rig);
        QTemporaryDir folder;
        QImage picture(QSize(160, 90), QImage::Format_RGB32);
        picture.fill(QColor(40, 160, 90));
        const QString picturePath = folder.filePath(QStringLiteral("achtergrond.png"));
        QVERIFY(picture.save(picturePath));
        project.Achtergrond = picturePath;
        project.AchtergrondAfbeeldingDonker = 1;
        project.Titel = QStringLiteral("Reisavond");
        project.MonitorID = 1;

        CWndPresentatie presentation(project, rig.playback);
        presentation.PlaceOnMonitor();
        QVERIFY(QTest::qWaitForWindowExposed(&presentation));
        presentation.repaint();
        // A copy, taken while only the presentation window has been painted. The last check of
        // this test compares it with that window's layout after the preview has painted, to show
        // that the two do not share click areas.
        const ScreenLayout presentationLayout = presentation.screenLayout();
        presentation.hide();

        CDialoogOverzicht preview(project, rig.playback, {});
        openAndPaint(preview);
        // The reference uses the rig's fixed clock and the preview rules, so it has to come out
        // the same as the window, down to the texts that depend on the time.
        PresentationRenderer reference(rig.clock, ExecutableBaseName());
        reference.setRules(ScreenRules::preview());
        QImage expected;
        const ScreenLayout referenceLayout =
            reference.renderInto(expected, project, preview.size());
        QCOMPARE(preview.screenLayout().rowAreas, referenceLayout.rowAreas);
        QCOMPARE(preview.screenLayout().closeArea, referenceLayout.closeArea);
        const QImage frame = preview.grab().toImage();
        // Steps of 17 and 13 over 683 by 384 pixels give 41 * 30 = 1230 probes. Counting them
        // keeps the test from passing on an empty or much smaller frame, where the loops would
        // compare little or nothing.
        int probes = 0;
        for (int y = 0; y < frame.height(); y += 13) {
            for (int x = 0; x < frame.width(); x += 17, ++probes)
                QCOMPARE(frame.pixelColor(x, y), expected.pixelColor(x, y));
        }
        QVERIFY(probes > 1000);
        // The layer lies over the picture at the preview's own size: darker than the picture.
        const QColor middle = frame.pixelColor(frame.width() / 2, frame.height() / 2 + 30);
        // The picture's green is 160. A lower value shows that the dark layer is there, and a
        // value above 0 that the picture still shines through.
        QVERIFY(middle.green() < 160 && middle.green() > 0);
        // The first row ends within the preview's 683 columns, so its area is in the coordinates
        // of the small window and not of the full screen.
        QVERIFY(preview.screenLayout().rowAreas[0].right < 683);
        QCOMPARE(presentation.screenLayout().rowAreas, presentationLayout.rowAreas);
    }

    // Only the clock and automatic next: the editor watches what the preview starts.
    void hasNoWatchHideOrCaptureTimers()
    {
        PresentationRig rig;
        CDialoogOverzicht preview(rig.app.current, rig.playback, {});
        QStringList names;
        for (const QTimer *timer : preview.findChildren<QTimer *>())
            names.append(timer->objectName());
        // Sorted, so the comparison does not depend on the order in which the timers were created.
        // A timer without a name would add an empty entry and fail the test as well.
        names.sort();
        QCOMPARE(names,
                 (QStringList{QStringLiteral("autoNextTimer"), QStringLiteral("clockTimer")}));
    }

    // Each row starts with row 1 selected. The column selected is the row expected after the key,
    // launched the files started by it, and closed whether the window announced its end.
    void keys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<int>("remoteAllowed");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QStringList>("launched");
        QTest::addColumn<bool>("closed");

        const QStringList none;
        const Qt::KeyboardModifiers plain;
        const QStringList first{QStringLiteral("/shows/1.pdf")};
        QTest::newRow("down stops at a title without file")
            << int(Qt::Key_Down) << plain << 1 << 2 << none << false;
        QTest::newRow("ctrl+n moves down")
            << int(Qt::Key_N) << Qt::KeyboardModifiers(Qt::ControlModifier) << 1 << 2 << none
            << false;
        QTest::newRow("ctrl+p moves up")
            << int(Qt::Key_P) << Qt::KeyboardModifiers(Qt::ControlModifier) << 1 << 0 << none
            << false;
        QTest::newRow("2 starts the second row")
            << int(Qt::Key_2) << plain << 1 << 1 << first << false;
        QTest::newRow("enter starts the selected row")
            << int(Qt::Key_Return) << plain << 1 << 1 << first << false;
        // Row 8 does have a file, but keys() shows only 7 rows, so its key must not start what
        // cannot be seen.
        QTest::newRow("9 starts nothing off the screen")
            << int(Qt::Key_9) << plain << 1 << 1 << none << false;
        QTest::newRow("b ends the preview") << int(Qt::Key_B) << plain << 1 << 1 << none << true;
        QTest::newRow("x does nothing") << int(Qt::Key_X) << plain << 1 << 1 << none << false;
        // The column after the modifiers sets SerieRemoteToestaan; with 0 the same Enter that
        // starts a show two rows up is ignored.
        QTest::newRow("presenter off: enter does nothing")
            << int(Qt::Key_Return) << plain << 0 << 1 << none << false;
        QTest::newRow("alt belongs to the desktop")
            << int(Qt::Key_2) << Qt::KeyboardModifiers(Qt::AltModifier) << 1 << 1 << none << false;
    }

    void keys()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, remoteAllowed);
        QFETCH(int, selected);
        QFETCH(QStringList, launched);
        QFETCH(bool, closed);

        PresentationRig rig;
        fillFiveSeries(rig);
        VorlentDataset &project = rig.app.current;
        project.AantalRijen = 7;
        rig.setFile(8, QStringLiteral("/shows/8.pdf")); // left from a longer evening
        project.SerieRemoteToestaan = remoteAllowed;
        project.LastStarted = 1;
        CDialoogOverzicht preview(project, rig.playback, {});
        QSignalSpy closedSpy(&preview, &CDialoogOverzicht::previewClosed);
        openAndPaint(preview);
        // Goes directly to the preview, whichever window has the focus.
        QTest::keyClick(&preview, Qt::Key(key), modifiers);
        QCOMPARE(project.LastStarted, selected);
        QCOMPARE(rig.launcher.launched, launched);
        QCOMPARE(closedSpy.count(), closed ? 1 : 0);
    }

    void enterSelectsTheNextTitledRowHalfASecondLater_data()
    {
        QTest::addColumn<int>("autoNext");
        QTest::newRow("automatic next") << 1;
        QTest::newRow("without") << 0;
    }

    void enterSelectsTheNextTitledRowHalfASecondLater()
    {
        QFETCH(int, autoNext);
        PresentationRig rig;
        fillFiveSeries(rig);
        VorlentDataset &project = rig.app.current;
        project.SerieRemoteAutoNext = autoNext;
        project.LastStarted = 1;
        CDialoogOverzicht preview(project, rig.playback, {});
        openAndPaint(preview);
        QTest::keyClick(&preview, Qt::Key_Return);
        QCOMPARE(rig.launcher.launched, (QStringList{QStringLiteral("/shows/1.pdf")}));
        auto *timer = preview.findChild<QTimer *>(QStringLiteral("autoNextTimer"));
        QVERIFY(timer);
        // Enter itself leaves the selection where it was and only arms the timer; without the
        // setting nothing is armed, and there is nothing more to check.
        QCOMPARE(timer->isActive(), autoNext == 1);
        if (!autoNext)
            return;
        QCOMPARE(timer->interval(), 500);
        QCOMPARE(project.LastStarted, 1);
        // Calls the timer's slot by name instead of waiting half a second, so the slot has to keep
        // this name and stay known to Qt's meta-object system.
        QVERIFY(QMetaObject::invokeMethod(&preview, "onAutoNextTick"));
        QCOMPARE(project.LastStarted, 2); // a title without file counts here
        // The timer must stop after one tick, or the selection would go on moving down every half
        // second. The tick only selects: the launcher still has its single entry.
        QVERIFY(!timer->isActive());
        QCOMPARE(rig.launcher.launched.size(), 1);
    }

    void clicks_data()
    {
        QTest::addColumn<int>("muis");
        QTest::addColumn<bool>("doubleClick");
        QTest::addColumn<bool>("starts");
        QTest::newRow("single click starts") << 0 << false << true;
        QTest::newRow("double-click setting: a single click does not") << 1 << false << false;
        // Muis 1 asks for a double click, Muis 0 takes a single one.
        QTest::newRow("double-click setting: a double click starts") << 1 << true << true;
    }

    void clicks()
    {
        QFETCH(int, muis);
        QFETCH(bool, doubleClick);
        QFETCH(bool, starts);
        PresentationRig rig;
        fillFiveSeries(rig);
        rig.app.current.Muis = muis;
        CDialoogOverzicht preview(rig.app.current, rig.playback, {});
        openAndPaint(preview);
        const QPoint row = centreOf(preview.screenLayout().rowAreas[3]);
        if (doubleClick)
            QTest::mouseDClick(&preview, Qt::LeftButton, {}, row);
        else
            QTest::mouseClick(&preview, Qt::LeftButton, {}, row);
        // The whole list is compared, so a double click has to start the show exactly once,
        // although it consists of two presses.
        QCOMPARE(rig.launcher.launched,
                 starts ? QStringList{QStringLiteral("/shows/3.pdf")} : QStringList());
    }

    void statusTextsCloseInformAndSoundTheGong()
    {
        PresentationRig rig;
        VorlentDataset &project = rig.app.current;
        project.ProjectPath = QStringLiteral("/evenings/reis.vrl");
        project.Presentatiedatum = 1;
        // The message sink is the optional last argument; the tests that expect no message leave
        // it out.
        CDialoogOverzicht preview(project, rig.playback, {}, &rig.messages);
        QSignalSpy closed(&preview, &CDialoogOverzicht::previewClosed);
        openAndPaint(preview);
        const ScreenLayout &layout = preview.screenLayout();

        QTest::mouseClick(&preview, Qt::LeftButton, {}, centreOf(layout.infoArea));
        QCOMPARE(rig.messages.messages.size(), 1);
        // Only the end of the text is checked, so the words before the project path may change
        // without breaking the test.
        QVERIFY(rig.messages.messages.first().endsWith(project.ProjectPath));
        QTest::mouseClick(&preview, Qt::LeftButton, {}, centreOf(layout.gongArea));
        QCOMPARE(rig.effects.played.size(), 1);
        // The close area comes last, since the clicks before it need the preview still open.
        // Closing is announced by the signal previewClosed, as it is for the B key.
        QTest::mouseClick(&preview, Qt::LeftButton, {}, centreOf(layout.closeArea));
        QCOMPARE(closed.count(), 1);
        QCOMPARE(rig.launcher.launched, QStringList());
    }

    void pointerIsAHandOverWhatStarts()
    {
        PresentationRig rig;
        fillFiveSeries(rig);
        CDialoogOverzicht preview(rig.app.current, rig.playback, {});
        openAndPaint(preview);
        const ScreenLayout &layout = preview.screenLayout();
        QTest::mouseMove(&preview, centreOf(layout.rowAreas[0]));
        QCOMPARE(preview.cursor().shape(), Qt::PointingHandCursor);
        // Comes between two places that give a hand, so it also shows that the cursor returns to
        // an arrow after leaving a row that starts something.
        QTest::mouseMove(&preview, centreOf(layout.rowAreas[2])); // a title without file
        QCOMPARE(preview.cursor().shape(), Qt::ArrowCursor);
        QTest::mouseMove(&preview, centreOf(layout.closeArea));
        QCOMPARE(preview.cursor().shape(), Qt::PointingHandCursor);
    }

    // Grabbed anywhere but on what a click starts, the window moves with the mouse; the place
    // survives hiding, and the stored place opens the next preview there.
    void dragMovesTheWindowAndThePlaceIsKept()
    {
        PresentationRig rig;
        CDialoogOverzicht preview(rig.app.current, rig.playback, {});
        openAndPaint(preview);
        // The project has no series here, so the middle of the window holds no row with a show to
        // start, and a press there begins a drag.
        const QPoint grab(300, preview.height() / 2);
        sendMouse(preview, QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
        QCOMPARE(preview.cursor().shape(), Qt::SizeAllCursor);
        sendMouse(preview, QEvent::MouseMove, grab + QPoint(120, 70), Qt::NoButton, Qt::LeftButton);
        // The window has already moved by (120, 70), so the same local point now lies that much
        // further on the screen. The release must not shift the window a second time, which the
        // geometry below confirms.
        sendMouse(preview, QEvent::MouseButtonRelease, grab + QPoint(120, 70), Qt::LeftButton,
                  Qt::NoButton);
        const QRect moved(120, 70, 683, 384);
        QCOMPARE(preview.geometry(), moved);

        preview.hide();
        // A hidden preview gives no placement to store, so whoever wants to keep the place has to
        // ask while the window is visible. The window itself does remember it, as opening it again
        // shows.
        QVERIFY(preview.placementToStore().isEmpty());
        preview.open();
        QCOMPARE(preview.geometry(), moved);
        const QByteArray stored = preview.placementToStore();
        QVERIFY(!stored.isEmpty());

        CDialoogOverzicht next(rig.app.current, rig.playback, stored);
        next.open();
        QCOMPARE(next.geometry(), moved);
        // Bytes that do not hold a stored placement are ignored, and the preview opens in its
        // usual corner at its usual size.
        CDialoogOverzicht broken(rig.app.current, rig.playback, QByteArray("no geometry"));
        broken.open();
        QCOMPARE(broken.geometry(), QRect(0, 0, 683, 384));
    }

    void theWindowManagerCannotCloseIt()
    {
        PresentationRig rig;
        CDialoogOverzicht preview(rig.app.current, rig.playback, {});
        openAndPaint(preview);
        // QWidget::close() returns false when the window refuses the close event, and the window
        // then stays on the screen.
        QVERIFY(!preview.close());
        QVERIFY(preview.isVisible());
    }

    void clockRunsWhileATokenShowsAndTheWindowIsVisible()
    {
        PresentationRig rig;
        VorlentDataset &project = rig.app.current;
        // The clock depends on the status text: it runs for a text with a token like this one.
        project.StatusLinks = QStringLiteral("[T2]");
        CDialoogOverzicht preview(project, rig.playback, {});
        openAndPaint(preview);
        // The start is waited for while events are handled, but hide() has to stop the clock at
        // once, so the second check does not wait.
        QTRY_VERIFY(preview.clockRunning());
        preview.hide();
        QVERIFY(!preview.clockRunning());
    }
};

// Runs the tests on the screens described in the JSON fixture, where the laptop of 1366 by 768 is
// the primary one and monitor 1 is the projector.
VORLENT_TEST_MAIN_WITH_SCREENS(TestCDialoogOverzicht, "laptop-and-projector.json")
#include "tst_cdialoogoverzicht.moc"

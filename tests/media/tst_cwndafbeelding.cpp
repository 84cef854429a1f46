/*
 * Drives a full-screen picture viewer with real key, mouse and close events and checks the outcome
 * by its state, its frame cache and pixels read from a grab of the window. The images come from a
 * temporary folder filled once before the tests, and the viewers are built on one shared project
 * record, so a test that changes that record must put it back. Frames arrive through the event
 * loop: a check straight after a key sees what was ready beforehand, and a check that needs a new
 * frame has to wait first. Tests about a running series start from a helper that returns once the
 * first frame is up; tests about the time before that build the viewer themselves.
 */
#include "media/cwndafbeelding.h"
#include "project/colorref.h"
#include "project/vorlentdataset.h"
#include "support/wallclocklimit.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Calls a function for every event of the object it watches.
class FunctionEventFilter : public QObject
{
public:
    explicit FunctionEventFilter(std::function<void(QEvent *)> seen) : m_seen(std::move(seen)) {}

protected:
    // Runs before the watched object handles the event, so a test can read the state at exactly
    // that moment. Returning false passes the event on: the filter only watches. The tests declare
    // the filter after the object it watches, so it is destroyed first and its captured references
    // stay valid.
    bool eventFilter(QObject *, QEvent *event) override
    {
        m_seen(event);
        return false;
    }

private:
    std::function<void(QEvent *)> m_seen;
};

constexpr int kBackground = 0x204060; // RGB1: red 0x60, green 0x40, blue 0x20
const QColor kCross(150, 0, 0);

// Allows a difference of 2 in each channel, since JPEG is lossy: magenta (255, 0, 255) still
// matches (253, 1, 254), but not (252, 0, 255). Solid BMP pictures keep their exact colour and are
// compared with QCOMPARE instead.
bool near(const QColor &a, const QColor &b)
{
    return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2 &&
           std::abs(a.blue() - b.blue()) <= 2;
}

} // namespace

// QtTest runs the private slots as tests. A slot ending in _data fills the table for the slot of
// the same name, which then runs once for each row; initTestCase runs once before them all.
class TestCWndAfbeelding : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_folder;
    // Used by the viewers of all the tests. A value changed for one test must be set back before
    // anything in that test can fail and return.
    VorlentDataset m_project;

    QString picture(const QString &name) const { return m_folder.filePath(name); }

    // QVERIFY leaves only the function it stands in: a failed save is recorded as a failure, but
    // the caller goes on with its next line.
    void writePicture(const QString &name, QSize size, const QColor &colour)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        QVERIFY(image.save(picture(name)));
    }

    // Shows a list and waits until its first picture is on screen.
    std::unique_ptr<CWndAfbeelding> viewerShowing(const QStringList &names,
                                                  const QString &arguments = QString())
    {
        auto viewer = std::make_unique<CWndAfbeelding>(m_project);
        QStringList paths;
        // An empty name is passed on as an empty path. Through picture() it would become the path
        // of the folder itself, which is another case.
        for (const QString &name : names)
            paths.append(name.isEmpty() ? QString() : picture(name));
        viewer->showPictureList(paths, arguments);
        // The window appears with its first picture, not before.
        if (!QTest::qWaitFor([&] { return viewer->isVisible(); }))
            return {};
        // Visible is only the widget's own state; the window system must also have exposed the
        // window before grabs and input are of use.
        if (!QTest::qWaitForWindowExposed(viewer.get()))
            return {};
        if (!QTest::qWaitFor([&] { return viewer->showsCurrentPicture(); }))
            return {};
        // A wait that timed out gives a null pointer instead, so callers check the result with
        // QVERIFY before they use it.
        return viewer;
    }

    // Draws the widget into an image and reads one point. Widget and image coordinates agree at a
    // device pixel ratio of 1; at 2 the widget's centre would land a quarter of the way into the
    // image.
    static QColor pixel(CWndAfbeelding &viewer, QPoint at)
    {
        return viewer.grab().toImage().pixelColor(at);
    }

    static QPoint centre(const QWidget &widget) { return widget.rect().center(); }

    // The events a real double click brings: the second press arrives as a double click.
    static void doubleClick(QWidget &widget)
    {
        const QPoint at = centre(widget);
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                        QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
            // The button that caused the event is the left one in all four events, but the set of
            // buttons held down is empty on a release. sendEvent delivers before it returns, so
            // the event may live on the stack.
            const bool down = type != QEvent::MouseButtonRelease;
            QMouseEvent event(type, at, widget.mapToGlobal(at), Qt::LeftButton,
                              down ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&widget, &event);
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        // The defaults come first, so that they cannot replace the background colour the pixel
        // checks rely on.
        m_project.ResetDefaults({});
        m_project.RGB1 = kBackground;
        // Every picture has one solid colour of its own, so a single pixel at the centre tells
        // which one is on screen.
        writePicture(QStringLiteral("red.bmp"), {64, 48}, Qt::red);
        writePicture(QStringLiteral("green.bmp"), {64, 48}, Qt::green);
        writePicture(QStringLiteral("blue.bmp"), {64, 48}, Qt::blue);
        // The shapes are 4:1 and 1:4, so on a landscape screen one leaves bands above and below
        // and the other at the sides.
        writePicture(QStringLiteral("wide.bmp"), {200, 50}, Qt::yellow);
        writePicture(QStringLiteral("tall.bmp"), {50, 200}, Qt::cyan);
        QFile broken(picture(QStringLiteral("broken.jpg")));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("this is no picture at all");
        QFile empty(picture(QStringLiteral("empty.jpg")));
        // Opening for writing creates the file; nothing is written, so it exists with 0 bytes,
        // unlike a missing one.
        QVERIFY(empty.open(QIODevice::WriteOnly));

        // Larger than the test screen, so it is decoded at the screen's size.
        QImage photo(2400, 1600, QImage::Format_RGB32);
        photo.fill(Qt::magenta);
        QVERIFY(photo.save(picture(QStringLiteral("photo.jpg")), "JPG", 90));
        QFile whole(picture(QStringLiteral("photo.jpg")));
        QVERIFY(whole.open(QIODevice::ReadOnly));
        QFile cut(picture(QStringLiteral("cut.jpg")));
        QVERIFY(cut.open(QIODevice::WriteOnly));
        // Keeps the first half of the bytes: the header with the picture's size is there, but the
        // image data breaks off.
        cut.write(whole.readAll().left(int(whole.size() / 2)));
    }

    void theWindowAppearsWithItsFirstPicture_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("cross");
        QTest::addColumn<QColor>("centre");
        QTest::newRow("a picture") << "red.bmp" << false << QColor(Qt::red);
        QTest::newRow("a large photo") << "photo.jpg" << false << QColor(Qt::magenta);
        QTest::newRow("missing") << "gone.jpg" << true << kCross;
        QTest::newRow("not a picture") << "broken.jpg" << true << kCross;
        QTest::newRow("0 bytes") << "empty.jpg" << true << kCross;
        // An invalid colour means that the centre is not compared: how a decoder fills the lost
        // part is left open. The row asks only that the window appears with a frame for this file.
        QTest::newRow("a truncated JPEG") << "cut.jpg" << false << QColor();
    }

    void theWindowAppearsWithItsFirstPicture()
    {
        QFETCH(QString, name);
        QFETCH(bool, cross);
        QFETCH(QColor, centre);
        CWndAfbeelding viewer(m_project);
        bool pictureWhenShown = false;
        int shows = 0;
        FunctionEventFilter filter([&](QEvent *event) {
            if (event->type() == QEvent::Show) {
                ++shows;
                // Taken inside the Show event, because asking after the wait could not tell a
                // window that came up empty and was filled a moment later.
                pictureWhenShown = viewer.showsCurrentPicture();
            }
        });
        viewer.installEventFilter(&filter);

        viewer.showPictureList({picture(name), picture(QStringLiteral("green.bmp"))}, QString());
        // The series runs from the start, but the screen stays as it is until the frame is
        // ready (it cannot be before the event loop ran).
        QVERIFY(viewer.isShowing());
        QVERIFY(!viewer.isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(viewer.isVisible(), WallClockLimitMs(5000));
        // One Show event: the window must not come up, hide and come up again on its way to the
        // first picture.
        QCOMPARE(shows, 1);
        QVERIFY(pictureWhenShown);
        QVERIFY(viewer.isShowing());
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        const QImage frame = viewer.grab().toImage();
        if (cross) {
            QVERIFY(near(frame.pixelColor(frame.width() / 2, frame.height() / 2), kCross));
            // Halfway across and a quarter down lies between the arms of the cross. On a screen of
            // 800 x 600 that is (400, 150), while the diagonals pass that height at x = 200 and x
            // = 600.
            QCOMPARE(frame.pixelColor(frame.width() / 2, frame.height() / 4),
                     ColorRef::toQColor(kBackground));
        } else if (centre.isValid()) {
            QVERIFY(near(frame.pixelColor(frame.width() / 2, frame.height() / 2), centre));
        }
    }

    void aViewingClosedBeforeItsFirstPictureNeverAppears()
    {
        CWndAfbeelding viewer(m_project);
        QStringList shownWith;
        FunctionEventFilter filter([&](QEvent *event) {
            // Notes the path at the moment of the Show, so the list tells with which pictures the
            // window came up, and how often.
            if (event->type() == QEvent::Show && viewer.showsCurrentPicture())
                shownWith.append(viewer.sequence().currentPath());
        });
        viewer.installEventFilter(&filter);
        viewer.showPicture(picture(QStringLiteral("red.bmp")), QString());
        // No event loop has run since the start, so the first frame cannot have been shown yet
        // when the series is closed.
        viewer.closePictures();
        QVERIFY(!viewer.isShowing());

        // The next series comes up with its own picture; the frame of the closed one, which
        // may still have been under way, brings nothing up.
        viewer.showPicture(picture(QStringLiteral("green.bmp")), QString());
        QTRY_VERIFY_WITH_TIMEOUT(viewer.isVisible(), WallClockLimitMs(5000));
        QCOMPARE(shownWith, QStringList{picture(QStringLiteral("green.bmp"))});
    }

    // The presentation below has the keyboard until the viewer appears and is given it: the
    // presenter's keys meanwhile are the pictures', never the menu's. Keys that mean nothing
    // to the viewer (the desktop's, with Alt) still reach the window they were sent to.
    void keysForTheScreenBelowGoToTheOpeningViewer()
    {
        QWidget menu;
        int menuKeys = 0;
        FunctionEventFilter counter([&](QEvent *event) {
            if (event->type() == QEvent::KeyPress)
                ++menuKeys;
        });
        // The filter sits on the menu itself, so it counts just the presses that get as far as the
        // menu; a key taken for the viewer on the way leaves the count as it was.
        menu.installEventFilter(&counter);
        menu.showFullScreen();
        menu.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&menu));

        CWndAfbeelding viewer(m_project);
        viewer.showPictureList({picture(QStringLiteral("red.bmp")),
                                picture(QStringLiteral("green.bmp")),
                                picture(QStringLiteral("blue.bmp"))},
                               QString());
        QVERIFY(!viewer.isVisible());
        QTest::keyClick(&menu, Qt::Key_Right);
        QTest::keyClick(&menu, Qt::Key_PageDown);
        QCOMPARE(menuKeys, 0);
        // Right and Page Down each took one step, 0 to 1 to 2, although the window is not on
        // screen yet.
        QCOMPARE(viewer.sequence().index(), 2);
        QTest::keyClick(&menu, Qt::Key_F4, Qt::AltModifier); // Alt, then F4
        // keyClick with a modifier presses the modifier key first, so the menu sees two presses: 0
        // + 2 = 2.
        QCOMPARE(menuKeys, 2);
        QTest::keyClick(&menu, Qt::Key_Escape);
        // Escape was taken for the viewer, so the count stays at 2, and it ends a series whose
        // window never appeared.
        QCOMPARE(menuKeys, 2);
        QVERIFY(!viewer.isShowing());

        // With the viewing over the menu has its keys again.
        QTest::keyClick(&menu, Qt::Key_Right);
        QCOMPARE(menuKeys, 3);
    }

    // An editor beside the pictures keeps what is typed into it.
    void aWindowNotFullScreenKeepsItsKeys()
    {
        QWidget editor;
        int editorKeys = 0;
        FunctionEventFilter counter([&](QEvent *event) {
            if (event->type() == QEvent::KeyPress)
                ++editorKeys;
        });
        editor.installEventFilter(&counter);
        // Shown as an ordinary window, not full screen: that is the one difference from the menu
        // in the test above, and it decides who gets the keys.
        editor.show();
        editor.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&editor));

        CWndAfbeelding viewer(m_project);
        viewer.showPictureList(
            {picture(QStringLiteral("red.bmp")), picture(QStringLiteral("green.bmp"))}, QString());
        QTest::keyClick(&editor, Qt::Key_Right);
        QCOMPARE(editorKeys, 1);
        QCOMPARE(viewer.sequence().index(), 0);
        viewer.closePictures();
    }

    void aStepPastTheLastPictureWaitsUntilItWasSeen_data()
    {
        QTest::addColumn<QString>("last");
        QTest::newRow("the last picture") << "tall.bmp";
        // Splits into "tall.bmp" and an empty name, so the list has six entries and the last real
        // picture is not the last entry. The expected steps are the same in both rows.
        QTest::newRow("before an empty name") << "tall.bmp;";
    }

    void aStepPastTheLastPictureWaitsUntilItWasSeen()
    {
        QFETCH(QString, last);
        // Four pictures come before the last one so that it is out of reach of the look-ahead,
        // which at the start makes ready only the two pictures after the first. With a shorter
        // list the last frame could be there already and the fifth key would close the viewer.
        QStringList names{QStringLiteral("red.bmp"), QStringLiteral("green.bmp"),
                          QStringLiteral("blue.bmp"), QStringLiteral("wide.bmp")};
        names += last.split(u';');
        auto viewer = viewerShowing(names);
        QVERIFY(viewer);
        // No event loop runs between these keys, so the last picture's frame, asked for only
        // on the way, cannot be on screen: the step past it is not taken.
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(viewer.get(), Qt::Key_Right);
        // Four of the five keys lead from 0 to 4; the fifth is refused and is not remembered for
        // later either, as the viewer is still open once the frame arrives.
        QCOMPARE(viewer->sequence().index(), 4);
        QVERIFY(!viewer->showsCurrentPicture());
        QVERIFY(viewer->isShowing());

        QTRY_VERIFY_WITH_TIMEOUT(viewer->showsCurrentPicture(), WallClockLimitMs(5000));
        QCOMPARE(pixel(*viewer, centre(*viewer)), QColor(Qt::cyan));
        // The same key now closes the series, because the last picture has been on screen. In the
        // second row this also shows that a trailing empty name gets no turn of its own.
        QTest::keyClick(viewer.get(), Qt::Key_Right);
        QVERIFY(!viewer->isShowing());
    }

    void inputStepsAndCloses_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("showing");
        // From the second of three pictures.
        QTest::newRow("left click") << "left" << 2 << true;
        QTest::newRow("right click") << "right" << 0 << true;
        QTest::newRow("middle click") << "middle" << 1 << true;
        // From 1 the pair of presses must end at 2 with the viewer open: the second press may not
        // count as a step past the last picture and close it.
        QTest::newRow("double click") << "double" << 2 << true;
        QTest::newRow("Page Down") << "PgDown" << 2 << true;
        QTest::newRow("Space") << "Space" << 2 << true;
        QTest::newRow("Tab") << "Tab" << 2 << true;
        QTest::newRow("Page Up") << "PgUp" << 0 << true;
        QTest::newRow("Backspace") << "Backspace" << 0 << true;
        QTest::newRow("Left") << "Left" << 0 << true;
        QTest::newRow("Shift alone") << "Shift" << 1 << true;
        // Closing leaves the index where it was, at 1; only the showing state changes.
        QTest::newRow("Escape") << "Escape" << 1 << false;
        QTest::newRow("X") << "X" << 1 << false;
    }

    void inputStepsAndCloses()
    {
        QFETCH(QString, input);
        QFETCH(int, index);
        QFETCH(bool, showing);
        auto viewer = viewerShowing(
            {QStringLiteral("red.bmp"), QStringLiteral("green.bmp"), QStringLiteral("blue.bmp")});
        QVERIFY(viewer);
        // Starting in the middle leaves room for one step either way, so a step back and a step
        // forward each give an index of their own.
        QTest::keyClick(viewer.get(), Qt::Key_Right);
        QCOMPARE(viewer->sequence().index(), 1);

        const QHash<QString, Qt::MouseButton> buttons{{QStringLiteral("left"), Qt::LeftButton},
                                                      {QStringLiteral("right"), Qt::RightButton},
                                                      {QStringLiteral("middle"), Qt::MiddleButton}};
        // Every key named in the rows needs an entry here: a const QHash answers a missing name
        // with a default value, not with an error.
        const QHash<QString, Qt::Key> keys{{QStringLiteral("PgDown"), Qt::Key_PageDown},
                                           {QStringLiteral("Space"), Qt::Key_Space},
                                           {QStringLiteral("Tab"), Qt::Key_Tab},
                                           {QStringLiteral("PgUp"), Qt::Key_PageUp},
                                           {QStringLiteral("Backspace"), Qt::Key_Backspace},
                                           {QStringLiteral("Left"), Qt::Key_Left},
                                           {QStringLiteral("Shift"), Qt::Key_Shift},
                                           {QStringLiteral("Escape"), Qt::Key_Escape},
                                           {QStringLiteral("X"), Qt::Key_X}};
        if (input == QLatin1String("double"))
            doubleClick(*viewer);
        else if (buttons.contains(input))
            QTest::mouseClick(viewer.get(), buttons[input]);
        else
            QTest::keyClick(viewer.get(), keys[input]);

        QCOMPARE(viewer->sequence().index(), index);
        QCOMPARE(viewer->isShowing(), showing);
        // A step keeps the window up even when the new picture's frame is not ready; only closing
        // hides it, and at once.
        QCOMPARE(viewer->isVisible(), showing);
    }

    void stepsShowTheirPictureAndTheLastStepCloses()
    {
        auto viewer = viewerShowing(
            {QStringLiteral("red.bmp"), QStringLiteral("green.bmp"), QStringLiteral("blue.bmp")});
        QVERIFY(viewer);
        QVERIFY(viewer->isShowing());
        // The viewer covers the whole screen, not just the part left free by panels.
        QCOMPARE(viewer->geometry(), QGuiApplication::primaryScreen()->geometry());
        QCOMPARE(pixel(*viewer, centre(*viewer)), QColor(Qt::red));
        for (const QColor colour : {QColor(Qt::green), QColor(Qt::blue)}) {
            QTest::mouseClick(viewer.get(), Qt::LeftButton);
            // The wait matters twice: the pixel is read from the new frame, and the click after
            // the loop closes the viewer only because the last picture was seen.
            QTRY_VERIFY_WITH_TIMEOUT(viewer->showsCurrentPicture(), WallClockLimitMs(5000));
            QCOMPARE(pixel(*viewer, centre(*viewer)), colour);
        }
        QTest::mouseClick(viewer.get(), Qt::LeftButton);
        QVERIFY(!viewer->isShowing());
    }

    // The presenter rested on the row: its first picture was made ready, and the start shows
    // it without waiting for a decode. Walking on drops it.
    void aPreparedFirstPictureShowsAtOnce()
    {
        CWndAfbeelding viewer(m_project);
        const QString photo = picture(QStringLiteral("photo.jpg"));
        viewer.prepareFirstPicture(photo, QString());
        QVERIFY(!viewer.isVisible());
        const PictureFrameCache &frames = viewer.frames();
        // The cache gives a null image for a path until its frame is ready, so this waits for the
        // decode to finish.
        QTRY_VERIFY_WITH_TIMEOUT(!frames.frame(photo).isNull(), WallClockLimitMs(5000));
        QCOMPARE(frames.decodeCount(), 1);

        // No event loop between the start and the check. One picture only: a neighbour's
        // look-ahead would count as a decode on whichever worker started it first.
        viewer.showPictureList({photo}, QString());
        QVERIFY(viewer.isVisible());
        QVERIFY(viewer.showsCurrentPicture());
        // Still 1: the start used the prepared frame and asked for no second decode.
        QCOMPARE(frames.decodeCount(), 1);
        viewer.closePictures();

        viewer.prepareFirstPicture(photo, QStringLiteral("Zoom"));
        QTRY_VERIFY_WITH_TIMEOUT(!frames.frame(photo).isNull(), WallClockLimitMs(5000));
        viewer.forgetPreparedPicture();
        // Forgetting takes the frame out of the cache at once, without waiting for the event loop.
        QVERIFY(frames.frame(photo).isNull());
    }

    // Only one prepared picture is kept, and a viewing on screen is left alone.
    void preparingLeavesAViewingAlone()
    {
        auto viewer = viewerShowing({QStringLiteral("red.bmp"), QStringLiteral("green.bmp")});
        QVERIFY(viewer);
        const QString red = picture(QStringLiteral("red.bmp"));
        viewer->prepareFirstPicture(picture(QStringLiteral("blue.bmp")), QString());
        viewer->forgetPreparedPicture();
        // Neither preparing another picture nor forgetting it may touch the frames of the series
        // on screen. Losing this one would leave the current picture without its frame.
        QVERIFY(!viewer->frames().frame(red).isNull());
        QVERIFY(viewer->showsCurrentPicture());
        // The viewing has to end first: the lines below are about the prepared picture of a viewer
        // with nothing on screen.
        viewer->closePictures();

        const QString green = picture(QStringLiteral("green.bmp"));
        viewer->prepareFirstPicture(red, QString());
        viewer->prepareFirstPicture(green, QString());
        QTRY_VERIFY_WITH_TIMEOUT(!viewer->frames().frame(green).isNull(), WallClockLimitMs(5000));
        // The second preparation replaced the first, so the frame for red is gone even though it
        // was asked for earlier.
        QVERIFY(viewer->frames().frame(red).isNull());
    }

    void aStepShowsTheReadyNeighbourAtOnce()
    {
        auto viewer = viewerShowing({QStringLiteral("red.bmp"), QStringLiteral("green.bmp"),
                                     QStringLiteral("blue.bmp"), QStringLiteral("wide.bmp"),
                                     QStringLiteral("tall.bmp")});
        QVERIFY(viewer);
        const PictureFrameCache &frames = viewer->frames();
        QTRY_VERIFY_WITH_TIMEOUT(!frames.frame(picture(QStringLiteral("green.bmp"))).isNull(),
                                 WallClockLimitMs(5000));
        QTRY_VERIFY_WITH_TIMEOUT(!frames.frame(picture(QStringLiteral("blue.bmp"))).isNull(),
                                 WallClockLimitMs(5000));
        // The current picture and the two after it: red, green and blue. The other two of the five
        // are not decoded yet.
        QCOMPARE(frames.decodeCount(), 3);

        // No event loop between the key and the check: the frame was ready before the step.
        QTest::keyClick(viewer.get(), Qt::Key_PageDown);
        QVERIFY(viewer->showsCurrentPicture());
        QCOMPARE(pixel(*viewer, centre(*viewer)), QColor(Qt::green));
        // From index 1 the look-ahead reaches index 3, so one more picture, the wide one, is
        // decoded: 3 + 1 = 4.
        QTRY_COMPARE_WITH_TIMEOUT(frames.decodeCount(), 4, WallClockLimitMs(5000));

        // Back again: the first picture is still held, nothing is decoded anew.
        QTest::keyClick(viewer.get(), Qt::Key_PageUp);
        QVERIFY(viewer->showsCurrentPicture());
        QCOMPARE(pixel(*viewer, centre(*viewer)), QColor(Qt::red));
        // Gives a decode started by the step back the chance to show up in the count before it is
        // compared.
        QCoreApplication::processEvents();
        QCOMPARE(frames.decodeCount(), 4);
    }

    void quickStepsEndOnTheRightPicture()
    {
        CWndAfbeelding viewer(m_project);
        viewer.showPictureList(
            {picture(QStringLiteral("red.bmp")), picture(QStringLiteral("green.bmp")),
             picture(QStringLiteral("wide.bmp")), picture(QStringLiteral("tall.bmp")),
             picture(QStringLiteral("blue.bmp"))},
            QString());
        // Faster than the frames are made: late frames of pictures passed by must not show.
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(&viewer, Qt::Key_Right);
        QTest::keyClick(&viewer, Qt::Key_Left);
        QTest::keyClick(&viewer, Qt::Key_Right);
        // Four steps forward lead to 4, then one back to 3 and one forward to 4 again, so the last
        // picture is asked for, left and asked for once more.
        QCOMPARE(viewer.sequence().index(), 4);
        QTRY_VERIFY_WITH_TIMEOUT(viewer.showsCurrentPicture(), WallClockLimitMs(5000));
        // Each round lets frames that are still on their way arrive; one for an earlier picture
        // must not replace the blue on screen.
        for (int i = 0; i < 10; ++i) {
            QCoreApplication::processEvents();
            QCOMPARE(pixel(viewer, centre(viewer)), QColor(Qt::blue));
        }
    }

    void aPictureThatCannotBeShownGetsTheRedCross_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("not a picture") << "broken.jpg";
        QTest::newRow("missing") << "gone.jpg";
        // An empty name at the start of a list does get its turn, with the cross, unlike one at
        // the end.
        QTest::newRow("empty name") << "";
    }

    void aPictureThatCannotBeShownGetsTheRedCross()
    {
        QFETCH(QString, name);
        auto viewer = viewerShowing({name, QStringLiteral("red.bmp")});
        QVERIFY(viewer);
        const QImage frame = viewer->grab().toImage();
        const int w = frame.width();
        const int h = frame.height();
        QVERIFY(near(frame.pixelColor(w / 2, h / 2), kCross)); // where the diagonals meet
        QVERIFY(near(frame.pixelColor(w / 4, h / 4), kCross)); // on a diagonal
        QVERIFY(near(frame.pixelColor(w / 2, 2), kCross));     // the frame, top
        QVERIFY(near(frame.pixelColor(w - 3, h / 2), kCross)); // the frame, right
        QCOMPARE(frame.pixelColor(w / 2, h / 4), ColorRef::toQColor(kBackground));
        // Left of the arms at half height and inside the frame line: this fails if the line were
        // as much as 20 pixels thick or the cross filled its middle.
        QCOMPARE(frame.pixelColor(20, h / 2), ColorRef::toQColor(kBackground));

        // The keys go on working.
        QTest::keyClick(viewer.get(), Qt::Key_Right);
        QTRY_VERIFY_WITH_TIMEOUT(viewer->showsCurrentPicture(), WallClockLimitMs(5000));
        QCOMPARE(pixel(*viewer, centre(*viewer)), QColor(Qt::red));
    }

    void fillModeFromTheArguments_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<bool>("pictureAtTopCentre");
        QTest::addColumn<bool>("pictureAtLeftMiddle");
        // The screen is landscape; the wide picture is wider still, the tall one portrait.
        const auto row = [](const char *name, const char *picture, const char *arguments,
                            bool topCentre, bool leftMiddle) {
            QTest::newRow(name) << QString::fromUtf8(picture) << QString::fromUtf8(arguments)
                                << topCentre << leftMiddle;
        };
        // Normal mode scales the picture until it just fits. On a screen of 800 x 600 the 200 x 50
        // picture becomes 800 x 200 with bands of 200 above and below, so the top centre is
        // background and the left middle is picture.
        row("wide, normal: bands above and below", "wide.bmp", "", false, true);
        // The 50 x 200 picture becomes 150 x 600 on the same screen, with bands of 325 at the
        // sides. The argument "x" selects no other mode, so it acts like an empty one.
        row("tall, normal: bands left and right", "tall.bmp", "x", true, false);
        row("wide, stretch", "wide.bmp", "s", true, true);
        // Zoom keeps the shape but fills the screen: 50 x 200 grows to 800 x 3200 and what sticks
        // out above and below is cut off, so no background is left.
        row("tall, zoom", "tall.bmp", "Z", true, true);
    }

    void fillModeFromTheArguments()
    {
        QFETCH(QString, name);
        QFETCH(QString, arguments);
        QFETCH(bool, pictureAtTopCentre);
        QFETCH(bool, pictureAtLeftMiddle);
        auto viewer = viewerShowing({name}, arguments);
        QVERIFY(viewer);
        const QImage frame = viewer->grab().toImage();
        const QColor background = ColorRef::toQColor(kBackground);
        QCOMPARE(frame.pixelColor(frame.width() / 2, 4) != background, pictureAtTopCentre);
        QCOMPARE(frame.pixelColor(4, frame.height() / 2) != background, pictureAtLeftMiddle);
    }

    void everyPictureIsPlacedAgainstTheWholeScreen()
    {
        auto viewer = viewerShowing({QStringLiteral("wide.bmp"), QStringLiteral("tall.bmp")});
        QVERIFY(viewer);
        const QColor background = ColorRef::toQColor(kBackground);
        QTest::keyClick(viewer.get(), Qt::Key_Space);
        QTRY_VERIFY_WITH_TIMEOUT(viewer->showsCurrentPicture(), WallClockLimitMs(5000));
        const QImage frame = viewer->grab().toImage();
        // Were the tall picture fitted into the area of the wide one before it, it would start
        // below the band, at y = 200 on a screen of 800 x 600, and this point would be background.
        QCOMPARE(frame.pixelColor(frame.width() / 2, 4), QColor(Qt::cyan));
        QCOMPARE(frame.pixelColor(4, frame.height() / 2), background);
    }

    void anEmptyListShowsNothing()
    {
        CWndAfbeelding viewer(m_project);
        viewer.showPictureList({}, QString());
        QVERIFY(!viewer.isShowing());
    }

    void closingFromTheDesktopEndsTheViewingOnly()
    {
        auto viewer = viewerShowing({QStringLiteral("red.bmp")});
        QVERIFY(viewer);
        // Qt by default ends the application on this signal, so closing the viewer must not bring
        // it about.
        QSignalSpy lastWindow(qApp, &QGuiApplication::lastWindowClosed);
        // close() returns false when the widget refuses the close event: the viewer ends the
        // series itself and hides, but does not count as closed.
        QVERIFY(!viewer->close());
        QVERIFY(!viewer->isShowing());
        QCoreApplication::processEvents();
        QCOMPARE(lastWindow.count(), 0);

        // The window is kept and serves the next series.
        viewer->showPicture(picture(QStringLiteral("green.bmp")), QString());
        QVERIFY(viewer->isShowing());
        QTRY_VERIFY_WITH_TIMEOUT(viewer->showsCurrentPicture(), WallClockLimitMs(5000));
        QCOMPARE(pixel(*viewer, centre(*viewer)), QColor(Qt::green));
    }

    void aNewSeriesStartsAtItsFirstPicture()
    {
        auto viewer = viewerShowing({QStringLiteral("red.bmp"), QStringLiteral("green.bmp")});
        QVERIFY(viewer);
        // Moves to index 1 first, so that the 0 expected below can only come from the new list.
        QTest::keyClick(viewer.get(), Qt::Key_Right);
        viewer->showPictureList(
            {picture(QStringLiteral("blue.bmp")), picture(QStringLiteral("red.bmp"))}, QString());
        QCOMPARE(viewer->sequence().index(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(viewer->showsCurrentPicture(), WallClockLimitMs(5000));
        QCOMPARE(pixel(*viewer, centre(*viewer)), QColor(Qt::blue));
    }

    void coversThePrimaryScreen_data()
    {
        QTest::addColumn<int>("monitorId");
        QTest::newRow("primary") << -1;
        QTest::newRow("a monitor that is not there") << 7;
    }

    void coversThePrimaryScreen()
    {
        QFETCH(int, monitorId);
        m_project.MonitorID = monitorId;
        auto viewer = viewerShowing({QStringLiteral("red.bmp")});
        // Put back before the first check, because a failing QVERIFY returns at once and would
        // leave the number 7 to the tests that follow.
        m_project.MonitorID = -1;
        QVERIFY(viewer);
        QCOMPARE(viewer->geometry(), QGuiApplication::primaryScreen()->geometry());
        QCOMPARE(viewer->windowFlags() & Qt::FramelessWindowHint, Qt::FramelessWindowHint);
    }

    void thePointerHidesWhileTheMouseRests()
    {
        auto viewer = viewerShowing({QStringLiteral("red.bmp"), QStringLiteral("green.bmp")});
        QVERIFY(viewer);
        // Looked up by object name, so the timer has to keep this name and stay a child of the
        // viewer.
        auto *timer = viewer->findChild<QTimer *>(QStringLiteral("pointerTimer"));
        QVERIFY(timer);
        QCOMPARE(timer->interval(), 1000);
        QCOMPARE(viewer->cursor().shape(), Qt::BlankCursor);

        const auto move = [&viewer](QPoint to) {
            QMouseEvent event(QEvent::MouseMove, to, viewer->mapToGlobal(to), Qt::NoButton,
                              Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(viewer.get(), &event);
        };
        move({40, 30});
        QCOMPARE(viewer->cursor().shape(), Qt::ArrowCursor);
        QVERIFY(timer->isActive());
        // Emits the signal by hand instead of waiting out the second. That does not stop the
        // timer, so the check below that it is inactive shows that the viewer stops it.
        QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
        QCOMPARE(viewer->cursor().shape(), Qt::BlankCursor);
        QVERIFY(!timer->isActive());

        move({40, 30}); // where the pointer was last seen: not a movement
        QCOMPARE(viewer->cursor().shape(), Qt::BlankCursor);
        QVERIFY(!timer->isActive());

        // A step hides it at once; closing shows it again.
        move({50, 30});
        QTest::keyClick(viewer.get(), Qt::Key_Right);
        QCOMPARE(viewer->cursor().shape(), Qt::BlankCursor);
        viewer->closePictures();
        // The arrow has to come back on closing, or the hidden pointer would stay with the window.
        QCOMPARE(viewer->cursor().shape(), Qt::ArrowCursor);
        QVERIFY(!timer->isActive());
    }
};

// Creates the application object and runs the tests. The class with Q_OBJECT is defined in a .cpp,
// so the moc output must be included after it.
QTEST_MAIN(TestCWndAfbeelding)
#include "tst_cwndafbeelding.moc"

#include "fixedclock.h"
#include "presentation/cwndpresentatie.h"
#include "project/colorref.h"
#include "project/vorlentdataset.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

namespace {

/** Counts the paints a widget receives. */
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

} // namespace

class TestCWndPresentatie : public QObject
{
    Q_OBJECT

private:
    static VorlentDataset defaultProject()
    {
        VorlentDataset project;
        project.ResetDefaults({});
        return project;
    }

    static void tick(CWndPresentatie &window)
    {
        QVERIFY(QMetaObject::invokeMethod(&window, "onClockTick"));
        QCoreApplication::processEvents();
    }

private slots:
    void coversThePrimaryScreen_data()
    {
        QTest::addColumn<int>("monitorId");
        QTest::newRow("primary") << -1;
        QTest::newRow("a monitor that is not there") << 7;
    }

    void coversThePrimaryScreen()
    {
        QFETCH(int, monitorId);
        VorlentDataset project = defaultProject();
        project.MonitorID = monitorId;
        const FixedClock clock;
        CWndPresentatie window(project, clock);
        QVERIFY(window.PlaceOnMonitor());
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(window.geometry(), screen);
        QCOMPARE(project.ClientRect, (PixelRect{0, 0, screen.width(), screen.height()}));
        QCOMPARE(window.windowFlags() & Qt::FramelessWindowHint, Qt::FramelessWindowHint);
        QTRY_COMPARE(window.frame().size(), screen.size());
        QCOMPARE(window.frame().pixelColor(2, 2), ColorRef::toQColor(project.Titel_RGB1));
    }

    void showingAgainOnAnotherSizeMakesTheFontsAnew()
    {
        VorlentDataset project = defaultProject();
        const FixedClock clock;
        CWndPresentatie window(project, clock);
        window.PlaceOnMonitor();
        window.hide();
        project.ClientRect = {0, 0, 640, 480}; // the preview painted last
        project.LayoutStale = 0;
        window.show();
        QCOMPARE(project.LayoutStale, 1);
        QCOMPARE(project.ClientRect.width(), QGuiApplication::primaryScreen()->geometry().width());
    }

    void clockRepaintsOncePerSecondWhileATokenShows()
    {
        VorlentDataset project = defaultProject();
        project.StatusLinks = QStringLiteral("[T2]");
        FixedClock clock(QDateTime(QDate(2024, 3, 5), QTime(9, 7, 3)));
        CWndPresentatie window(project, clock);
        window.PlaceOnMonitor();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(window.clockRunning());
        QCOMPARE(window.findChild<QTimer *>(QStringLiteral("clockTimer"))->interval(), 100);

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

        window.setHiddenForShow(true);
        clock.set(QDateTime(QDate(2024, 3, 5), QTime(9, 7, 5)));
        tick(window);
        QCOMPARE(counter.paints, 2);
        window.setHiddenForShow(false);

        // Without a token the next paint stops the clock.
        project.StatusLinks = QStringLiteral("Vorlent");
        window.update();
        QTRY_VERIFY(!window.clockRunning());
        window.removeEventFilter(&counter);
    }

    void escapeClosesTheWindow_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("escape") << int(Qt::Key_Escape);
        QTest::newRow("x") << int(Qt::Key_X);
    }

    void escapeClosesTheWindow()
    {
        QFETCH(int, key);
        VorlentDataset project = defaultProject();
        const FixedClock clock;
        CWndPresentatie window(project, clock);
        window.PlaceOnMonitor();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::keyClick(&window, Qt::Key(key));
        QVERIFY(!window.isVisible());
    }
};

QTEST_MAIN(TestCWndPresentatie)
#include "tst_cwndpresentatie.moc"

#include "media/cmonitors.h"
#include "media/monitorlist.h"
#include "project/vorlentdataset.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

namespace {

// The projector is enumerated first; the laptop screen to its right is the primary one.
CMonitors projectorAndLaptop()
{
    return CMonitors({CMonitor(QStringLiteral("HDMI-1"), {0, 0, 1920, 1080}, false),
                      CMonitor(QStringLiteral("eDP-1"), {1920, 0, 3200, 800}, true)});
}

} // namespace

class TestCMonitors : public QObject
{
    Q_OBJECT

private slots:
    void monitorForIdFallsBackToThePrimary_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("name");
        QTest::newRow("-1 is the primary") << -1 << QStringLiteral("eDP-1");
        QTest::newRow("0 is the first enumerated") << 0 << QStringLiteral("HDMI-1");
        QTest::newRow("1") << 1 << QStringLiteral("eDP-1");
        QTest::newRow("unplugged") << 2 << QStringLiteral("eDP-1");
        QTest::newRow("7") << 7 << QStringLiteral("eDP-1");
        QTest::newRow("other negative") << -5 << QStringLiteral("eDP-1");
    }

    void monitorForIdFallsBackToThePrimary()
    {
        QFETCH(int, id);
        QFETCH(QString, name);
        QCOMPARE(projectorAndLaptop().MonitorForId(id).DeviceName(), name);
    }

    void negativeCoordinatesAreKept()
    {
        const CMonitors monitors({CMonitor(QStringLiteral("left"), {-1280, -200, 0, 600}, false),
                                  CMonitor(QStringLiteral("main"), {0, 0, 1920, 1080}, true)});
        QCOMPARE(monitors.MonitorForId(0).MonitorRect(), (PixelRect{-1280, -200, 0, 600}));
        const std::vector<PixelRect> rects = monitors.rects();
        QCOMPARE(rects.size(), size_t(2));
        QCOMPARE(rects[1], (PixelRect{0, 0, 1920, 1080}));
    }

    void listOfTwoMonitors()
    {
        VorlentDataset project;
        project.MonitorID = 0;
        const MonitorList list = FillMonitorList(projectorAndLaptop(), project);
        QVERIFY(list.enabled);
        QCOMPARE(list.entries.size(), size_t(3));
        QCOMPARE(list.entries[0].value, -1);
        QCOMPARE(list.entries[1].text, QStringLiteral("HDMI-1 (1920 x 1080)"));
        QCOMPARE(list.entries[1].value, 0);
        QCOMPARE(list.entries[2].text, QStringLiteral("eDP-1 (1280 x 800) (*)"));
        QCOMPARE(list.entries[2].value, 1);
        QCOMPARE(list.selectedIndex, 1);
        QCOMPARE(project.MonitorID, 0);
        QCOMPARE(project.MonitorCount, 2);
        QCOMPARE(project.MonitorRectTable[1], (PixelRect{1920, 0, 3200, 800}));
    }

    void aMonitorThatIsGoneLeavesNoSelection()
    {
        VorlentDataset project;
        project.MonitorID = 2;
        const MonitorList list = FillMonitorList(projectorAndLaptop(), project);
        QCOMPARE(list.selectedIndex, -1);
        QCOMPARE(project.MonitorID, 2); // the stored choice itself stays
    }

    void oneMonitorForcesThePrimary()
    {
        VorlentDataset project;
        project.MonitorID = 1;
        const MonitorList list = FillMonitorList(
            CMonitors({CMonitor(QStringLiteral("only"), {0, 0, 1366, 768}, true)}), project);
        QVERIFY(!list.enabled);
        QCOMPARE(list.entries.size(), size_t(1));
        QCOMPARE(list.entries[0].value, -1);
        QCOMPARE(list.selectedIndex, 0);
        QCOMPARE(project.MonitorID, -1);
        QCOMPARE(project.MonitorCount, 0);
    }

    void theRunningScreensAreListed()
    {
        const CMonitors monitors;
        QCOMPARE(monitors.MonitorCount(), int(QGuiApplication::screens().size()));
        QVERIFY(monitors.MonitorCount() >= 1);
        const CMonitor primary = monitors.MonitorForId(7);
        QVERIFY(primary.IsPrimary());
        QCOMPARE(primary.screen(), QGuiApplication::primaryScreen());
        QCOMPARE(primary.MonitorRect(),
                 PixelRect::fromQRect(QGuiApplication::primaryScreen()->geometry()));
        QCOMPARE(CMonitor().DeviceName(), QGuiApplication::primaryScreen()->name());
    }
};

QTEST_MAIN(TestCMonitors)
#include "tst_cmonitors.moc"

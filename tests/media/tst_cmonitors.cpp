/*
 * Checks how monitors are numbered, how an ID leads to a monitor, and how the list for choosing
 * one is filled. Apart from the last test, the monitors are made up from names and rectangles, so
 * the results do not depend on the screens of the machine. FillMonitorList works in two
 * directions: it returns the entries to show and stores the monitor rectangles and count in the
 * project it is given.
 */
#include "media/cmonitors.h"
#include "media/monitorlist.h"
#include "project/texts.h"
#include "project/vorlentdataset.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

namespace {

// The projector is enumerated first; the laptop screen to its right is the primary one.
CMonitors projectorAndLaptop()
{
    // The rectangles hold left, top, right and bottom, not a width and height: {1920, 0, 3200,
    // 800} is a screen of 1280 x 800.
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
        // The ID -1 stands for the primary monitor, whatever its number; here that is number 1.
        QTest::newRow("-1 is the primary") << -1 << QStringLiteral("eDP-1");
        QTest::newRow("0 is the leftmost") << 0 << QStringLiteral("HDMI-1");
        QTest::newRow("1") << 1 << QStringLiteral("eDP-1");
        // Two monitors have the numbers 0 and 1, so 2 is the first one out of range.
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

    void numbersFollowThePosition_data()
    {
        QTest::addColumn<QStringList>("systemOrder"); // name@x,y; a trailing * marks the primary
        QTest::addColumn<QStringList>("numbered");
        // The two rows hold the same places with the other monitor primary and the system order
        // turned round; the numbers must come out alike, or a stored ID would point to another
        // screen.
        QTest::newRow("primary on the right")
            << QStringList{"eDP-1@1920,0*", "HDMI-1@0,0"} << QStringList{"HDMI-1", "eDP-1"};
        QTest::newRow("the same after the primary changed")
            << QStringList{"HDMI-1@0,0*", "eDP-1@1920,0"} << QStringList{"HDMI-1", "eDP-1"};
        // The left edge decides first, then the top: A and C both start at x 0 and A is higher; B
        // starts at 1920 and comes last, although it is higher than C.
        QTest::newRow("three, one below")
            << QStringList{"C@0,1080*", "B@1920,0", "A@0,0"} << QStringList{"A", "C", "B"};
        QTest::newRow("left of the origin")
            << QStringList{"main@0,0*", "left@-1280,-200"} << QStringList{"left", "main"};
    }
    void numbersFollowThePosition()
    {
        QFETCH(QStringList, systemOrder);
        QFETCH(QStringList, numbered);
        std::vector<CMonitor> given;
        for (const QString &description : systemOrder) {
            const QString name = description.section(u'@', 0, 0);
            QString place = description.section(u'@', 1);
            const bool primary = place.endsWith(u'*');
            // The star has to go before the numbers are read: toInt gives 0 for "1080*", which
            // would put C in the same place as A.
            place.remove(u'*');
            const int x = place.section(u',', 0, 0).toInt();
            const int y = place.section(u',', 1).toInt();
            // Every monitor gets the size 1280 x 800; only the place matters for the order.
            given.emplace_back(name, PixelRect{x, y, x + 1280, y + 800}, primary);
        }
        const CMonitors monitors(given);
        QStringList names;
        for (int i = 0; i < monitors.MonitorCount(); ++i)
            names << monitors.MonitorAt(i).DeviceName();
        QCOMPARE(names, numbered);
        // The primary is found by its mark, not by its number, in each of the rows.
        QVERIFY(monitors.MonitorForId(-1).IsPrimary());
    }

    void theListShowsPhysicalPixels()
    {
        VorlentDataset project;
        const CMonitors monitors(
            {CMonitor(QStringLiteral("eDP-1"), {0, 0, 1920, 1200}, true),
             CMonitor(QStringLiteral("HDMI-1"), {1920, 0, 3840, 1080}, false, 2.0)});
        const MonitorList list = FillMonitorList(monitors, project);
        // Entry 0 is the default monitor, so the monitor with number 1 is entry 2.
        QCOMPARE(list.entries[2].text, QStringLiteral("HDMI-1 (3840 x 2160)"));
        // The table keeps the rectangle as given, without the scale; only the text shows physical
        // pixels.
        QCOMPARE(project.MonitorRectTable[1], (PixelRect{1920, 0, 3840, 1080}));
    }

    void negativeCoordinatesAreKept()
    {
        const CMonitors monitors({CMonitor(QStringLiteral("left"), {-1280, -200, 0, 600}, false),
                                  CMonitor(QStringLiteral("main"), {0, 0, 1920, 1080}, true)});
        // The monitor left of the origin is number 0 and keeps its negative edges; rects() follows
        // the same numbering.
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
        // The index is one more than the ID, because the entry for the default, with value -1,
        // comes first.
        QCOMPARE(list.selectedIndex, 1);
        QCOMPARE(project.MonitorID, 0);
        QCOMPARE(project.MonitorCount, 2);
        QCOMPARE(project.MonitorRectTable[1], (PixelRect{1920, 0, 3200, 800}));
    }

    // A laptop at home keeps the club's projector as the choice, shown as not connected.
    void aChosenMonitorThatIsNotConnectedStaysChosen_data()
    {
        QTest::addColumn<int>("monitors");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("selected");
        // A single monitor gets no entry of its own beside the default one. The absent choice is
        // added at the end and named by its ID plus one, so ID 1 reads "Monitor 2".
        QTest::newRow("one monitor, the projector chosen")
            << 1 << 1
            << QStringList{Texts::text(TextId::DefaultMonitorEntry), "Monitor 2 (not connected)"}
            << 1;
        QTest::newRow("one monitor, the primary chosen")
            << 1 << -1 << QStringList{Texts::text(TextId::DefaultMonitorEntry)} << 0;
        // Here the index and the ID differ: the default and two connected monitors fill entries 0
        // to 2, so ID 2 is selected at index 3.
        QTest::newRow("two monitors, a third chosen")
            << 2 << 2
            << QStringList{Texts::text(TextId::DefaultMonitorEntry), "HDMI-1 (1920 x 1080)",
                           "eDP-1 (1280 x 800) (*)", "Monitor 3 (not connected)"}
            << 3;
    }
    void aChosenMonitorThatIsNotConnectedStaysChosen()
    {
        QFETCH(int, monitors);
        QFETCH(int, chosen);
        QFETCH(QStringList, texts);
        QFETCH(int, selected);
        VorlentDataset project;
        project.MonitorID = chosen;
        const MonitorList list = FillMonitorList(
            monitors == 1 ? CMonitors({CMonitor(QStringLiteral("only"), {0, 0, 1366, 768}, true)})
                          : projectorAndLaptop(),
            project);
        QStringList shown;
        for (const MonitorListEntry &entry : list.entries)
            shown.append(entry.text);
        QCOMPARE(shown, texts);
        QCOMPARE(list.selectedIndex, selected);
        // The selected entry must carry the chosen ID as its value, since the index alone does not
        // tell it.
        QCOMPARE(list.entries[size_t(selected)].value, chosen);
        // What counts is the number of connected monitors: with one monitor and an absent choice
        // there are two entries, yet the list stays disabled.
        QCOMPARE(list.enabled, monitors > 1);
        QCOMPARE(project.MonitorID, chosen);
    }

    void theRunningScreensAreListed()
    {
        // Without arguments the monitors are those of the running application. Their number varies
        // by machine, so the checks compare with what Qt reports.
        const CMonitors monitors;
        QCOMPARE(monitors.MonitorCount(), int(QGuiApplication::screens().size()));
        QVERIFY(monitors.MonitorCount() >= 1);
        // The number 7 is meant to lie beyond the screens present, so that the answer is the
        // primary one.
        const CMonitor primary = monitors.MonitorForId(7);
        QVERIFY(primary.IsPrimary());
        QCOMPARE(primary.screen(), QGuiApplication::primaryScreen());
        QCOMPARE(primary.MonitorRect(),
                 PixelRect::fromQRect(QGuiApplication::primaryScreen()->geometry()));
        QCOMPARE(CMonitor().DeviceName(), QGuiApplication::primaryScreen()->name());
    }
};

// QGuiApplication::screens() needs a GUI application, which the guiless main would not create.
QTEST_MAIN(TestCMonitors)
#include "tst_cmonitors.moc"

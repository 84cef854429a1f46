/*
 * Checks how monitors get their numbers, how the choice list is filled from them, and how a chosen
 * monitor is found again when the desk changes. Two helpers build fixed desks from made-up names
 * and rectangles, so nearly all tests give the same result on any machine; the last one reads the
 * running screens. FillMonitorList takes the choice from the project and writes the monitor count
 * and rectangles back to it. FollowChosenMonitor keeps its memory in a ChosenMonitor, so
 * successive calls must share that object and the id variable, and their order matters.
 */
#include "media/cmonitors.h"
#include "media/monitorlist.h"
#include "media/monitorplacement.h"
#include "project/texts.h"
#include "project/vorlentdataset.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

namespace {

// The projector is enumerated first; the laptop screen to its right is the primary one.
CMonitors projectorAndLaptop()
{
    // The four numbers are left, top, right and bottom edges, not a width and height: {1920, 0,
    // 3200, 800} is listed as 1280 x 800.
    return CMonitors({CMonitor(QStringLiteral("HDMI-1"), {0, 0, 1920, 1080}, false),
                      CMonitor(QStringLiteral("eDP-1"), {1920, 0, 3200, 800}, true)});
}

// The desks of an evening: a laptop at the origin and the projector beside it, as the
// projector's cable is pulled and put back.
CMonitors desk(const QString &name)
{
    // The laptop is on every desk. The name "laptop" matches no branch below, and neither would a
    // misspelt one, so both give the laptop alone.
    const CMonitor laptop(QStringLiteral("eDP-1"), {0, 0, 1920, 1080}, true);
    std::vector<CMonitor> monitors{laptop};
    // The place decides the number: a projector at x = 1920 comes after the laptop and gets id 1,
    // one at x = -1280 comes before it and gets id 0, which makes the laptop id 1.
    if (name == QLatin1String("projector right"))
        monitors.emplace_back(QStringLiteral("HDMI-1"), PixelRect{1920, 0, 3200, 720}, false);
    else if (name == QLatin1String("projector left"))
        monitors.emplace_back(QStringLiteral("HDMI-1"), PixelRect{-1280, 0, 0, 720}, false);
    else if (name == QLatin1String("adapter right")) // another name, the same place and size
        monitors.emplace_back(QStringLiteral("DP-2"), PixelRect{1920, 0, 3200, 720}, false);
    else if (name == QLatin1String("another monitor right"))
        monitors.emplace_back(QStringLiteral("DP-3"), PixelRect{1920, 0, 3840, 1080}, false);
    else if (name == QLatin1String("renamed elsewhere")) // the name alone says it is the same
        monitors.emplace_back(QStringLiteral("HDMI-1"), PixelRect{0, 1080, 1920, 2160}, false);
    return CMonitors(std::move(monitors));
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
        // The primary is not the leftmost monitor here, so the fallback to it can be told apart
        // from a fallback to the first entry. Valid ids are 0 and 1; -1, 2, 7 and -5 all have to
        // end at eDP-1.
        QTest::newRow("-1 is the primary") << -1 << QStringLiteral("eDP-1");
        QTest::newRow("0 is the leftmost") << 0 << QStringLiteral("HDMI-1");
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

    void numbersFollowThePosition_data()
    {
        QTest::addColumn<QStringList>("systemOrder"); // name@x,y; a trailing * marks the primary
        QTest::addColumn<QStringList>("numbered");
        QTest::newRow("primary on the right")
            << QStringList{"eDP-1@1920,0*", "HDMI-1@0,0"} << QStringList{"HDMI-1", "eDP-1"};
        QTest::newRow("the same after the primary changed")
            << QStringList{"HDMI-1@0,0*", "eDP-1@1920,0"} << QStringList{"HDMI-1", "eDP-1"};
        // Order goes by the left edge first and the top edge second: A at (0, 0), C at (0, 1080),
        // then B at (1920, 0), although B is higher up than C.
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
            // The star has to go before the numbers are read, because toInt gives 0 for text such
            // as "1080*"; C would then land on A's place.
            place.remove(u'*');
            const int x = place.section(u',', 0, 0).toInt();
            const int y = place.section(u',', 1).toInt();
            // Every monitor gets the same size, 1280 by 800, so the position alone can decide the
            // order.
            given.emplace_back(name, PixelRect{x, y, x + 1280, y + 800}, primary);
        }
        const CMonitors monitors(given);
        QStringList names;
        for (int i = 0; i < monitors.MonitorCount(); ++i)
            names << monitors.MonitorAt(i).DeviceName();
        QCOMPARE(names, numbered);
        // Whatever number the primary got by its place, -1 still leads to it.
        QVERIFY(monitors.MonitorForId(-1).IsPrimary());
    }

    void theListShowsPhysicalPixels()
    {
        VorlentDataset project;
        // The second monitor has a scale of 2.0: its rectangle is 1920 by 1080, so the text must
        // say 3840 x 2160, while the rectangle stored in the project stays unscaled.
        const CMonitors monitors(
            {CMonitor(QStringLiteral("eDP-1"), {0, 0, 1920, 1200}, true),
             CMonitor(QStringLiteral("HDMI-1"), {1920, 0, 3840, 1080}, false, 2.0)});
        const MonitorList list = FillMonitorList(monitors, project);
        QCOMPARE(list.entries[2].text, QStringLiteral("HDMI-1 (3840 x 2160)"));
        QCOMPARE(project.MonitorRectTable[1], (PixelRect{1920, 0, 3840, 1080}));
    }

    void negativeCoordinatesAreKept()
    {
        const CMonitors monitors({CMonitor(QStringLiteral("left"), {-1280, -200, 0, 600}, false),
                                  CMonitor(QStringLiteral("main"), {0, 0, 1920, 1080}, true)});
        QCOMPARE(monitors.MonitorForId(0).MonitorRect(), (PixelRect{-1280, -200, 0, 600}));
        // The rectangles come in the order of the ids, so index 1 is the monitor at the origin,
        // after the one with the negative left edge.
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
        // Entry 0 is the default with value -1, so a monitor's entry sits one place after its id:
        // id 0 is entry 1, and that is the selected index expected below.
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

    // A laptop at home keeps the club's projector as the choice, shown as not connected.
    void aChosenMonitorThatIsNotConnectedStaysChosen_data()
    {
        QTest::addColumn<int>("monitors");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("selected");
        // The text counts from one, so id 1 reads "Monitor 2". The single connected monitor gets
        // no entry of its own, as the default already stands for it, and the missing one therefore
        // lands at index 1.
        QTest::newRow("one monitor, the projector chosen")
            << 1 << 1
            << QStringList{Texts::text(TextId::DefaultMonitorEntry), "Monitor 2 (not connected)"}
            << 1;
        QTest::newRow("one monitor, the primary chosen")
            << 1 << -1 << QStringList{Texts::text(TextId::DefaultMonitorEntry)} << 0;
        // The missing monitor is appended after the connected ones: the default, two monitors,
        // then id 2 at index 3.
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
        QCOMPARE(list.entries[size_t(selected)].value, chosen);
        // The connected monitors decide this, not the entries: with one monitor and a missing
        // choice the list has two entries and is still disabled.
        QCOMPARE(list.enabled, monitors > 1);
        QCOMPARE(project.MonitorID, chosen);
    }

    // The presenter chose a monitor at the start; the monitors change during the evening. The
    // presentation covers the chosen monitor wherever it is listed now, and the primary one
    // while it is away, without forgetting the choice.
    void theChosenMonitorIsFollowed_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("chosenId");
        QTest::addColumn<QString>("now");
        QTest::addColumn<int>("covered");
        QTest::addColumn<int>("idAfter");
        QTest::newRow("unchanged") << "projector right" << 1 << "projector right" << 1 << 1;
        // The columns differ on purpose: covered is what the call returns for now, -1 for the
        // primary, while idAfter is the stored choice, which stays 1 for the projector's return.
        QTest::newRow("unplugged: the primary meanwhile")
            << "projector right" << 1 << "laptop" << -1 << 1;
        QTest::newRow("plugged back on the other side, by its name")
            << "projector right" << 1 << "projector left" << 0 << 0;
        // This place is below the laptop with the same left edge, so the projector sorts second
        // and keeps id 1.
        QTest::newRow("by its name wherever it is")
            << "projector right" << 1 << "renamed elsewhere" << 1 << 1;
        QTest::newRow("by its place and size under another name")
            << "projector right" << 1 << "adapter right" << 1 << 1;
        // DP-3 has the old top left corner but is 1920 by 1080 instead of 1280 by 720, so neither
        // the name nor the rectangle matches, even though its id is 1 as well.
        QTest::newRow("another monitor where it was is not it")
            << "projector right" << 1 << "another monitor right" << -1 << 1;
        // With the projector gone the laptop becomes id 0, the very number that was chosen; going
        // by the number alone would cover the laptop as if it were the choice.
        QTest::newRow("chosen on the left and gone: not the laptop that takes its number")
            << "projector left" << 0 << "laptop" << -1 << 0;
        QTest::newRow("the primary stays the primary")
            << "projector right" << -1 << "projector left" << -1 << -1;
        // There is no monitor to remember at the first call, so the number itself is what gets
        // matched once a second monitor appears.
        QTest::newRow("chosen while not connected: its number once there")
            << "laptop" << 1 << "projector right" << 1 << 1;
    }

    void theChosenMonitorIsFollowed()
    {
        QFETCH(QString, start);
        QFETCH(int, chosenId);
        QFETCH(QString, now);
        QFETCH(int, covered);
        QFETCH(int, idAfter);
        // Starts empty; the first call below fills it from the id, and the second call needs that
        // memory to recognise the monitor on the changed desk.
        ChosenMonitor chosen;
        int monitorId = chosenId;
        const int first = FollowChosenMonitor(desk(start), monitorId, chosen);
        // An id beyond the desk gives the primary, as with id 1 on the laptop alone. A chosen -1
        // passes the comparison and gives -1 too.
        QCOMPARE(first, chosenId < desk(start).MonitorCount() ? chosenId : -1);
        QCOMPARE(monitorId, chosenId);
        QCOMPARE(FollowChosenMonitor(desk(now), monitorId, chosen), covered);
        QCOMPARE(monitorId, idAfter);
    }

    // Pulled out and put back on the other side: the choice outlives the time it was away.
    void theChoiceOutlivesTheMonitorsAbsence()
    {
        ChosenMonitor chosen;
        int monitorId = 1;
        QCOMPARE(FollowChosenMonitor(desk(QStringLiteral("projector right")), monitorId, chosen),
                 1);
        QCOMPARE(FollowChosenMonitor(desk(QStringLiteral("laptop")), monitorId, chosen), -1);
        // A stranger at the projector's old corner must not replace the remembered monitor, or the
        // next step would not find HDMI-1 by its name.
        QCOMPARE(
            FollowChosenMonitor(desk(QStringLiteral("another monitor right")), monitorId, chosen),
            -1);
        // The projector now sorts first, so the id variable is rewritten from 1 to 0 along with
        // the result.
        QCOMPARE(FollowChosenMonitor(desk(QStringLiteral("projector left")), monitorId, chosen), 0);
        QCOMPARE(monitorId, 0);
        QCOMPARE(FollowChosenMonitor(desk(QStringLiteral("projector right")), monitorId, chosen),
                 1);
        QCOMPARE(monitorId, 1);

        // The user picks another monitor: that one is followed from now on.
        monitorId = 0;
        // The last call left the id at 1, so a 0 set from outside counts as a new choice: the
        // laptop, which is id 0 on this desk.
        QCOMPARE(FollowChosenMonitor(desk(QStringLiteral("projector right")), monitorId, chosen),
                 0);
        // The laptop is number 1 once the projector stands on its left; an answer of 0 would mean
        // the projector was still being followed.
        QCOMPARE(FollowChosenMonitor(desk(QStringLiteral("projector left")), monitorId, chosen), 1);
    }

    void theRunningScreensAreListed()
    {
        // Built without a list, it takes the screens of the running application, so a
        // QGuiApplication must exist by now.
        const CMonitors monitors;
        QCOMPARE(monitors.MonitorCount(), int(QGuiApplication::screens().size()));
        QVERIFY(monitors.MonitorCount() >= 1);
        // Id 7 stands for a monitor that is not there, which holds with fewer than eight screens;
        // the fallback must then carry the real QScreen of the primary.
        const CMonitor primary = monitors.MonitorForId(7);
        QVERIFY(primary.IsPrimary());
        QCOMPARE(primary.screen(), QGuiApplication::primaryScreen());
        QCOMPARE(primary.MonitorRect(),
                 PixelRect::fromQRect(QGuiApplication::primaryScreen()->geometry()));
        QCOMPARE(CMonitor().DeviceName(), QGuiApplication::primaryScreen()->name());
    }
};

// Creates the application object before the slots run, which the test of the running screens
// relies on. The moc file is included after it because the Q_OBJECT class is defined in this
// source file and not in a header.
QTEST_MAIN(TestCMonitors)
#include "tst_cmonitors.moc"

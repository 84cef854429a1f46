// The editor's line of planned time: the total of the timed rows, and while the evening runs
// the time it will end at the pace so far.
#include "editor/eveningtiming.h"
#include "playback/eveningforecast.h"
#include "playback/runningorderfile.h"
#include "project/vorlentdataset.h"

#include <QTest>

// Both types travel through QTest's data tables as QVariant, as addColumn and QFETCH need. The
// macro has to stand at global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(PlannedTotal)
Q_DECLARE_METATYPE(RunningOrderEntry)

namespace {

// The "now" of the tests. Entries start before it and expected ends are counted from it, so the
// real clock plays no part.
const QDateTime kNine(QDate(2024, 11, 8), QTime(21, 0, 0));
constexpr qint64 kMinute = 60'000;

// Stands in for reading real media files: two films of 10 and 20 minutes, one file whose length is
// still being read, and no length for other paths.
const LengthLookup kLengths = [](const QString &path, bool *pending) -> std::optional<qint64> {
    if (path == QLatin1String("/a/1.mp4"))
        return 10 * kMinute;
    if (path == QLatin1String("/a/2.mp4"))
        return 20 * kMinute;
    // A length still being read and a file without a length both give nullopt; the flag alone
    // tells them apart. It is set but not cleared here, so the caller has to start it at false.
    if (path == QLatin1String("/a/slow.mp4"))
        *pending = true;
    return std::nullopt;
};

// Builds an entry that began minutesAgo before kNine. Without ranMinutes realMs stays unset, which
// marks the show as still running.
RunningOrderEntry Started(int row, const QString &file, int minutesAgo,
                          std::optional<int> ranMinutes)
{
    RunningOrderEntry entry;
    entry.row = row;
    entry.files = {file};
    entry.started = kNine.addSecs(-60 * minutesAgo);
    if (ranMinutes)
        entry.realMs = *ranMinutes * kMinute;
    return entry;
}

} // namespace

class TestEveningTiming : public QObject
{
    Q_OBJECT

    VorlentDataset m_project;

private slots:
    // QTest calls this before each test function and each data row, so the slow film that one test
    // adds to row 3 doesn't reach the others. The document in row 2 has no length in kLengths and
    // adds nothing to the expected ends.
    void init()
    {
        m_project.ResetDefaults({});
        m_project.ProjectPath = QStringLiteral("/a/avond.vrl");
        m_project.series[0].file = QStringLiteral("/a/1.mp4");
        m_project.series[1].file = QStringLiteral("/a/2.mp4");
        m_project.series[2].file = QStringLiteral("/a/3.pdf");
    }

    void theEndAtThePaceSoFar_data()
    {
        QTest::addColumn<QList<RunningOrderEntry>>("entries");
        QTest::addColumn<int>("running");
        QTest::addColumn<int>("minutesLeft");
        // Running -1 means that no show is on. Both films are still to come: 10 + 20 = 30 minutes.
        QTest::newRow("nothing started: the plan") << QList<RunningOrderEntry>{} << -1 << 30;
        QTest::newRow("first show running four minutes")
            << QList<RunningOrderEntry>{Started(0, "/a/1.mp4", 4, std::nullopt)} << 0 << 26;
        // The first show took 12 minutes for 10, a pace of 1.2. The second is then expected to
        // take 20 * 1.2 = 24 minutes, of which 5 are gone, leaving 19.
        QTest::newRow("first took 12 of 10 minutes, second running five")
            << QList<RunningOrderEntry>{Started(0, "/a/1.mp4", 17, 12),
                                        Started(1, "/a/2.mp4", 5, std::nullopt)}
            << 1 << 19;
        // Fifteen minutes into a film of ten, what is left of it counts as 0, not -5, so the 20
        // minutes of the second remain.
        QTest::newRow("a running show past its time adds nothing")
            << QList<RunningOrderEntry>{Started(0, "/a/1.mp4", 15, std::nullopt)} << 0 << 20;
        // A pace of 5 / 10 = 0.5 turns the 20 planned minutes into 10.
        QTest::newRow("first took 5 of 10 minutes, the rest goes twice as fast")
            << QList<RunningOrderEntry>{Started(0, "/a/1.mp4", 5, 5)} << -1 << 10;
    }
    void theEndAtThePaceSoFar()
    {
        QFETCH(QList<RunningOrderEntry>, entries);
        QFETCH(int, running);
        QFETCH(int, minutesLeft);
        RunningOrderEvening evening;
        evening.projectPath = m_project.ProjectPath;
        evening.entries = entries;
        const std::optional<QDateTime> end =
            ExpectedEveningEnd(evening, running, m_project, kLengths, kNine);
        // A failed QVERIFY leaves the test, so an empty end is not dereferenced on the next line.
        QVERIFY(end);
        QCOMPARE(*end, kNine.addSecs(60 * minutesLeft));
    }

    // One unread length withholds the whole answer. Without the slow row the same call gives 30
    // minutes, as in the first row of the table above.
    void noEndWhileALengthIsRead()
    {
        m_project.series[3].file = QStringLiteral("/a/slow.mp4");
        QVERIFY(!ExpectedEveningEnd({}, -1, m_project, kLengths, kNine));
    }

    void theLine_data()
    {
        QTest::addColumn<PlannedTotal>("planned");
        QTest::addColumn<bool>("presenting");
        QTest::addColumn<QString>("text");
        // The total reads as the durations of the rows above it do.
        QTest::newRow("all timed")
            << PlannedTotal{95 * kMinute, 0, false} << false << "Planned: 01:35:00";
        QTest::newRow("some rows without time")
            << PlannedTotal{30 * kMinute + 29'000, 2, false} << false
            << "Planned: 30:29 and 2 rows without a time";
        QTest::newRow("an hour is still minutes")
            << PlannedTotal{60 * kMinute, 0, false} << false << "Planned: 60:00";
        // 4 minutes and 7.5 seconds: the half second is rounded up to 04:08, not cut off to 04:07.
        QTest::newRow("to the nearest second")
            << PlannedTotal{4 * kMinute + 7'500, 0, false} << false << "Planned: 04:08";
        QTest::newRow("nothing timed")
            << PlannedTotal{0, 3, false} << false << "Planned: 00:00 and 3 rows without a time";
        QTest::newRow("presenting") << PlannedTotal{95 * kMinute, 0, false} << true
                                    << "Planned: 01:35:00; at this pace the evening ends at 21:00";
        QTest::newRow("still reading") << PlannedTotal{0, 0, true} << false
                                       << "Planned: reading the lengths of the films and sounds…";
    }
    void theLine()
    {
        QFETCH(PlannedTotal, planned);
        QFETCH(bool, presenting);
        QFETCH(QString, text);
        QCOMPARE(EveningTimingText(planned, presenting ? std::optional(kNine) : std::nullopt),
                 text);
    }
};


// Nothing here opens a window, so a core application without a display is enough.
QTEST_GUILESS_MAIN(TestEveningTiming)
#include "tst_eveningtiming.moc"

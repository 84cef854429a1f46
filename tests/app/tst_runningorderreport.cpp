// The running order of the last evening as the organiser reads it: a table for the terminal and
// the same for a spreadsheet, plan against reality, from the record kept while presenting.
#include "app/runningorderreport.h"
#include "playback/runningorderfile.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

namespace {

// A fixed local time, so the printed dates and times do not depend on the day or the time zone of
// the test run.
const QDateTime kEightPm(QDate(2024, 11, 8), QTime(20, 0, 0));

// The row counts from 0 and is printed from 1. startSecond counts from eight o'clock, and an empty
// realMs means that no playing time is known.
RunningOrderEntry Entry(int row, const QString &title, const QString &file, int startSecond,
                        std::optional<qint64> realMs, ShowEnd end)
{
    RunningOrderEntry entry;
    entry.row = row;
    entry.title = title;
    entry.files = {file};
    entry.started = kEightPm.addSecs(startSecond);
    entry.realMs = realMs;
    entry.end = end;
    return entry;
}

// Opening film of 5:00 that ran 5:12; a slide show of four pictures, stopped; a film of a
// planned 1:30 cut short by the next row; a nested project's sound still running at a crash.
RunningOrderEvening SmallEvening()
{
    RunningOrderEvening evening;
    evening.opened = kEightPm;
    evening.projectPath = QStringLiteral("/club/avond.vrl");
    evening.entries = {
        Entry(0, "Opening", "/club/opening.mp4", 60, 312'400, ShowEnd::ByItself),
        Entry(1, "Reis, \"Noorwegen\"", "/club/1.jpg", 400, 95'000, ShowEnd::Stopped),
        Entry(2, "Kort", "/club/kort.mp4", 500, 61'000, ShowEnd::NextRow),
        Entry(0, "Muziek", "/club/muziek.ogg", 600, std::nullopt, ShowEnd::Closed),
    };
    // Entry takes a single file, so the slide show gets its four pictures here. They make the plan
    // read "4 pictures" instead of a time.
    evening.entries[1].files = {"/club/1.jpg", "/club/2.jpg", "/club/3.jpg", "/club/4.jpg"};
    // A row of a nested project is printed with that project's name before its number: "pauze.vrl
    // 1".
    evening.entries[3].project = QStringLiteral("pauze.vrl");
    return evening;
}

// Stands in for measuring real media files, which do not exist here. Lengths are in milliseconds,
// and a file without one, such as a picture, gives no value.
const LengthLookup kLengths = [](const QString &path, bool *) -> std::optional<qint64> {
    if (path.endsWith(QLatin1String("opening.mp4")))
        return 300'000;
    if (path.endsWith(QLatin1String("kort.mp4")))
        return 90'000;
    if (path.endsWith(QLatin1String("muziek.ogg")))
        return 200'000;
    return std::nullopt;
};

} // namespace

class TestRunningOrderReport : public QObject
{
    Q_OBJECT

private slots:
    // Keeps the locale of the machine out of the expected texts.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void theTable()
    {
        const QString table = RunningOrderTable(MakeRunningOrderReport(SmallEvening(), kLengths));
        // The planned total is 5:00 + 1:30 + 3:20 = 9:50 and the real one 312.4 + 95 + 61 = 468.4
        // s, or 7:48. The total difference is not one minus the other: it adds only rows that have
        // both times, 12.4 - 29 = -16.6 s, shown as -0:17.
        const QString expected = QStringLiteral(
            "Running order of avond.vrl, 2024-11-08 20:00\n"
            "\n"
            "Row          Title                 Planned  Real  Difference     Start  Ended\n"
            "1            Opening                  5:00  5:12       +0:12  20:01:00  by itself\n"
            "2            Reis, \"Noorwegen\"  4 pictures  1:35              20:06:40  stopped\n"
            "3            Kort                     1:30  1:01       -0:29  20:08:20  next row\n"
            "pauze.vrl 1  Muziek                   3:20                    20:10:00  not ended\n"
            "Total                                 9:50  7:48       -0:17\n");
        QCOMPARE(table, expected);
    }

    void theSpreadsheet()
    {
        // Unlike the table, the spreadsheet writes durations with hours and puts the date in each
        // start time.
        const QString csv = RunningOrderCsv(MakeRunningOrderReport(SmallEvening(), kLengths));
        const QStringList lines = csv.split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 7); // header, four rows, total, and the end of the last line
        QCOMPARE(lines[0], QStringLiteral("Row,Title,Planned,Real,Difference,Start,Ended"));
        QCOMPARE(lines[1],
                 QStringLiteral("1,Opening,0:05:00,0:05:12,+0:00:12,2024-11-08 20:01:00,by itself"));
        // A comma and quotes in a title: quoted, the quotes doubled.
        QCOMPARE(lines[2], QStringLiteral("2,\"Reis, \"\"Noorwegen\"\"\",4 pictures,0:01:35,,"
                                          "2024-11-08 20:06:40,stopped"));
        QCOMPARE(lines[4], QStringLiteral("pauze.vrl 1,Muziek,0:03:20,,,2024-11-08 20:10:00,"
                                          "not ended"));
        QCOMPARE(lines[5], QStringLiteral("Total,,0:09:50,0:07:48,-0:00:17,,"));
        QCOMPARE(lines[6], QString());
    }

    // Only slide-show programs: no plan to compare with, so the total claims none.
    void anEveningWithNothingTimedHasNoPlannedTotal()
    {
        RunningOrderEvening evening = SmallEvening();
        evening.entries = {Entry(3, "Diashow", "/club/show.py", 60, 6'000, ShowEnd::ByItself)};
        const QStringList csv =
            RunningOrderCsv(MakeRunningOrderReport(evening, kLengths)).split(QStringLiteral("\r\n"));
        QCOMPARE(csv[2], QStringLiteral("Total,,,0:00:06,,,"));
    }

    // Rounding to whole seconds comes before the choice of form: 59,500 ms becomes 60 s and so
    // 1:00, not 0:60. Hours appear from 3600 s on, and 3700 s gives 1:01:40.
    void shortDurations_data()
    {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QString>("text");
        QTest::newRow("a second and a bit") << 1'240LL << "0:01";
        QTest::newRow("rounded up") << 59'500LL << "1:00";
        QTest::newRow("just under an hour") << 3'599'000LL << "59:59";
        QTest::newRow("an hour") << 3'600'000LL << "1:00:00";
        QTest::newRow("over an hour") << 3'700'000LL << "1:01:40";
    }
    void shortDurations()
    {
        QFETCH(qint64, ms);
        QFETCH(QString, text);
        QCOMPARE(ShortDuration(ms), text);
    }

    // Writes a record with RunningOrderFile and prints it from the same data folder, so what is
    // written and what is read have to agree.
    void printedFromTheKeptRecord()
    {
        QTemporaryDir data;
        const QString project = data.filePath(QStringLiteral("avond.vrl"));
        RunningOrderFile file(data.path(), project);
        const RunningOrderEvening evening = SmallEvening();
        QVERIFY(file.appendEvening(kEightPm, project));
        QVERIFY(file.appendStart(0, evening.entries[2]));
        // The entry itself says 61 s and ended by the next row. The printed line shows 0:00:01 and
        // "by itself", so what counts is the end appended here.
        QVERIFY(file.appendEnd(0, kEightPm.addSecs(501), 1'200, ShowEnd::ByItself));

        QString out;
        QString err;
        QTextStream outStream(&out);
        QTextStream errStream(&err);
        // With true the output is the spreadsheet form. The plan reads "not timed" because
        // /club/kort.mp4 is not there to be measured.
        QCOMPARE(PrintRunningOrder(project, true, data.path(), outStream, errStream), 0);
        outStream.flush();
        QVERIFY2(out.contains(QStringLiteral("\r\n3,Kort,not timed,0:00:01,,2024-11-08 20:08:20,by "
                                             "itself\r\n")),
                 qPrintable(out));
        QVERIFY(err.isEmpty());

        // A project without a record gives status 1 and a message on the error stream that names
        // it.
        QCOMPARE(PrintRunningOrder(data.filePath("ander.vrl"), false, data.path(), outStream,
                                   errStream),
                 1);
        errStream.flush();
        QVERIFY(err.contains(QStringLiteral("ander.vrl")));
    }
};

QTEST_GUILESS_MAIN(TestRunningOrderReport)
#include "tst_runningorderreport.moc"

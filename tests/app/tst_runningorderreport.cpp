// The running order of the last evening as the organiser reads it: a table for the terminal and
// the same for a spreadsheet, plan against reality, from the record kept while presenting; the
// evening whole across restarts, and the evenings before it on request.
#include "app/runningorderreport.h"
#include "playback/heldevening.h"
#include "playback/runningorderfile.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

namespace {

// The zero point for the times in this file: shows and restarts are given as seconds after it. A
// start second of 400 is thus 20:06:40 in the expected texts.
const QDateTime kEightPm(QDate(2024, 11, 8), QTime(20, 0, 0));

RunningOrderEntry Entry(int row, const QString &title, const QString &file, int startSecond,
                        std::optional<qint64> realMs, ShowEnd end)
{
    // The row counts from 0, while the report prints it from 1. An empty realMs is a show whose
    // end was not recorded.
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
    // Several files without a known length make the report print their number, "4 pictures", where
    // a film has its planned time. The helper above takes one file only, hence the change
    // afterwards.
    evening.entries[1].files = {"/club/1.jpg", "/club/2.jpg", "/club/3.jpg", "/club/4.jpg"};
    evening.entries[3].project = QStringLiteral("pauze.vrl");
    return evening;
}

// Fixed lengths by file name, so the tests need no media files. Pictures and scripts have no
// length, and the answer for them is empty rather than 0: a 0 would count as a plan. The second
// parameter is not used here.
const LengthLookup kLengths = [](const QString &path, bool *) -> std::optional<qint64> {
    if (path.endsWith(QLatin1String("opening.mp4")))
        return 300'000;
    if (path.endsWith(QLatin1String("kort.mp4")))
        return 90'000;
    if (path.endsWith(QLatin1String("muziek.ogg")))
        return 200'000;
    return std::nullopt;
};

HeldEvening Held(const RunningOrderEvening &part)
{
    // An evening of one part, so without a restart.
    return HeldEvening{{part}};
}

// The small evening, its program started again after the second show.
HeldEvening RestartedEvening()
{
    RunningOrderEvening first = SmallEvening();
    RunningOrderEvening second = first;
    // Both halves keep the project path and only share out the shows. The second part opens at 485
    // seconds, 20:08:05, before its first show at 500 seconds, so the restart line falls between
    // rows 2 and 3.
    first.entries = first.entries.mid(0, 2);
    second.entries = second.entries.mid(2);
    second.opened = kEightPm.addSecs(8 * 60 + 5);
    return HeldEvening{{first, second}};
}

// What one run of the report leaves behind: its exit status and the text of both streams, kept
// apart so that a test can check that one of them stayed empty.
struct Printed
{
    int status = 0;
    QString out;
    QString err;
};

Printed Print(const QString &project, const ReportOptions &options, const QString &folder)
{
    // The streams write into the strings of the result through a buffer. Without the flushes the
    // strings could still be incomplete when they are returned.
    Printed printed;
    QTextStream out(&printed.out);
    QTextStream err(&printed.err);
    printed.status = PrintRunningOrder(project, options, folder, out, err);
    out.flush();
    err.flush();
    return printed;
}

RunningOrderEntry Show(const QString &title, const QDateTime &started)
{
    // No files and no row are set: the report then leaves the plan empty and numbers the show 1,
    // as the row starts at 0.
    RunningOrderEntry entry;
    entry.title = title;
    entry.started = started;
    return entry;
}

} // namespace

// The first tests build an evening in memory and check the table and the CSV text made from it,
// with lengths from kLengths. The later ones write a record through RunningOrderFile into a
// temporary folder and read it back or print it, so they cover the whole path from the kept file
// to the output.
class TestRunningOrderReport : public QObject
{
    Q_OBJECT

private slots:
    // Printing takes its list separator from the default locale. It is fixed here, and put back
    // after each test, because the last test sets a Dutch one; cleanup also runs when a check in
    // that test fails.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void theTable()
    {
        // The totals are summed in milliseconds and rounded at the end: 312'400 + 95'000 + 61'000
        // is 468'400, so 7:48. The planned total is 5:00 + 1:30 + 3:20. The difference is not one
        // minus the other: it counts only rows with both a plan and a real length, 12.4 s - 29 s =
        // -16.6 s, shown as -0:17.
        const QString table =
            RunningOrderTable(MakeRunningOrderReport(Held(SmallEvening()), kLengths));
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
        // Other than in the table, durations here have their hours written out and the start has
        // its date. The locale is passed in, so the default one plays no part in this test.
        const QString csv =
            RunningOrderCsv(MakeRunningOrderReport(Held(SmallEvening()), kLengths), QLocale::c());
        const QStringList lines = csv.split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 7); // header, four rows, total, and the end of the last line
        QCOMPARE(lines[0], QStringLiteral("Row,Title,Planned,Real,Difference,Start,Ended"));
        QCOMPARE(lines[1],
                 QStringLiteral("1,Opening,0:05:00,0:05:12,+0:00:12,2024-11-08 20:01:00,by itself"));
        // A comma and quotes in a title: quoted, the quotes doubled.
        QCOMPARE(lines[2], QStringLiteral("2,\"Reis, \"\"Noorwegen\"\"\",4 pictures,0:01:35,,"
                                          "2024-11-08 20:06:40,stopped"));
        // The show that never ended keeps its empty fields for real length and difference, so that
        // the columns after them stay in place.
        QCOMPARE(lines[4], QStringLiteral("pauze.vrl 1,Muziek,0:03:20,,,2024-11-08 20:10:00,"
                                          "not ended"));
        QCOMPARE(lines[5], QStringLiteral("Total,,0:09:50,0:07:48,-0:00:17,,"));
        QCOMPARE(lines[6], QString());
    }

    // Only slide-show programs: no plan to compare with, so the total claims none.
    void anEveningWithNothingTimedHasNoPlannedTotal()
    {
        RunningOrderEvening evening = SmallEvening();
        // A single file without a length: its plan stays empty, and so do the planned total and
        // the difference. Only the real 6 seconds are summed.
        evening.entries = {Entry(3, "Diashow", "/club/show.py", 60, 6'000, ShowEnd::ByItself)};
        const QStringList csv =
            RunningOrderCsv(MakeRunningOrderReport(Held(evening), kLengths), QLocale::c())
                .split(QStringLiteral("\r\n"));
        QCOMPARE(csv[2], QStringLiteral("Total,,,0:00:06,,,"));
    }

    // The program started again during the evening: one table, the restart marked where it
    // came, and the totals over the whole evening.
    void aRestartIsMarkedAndCountedInTheTotal()
    {
        // The same shows as in theTable, in two parts. The expected text differs from the one
        // there by the restart line only, which shows that the split changes no row and no total.
        const RunningOrderReport report = MakeRunningOrderReport(RestartedEvening(), kLengths);
        const QString expected = QStringLiteral(
            "Running order of avond.vrl, 2024-11-08 20:00\n"
            "\n"
            "Row          Title                 Planned  Real  Difference     Start  Ended\n"
            "1            Opening                  5:00  5:12       +0:12  20:01:00  by itself\n"
            "2            Reis, \"Noorwegen\"  4 pictures  1:35              20:06:40  stopped\n"
            "— restarted at 20:08 —\n"
            "3            Kort                     1:30  1:01       -0:29  20:08:20  next row\n"
            "pauze.vrl 1  Muziek                   3:20                    20:10:00  not ended\n"
            "Total                                 9:50  7:48       -0:17\n");
        QCOMPARE(RunningOrderTable(report), expected);
        const QStringList csv = RunningOrderCsv(report, QLocale::c()).split(QStringLiteral("\r\n"));
        // One line more than the seven of theSpreadsheet. The restart line stands alone, without
        // separators, and moves the total from index 5 to 6.
        QCOMPARE(csv.size(), 8);
        QCOMPARE(csv[3], QStringLiteral("— restarted at 20:08 —"));
        QCOMPARE(csv[6], QStringLiteral("Total,,0:09:50,0:07:48,-0:00:17,,"));
    }

    void theListSeparatorOfTheDesktop_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QChar>("separator");
        // The separator follows the decimal sign: where a comma is the decimal sign the list takes
        // a semicolon, elsewhere a comma. The language alone does not decide, as the two German
        // rows show.
        QTest::newRow("Dutch") << QLocale(QLocale::Dutch, QLocale::Netherlands) << QChar(u';');
        QTest::newRow("Flemish") << QLocale(QLocale::Dutch, QLocale::Belgium) << QChar(u';');
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << QChar(u';');
        QTest::newRow("French") << QLocale(QLocale::French, QLocale::France) << QChar(u';');
        QTest::newRow("Swiss German, a decimal point")
            << QLocale(QLocale::German, QLocale::Switzerland) << QChar(u',');
        QTest::newRow("American English")
            << QLocale(QLocale::English, QLocale::UnitedStates) << QChar(u',');
        QTest::newRow("British English")
            << QLocale(QLocale::English, QLocale::UnitedKingdom) << QChar(u',');
        QTest::newRow("C") << QLocale::c() << QChar(u',');
    }
    void theListSeparatorOfTheDesktop()
    {
        QFETCH(QLocale, locale);
        QFETCH(QChar, separator);
        QCOMPARE(CsvSeparator(locale), separator);
        const QStringList csv =
            RunningOrderCsv(MakeRunningOrderReport(Held(SmallEvening()), kLengths), locale)
                .split(QStringLiteral("\r\n"));
        // Seven columns have six separators. The first show can be counted in the same way because
        // its title, times and date hold neither a comma nor a semicolon.
        QCOMPARE(csv[0].count(separator), 6);
        QCOMPARE(csv[1].count(separator), 6);
    }

    // A field is quoted when it holds the separator in use, a quote or a line break.
    void fieldsAreQuotedWhereTheyNeedIt_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("field");
        const QLocale dutch(QLocale::Dutch, QLocale::Netherlands);
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        // The same title is tried with both separators: it gets quotes only where its own comma
        // would split the field. The two rows with a semicolon are the mirror image.
        QTest::newRow("a comma, Dutch") << dutch << "Reis, deel 2"
                                        << "Reis, deel 2";
        QTest::newRow("a comma, English") << english << "Reis, deel 2"
                                          << "\"Reis, deel 2\"";
        QTest::newRow("a semicolon, Dutch") << dutch << "Pauze; koffie"
                                            << "\"Pauze; koffie\"";
        QTest::newRow("a semicolon, English") << english << "Pauze; koffie"
                                              << "Pauze; koffie";
        QTest::newRow("quotes") << dutch << "De \"Oude\" Stad"
                                << "\"De \"\"Oude\"\" Stad\"";
        QTest::newRow("a line feed") << english << "Twee\nregels"
                                     << "\"Twee\nregels\"";
        QTest::newRow("a carriage return") << dutch << "Twee\rregels"
                                           << "\"Twee\rregels\"";
        QTest::newRow("nothing to quote") << dutch << "Opening"
                                          << "Opening";
    }
    void fieldsAreQuotedWhereTheyNeedIt()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, title);
        QFETCH(QString, field);
        RunningOrderEvening evening = SmallEvening();
        // Only the opening film is kept, as row 1 with a known plan of 0:05:00; the check below
        // relies on both.
        evening.entries = {evening.entries.first()};
        evening.entries.first().title = title;
        const QString csv =
            RunningOrderCsv(MakeRunningOrderReport(Held(evening), kLengths), locale);
        const QChar separator = CsvSeparator(locale);
        // The search text runs from the line break before row 1 to the first digit of the planned
        // 0:05:00. That pins both ends of the title field, so a missing or an extra quote is
        // noticed.
        const QString row = QStringLiteral("\r\n1") + separator + field + separator + u'0';
        QVERIFY2(csv.contains(row), qPrintable(csv));
    }

    void shortDurations_data()
    {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QString>("text");
        QTest::newRow("a second and a bit") << 1'240LL << "0:01";
        // Rounding to whole seconds comes before the split into minutes: 59.5 seconds become 60
        // and so 1:00, not 0:60.
        QTest::newRow("rounded up") << 59'500LL << "1:00";
        QTest::newRow("just under an hour") << 3'599'000LL << "59:59";
        QTest::newRow("an hour") << 3'600'000LL << "1:00:00";
        // 3'700 seconds are one hour and 100 seconds; from an hour on, the minutes have two
        // digits.
        QTest::newRow("over an hour") << 3'700'000LL << "1:01:40";
    }
    void shortDurations()
    {
        QFETCH(qint64, ms);
        QFETCH(QString, text);
        QCOMPARE(ShortDuration(ms), text);
    }

    void printedFromTheKeptRecord()
    {
        QTemporaryDir data;
        const QString project = data.filePath(QStringLiteral("avond.vrl"));
        RunningOrderFile file(data.path(), project);
        const RunningOrderEvening evening = SmallEvening();
        // The order of a record: first the evening, then the start of a show, then its end. Start
        // and end belong together by their number, here 0.
        QVERIFY(file.appendEvening(kEightPm, project));
        QVERIFY(file.appendStart(0, evening.entries[2]));
        // The entry itself says 61'000 ms and ended by the next row. The report must show the
        // 1'200 ms and the ending given here, since those are what the record holds for the end.
        QVERIFY(file.appendEnd(0, kEightPm.addSecs(501), 1'200, ShowEnd::ByItself));

        // The first option asks for CSV, the second for every evening kept. The planned lengths
        // come from the program's own lookup here, not from kLengths, and a film whose length it
        // cannot get is shown as "not timed".
        const Printed csv = Print(project, {true, false}, data.path());
        QCOMPARE(csv.status, 0);
        QVERIFY2(csv.out.contains(QStringLiteral("\r\n3,Kort,not timed,0:00:01,,2024-11-08 "
                                                 "20:08:20,by itself\r\n")),
                 qPrintable(csv.out));
        QVERIFY(csv.err.isEmpty());

        // No record for this project: status 1, a message that names it, and nothing on the normal
        // output that a spreadsheet could take for a report.
        const Printed none = Print(data.filePath("ander.vrl"), {}, data.path());
        QCOMPARE(none.status, 1);
        QVERIFY(none.out.isEmpty());
        QVERIFY(none.err.contains(QStringLiteral("ander.vrl")));
    }

    // A record cut or altered anywhere: numbers out of their range are passed over, the rest of
    // the evening is printed as kept.
    void aDamagedRecordPrintsWithoutItsBadNumbers()
    {
        QTemporaryDir data;
        const QString project = data.filePath(QStringLiteral("avond.vrl"));
        RunningOrderFile file(data.path(), project);
        QVERIFY(file.appendEvening(kEightPm, project));
        QFile raw(file.path());
        QVERIFY(raw.open(QIODevice::Append));
        // The rows are the two ends of a 32-bit int; the highest would overflow when 1 is added
        // for printing. The lengths lie outside a 64-bit integer: 1e300 far above it, -9.3e18
        // below its lowest value, and 9.2233720368547758e18 is 2^63, just one above its highest.
        // The last show is sound, to prove that reading goes on after the bad ones.
        raw.write(
            R"({"event":"start","n":0,"at":"2024-11-08T20:01:00.000","row":2147483647,"title":"Groot","files":[]}
{"event":"end","n":0,"at":"2024-11-08T20:02:00.000","ms":1e300,"how":"itself"}
{"event":"start","n":1,"at":"2024-11-08T20:03:00.000","row":-2147483648,"title":"Klein","files":[]}
{"event":"end","n":1,"at":"2024-11-08T20:04:00.000","ms":-9.3e18,"how":"stopped"}
{"event":"start","n":2,"at":"2024-11-08T20:05:00.000","row":3,"title":"Lang","files":[]}
{"event":"end","n":2,"at":"2024-11-08T20:06:00.000","ms":9.2233720368547758e18,"how":"next"}
{"event":"start","n":3,"at":"2024-11-08T20:07:00.000","row":4,"title":"Echt","files":[]}
{"event":"end","n":3,"at":"2024-11-08T20:08:00.000","ms":61000,"how":"itself"}
)");
        // Closing writes out what is still buffered, before the record is read through the other
        // object.
        raw.close();

        const QList<RunningOrderEvening> kept = file.readEvenings();
        QCOMPARE(kept.size(), 1);
        QCOMPARE(kept.first().entries.size(), 4);
        for (int i = 0; i < 3; ++i) {
            // A lost length is marked apart from a missing one. Both leave realMs empty, but a
            // show without an end is printed as "not ended", while these did end and keep the way
            // they did.
            QVERIFY(!kept.first().entries[i].realMs);
            QVERIFY(kept.first().entries[i].lengthLost);
        }
        // -1 stands for an unknown row. It is printed as blanks, not as row 0.
        QCOMPARE(kept.first().entries[0].row, -1);
        QCOMPARE(kept.first().entries[1].row, -1);
        QCOMPARE(kept.first().entries[3].realMs, std::optional<qint64>(61'000));

        const Printed table = Print(project, {}, data.path());
        // Bad numbers in the record are no failure of the report.
        QCOMPARE(table.status, 0);
        // How each show ended is kept, its length is not shown.
        QVERIFY2(table.out.contains(QStringLiteral("\n       Groot")), qPrintable(table.out));
        QVERIFY2(table.out.contains(QStringLiteral("20:01:00  by itself\n")),
                 qPrintable(table.out));
        QVERIFY2(table.out.contains(QStringLiteral("20:03:00  stopped\n")), qPrintable(table.out));
        QVERIFY2(table.out.contains(QStringLiteral("20:05:00  next row\n")), qPrintable(table.out));
        // Row 3 of the record is printed as 4. The first column is as wide as "Total" and is
        // followed by two spaces, so titles start at the eighth character; that is also why
        // "Groot" has seven blanks before it.
        QVERIFY2(table.out.contains(QStringLiteral("\n4      Lang   ")), qPrintable(table.out));
        // Only the 61'000 ms of the last show are summed. With no plan in any row, the total has
        // neither a planned time nor a difference.
        QVERIFY2(table.out.contains(QStringLiteral("\nTotal                  1:01\n")),
                 qPrintable(table.out));
    }

    void claimedLengthsBeyondADayAreUnknown_data()
    {
        QTest::addColumn<std::optional<qint64>>("claimed");
        QTest::addColumn<std::optional<qint64>>("planned");
        QTest::newRow("a film") << std::optional<qint64>(5'400'000)
                                << std::optional<qint64>(5'400'000);
        // The limit itself still counts as a length.
        QTest::newRow("a day") << std::optional<qint64>(kLongestPlannedMs)
                               << std::optional<qint64>(kLongestPlannedMs);
        // More than 31 years. Such a claim, like one below zero, becomes unknown and is not cut
        // down to the limit, so it cannot add a false day to the planned total.
        QTest::newRow("991,115,705 s")
            << std::optional<qint64>(991'115'705'000) << std::optional<qint64>();
        QTest::newRow("below zero") << std::optional<qint64>(-1) << std::optional<qint64>();
        QTest::newRow("no length") << std::optional<qint64>() << std::optional<qint64>();
    }

    void claimedLengthsBeyondADayAreUnknown()
    {
        QFETCH(std::optional<qint64>, claimed);
        QFETCH(std::optional<qint64>, planned);
        QCOMPARE(PlausibleLength(claimed), planned);
    }

    // Two evenings kept: one a week before, and one whose program was started again and whose
    // presentation was opened once without a show.
    void everyPartOfTheLastEveningAndEveryEveningOnRequest()
    {
        QTemporaryDir data;
        // The semicolon in the name is there for the Dutch CSV at the end, where it forces quotes
        // around the heading.
        const QString project = data.filePath(QStringLiteral("club; avond.vrl"));
        RunningOrderFile file(data.path(), project);
        const QDateTime weekBefore = kEightPm.addDays(-7);
        QVERIFY(file.appendEvening(weekBefore, project));
        QVERIFY(file.appendStart(0, Show(QStringLiteral("Vorige week"), weekBefore.addSecs(60))));
        QVERIFY(file.appendEnd(0, weekBefore.addSecs(120), 60'000, ShowEnd::ByItself));
        QVERIFY(file.appendEvening(kEightPm, project));
        // This show gets no end, as after a crash. The openings that follow at 21:00 and 21:14
        // still belong to the same evening, while the one a week earlier does not.
        QVERIFY(file.appendStart(0, Show(QStringLiteral("Voor de crash"), kEightPm.addSecs(60))));
        QVERIFY(file.appendEvening(kEightPm.addSecs(3600), project));
        QVERIFY(file.appendEvening(kEightPm.addSecs(3600 + 14 * 60), project));
        // Show numbers start again at 0 with each opening, so this start must not be taken for the
        // unfinished show of the first part.
        QVERIFY(file.appendStart(
            0, Show(QStringLiteral("Na de herstart"), kEightPm.addSecs(3600 + 15 * 60))));
        QVERIFY(file.appendEnd(0, kEightPm.addSecs(3600 + 16 * 60), 60'000, ShowEnd::Stopped));

        const Printed last = Print(project, {}, data.path());
        QCOMPARE(last.status, 0);
        const QStringList lines = last.out.split(u'\n');
        QCOMPARE(lines[0], QStringLiteral("Running order of club; avond.vrl, 2024-11-08 20:00"));
        QVERIFY2(lines[3].contains(QStringLiteral("Voor de crash")), qPrintable(last.out));
        QCOMPARE(lines[4], QStringLiteral("— restarted at 21:14 —"));
        QVERIFY2(lines[5].contains(QStringLiteral("Na de herstart")), qPrintable(last.out));
        QVERIFY2(lines[5].endsWith(QStringLiteral("stopped")), qPrintable(last.out));
        QVERIFY2(lines[6].startsWith(QStringLiteral("Total")), qPrintable(last.out));
        QVERIFY(!last.out.contains(QStringLiteral("Vorige week")));
        QVERIFY(!last.out.contains(QStringLiteral("21:00")));

        // Oldest first: the evening that plain --report shows stays at the bottom.
        const Printed all = Print(project, {false, true}, data.path());
        QCOMPARE(all.status, 0);
        QVERIFY2(all.out.startsWith(
                     QStringLiteral("Running order of club; avond.vrl, 2024-11-01 20:00\n")),
                 qPrintable(all.out));
        QVERIFY(all.out.contains(QStringLiteral("Vorige week")));
        // Asking for all evenings adds text before the last one and changes nothing within it.
        QVERIFY(all.out.endsWith(QStringLiteral("\n") + last.out));

        // For a Dutch spreadsheet: a heading row per evening, an empty row between them.
        QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
        // Print is given no locale: the semicolons below come from the default one set just above.
        const Printed csv = Print(project, {true, true}, data.path());
        QCOMPARE(csv.status, 0);
        const QStringList rows = csv.out.split(QStringLiteral("\r\n"));
        QCOMPARE(rows[0], QStringLiteral("\"Running order of club; avond.vrl, 2024-11-01 20:00\""));
        QCOMPARE(rows[1], QStringLiteral("Row;Title;Planned;Real;Difference;Start;Ended"));
        QVERIFY2(rows[2].startsWith(QStringLiteral("1;Vorige week;")), qPrintable(csv.out));
        QCOMPARE(rows[4], QString());
        // Each evening is a block of its own with heading, column names, shows and total. The
        // first takes rows 0 to 3, row 4 is the empty one, and the second starts at 5.
        QCOMPARE(rows[5], QStringLiteral("\"Running order of club; avond.vrl, 2024-11-08 20:00\""));
        QCOMPARE(rows[8], QStringLiteral("— restarted at 21:14 —"));
        QVERIFY2(rows[9].startsWith(QStringLiteral("1;Na de herstart;")), qPrintable(csv.out));
        // Only the show after the restart has a length, 60'000 ms; the one cut off by the crash
        // adds nothing to the total.
        QVERIFY2(rows[10].startsWith(QStringLiteral("Total;;;0:01:00;")), qPrintable(csv.out));
    }
};

// Only text and files are handled, so no GUI application and no display are needed.
QTEST_GUILESS_MAIN(TestRunningOrderReport)
#include "tst_runningorderreport.moc"

/*
 * Compares plan with reality for the kept evenings of a project and writes the result as a padded
 * table or as CSV. PrintRunningOrder reads the evenings, has MakeRunningOrderReport add up each
 * one, and hands the sums to RunningOrderTable or RunningOrderCsv. Both take their text from
 * cellsOf, so they hold the same rows and differ in how durations and start times are written and
 * how the fields are laid out. Lengths stay in milliseconds until a cell is written, so the totals
 * add unrounded values and can differ by a second from the sum of the printed ones.
 */
#include "app/runningorderreport.h"

#include "playback/heldevening.h"
#include "playback/medialength.h"
#include "playback/runningorderfile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QStringList>
#include <QTextStream>

#include <cstdlib>

namespace {

// The free functions here have no class to lend them a translation context, so they share this
// fixed one.
QString tr(const char *text)
{
    return QCoreApplication::translate("RunningOrderReport", text);
}

constexpr qint64 kMsPerSecond = 1000;

// Rounds half up and drops the sign: 1499 gives 1, 1500 gives 2, and -1500 gives 2 as well. Where
// the sign matters, withSign puts it back.
qint64 roundedSeconds(qint64 ms)
{
    return (std::llabs(ms) + kMsPerSecond / 2) / kMsPerSecond;
}

// Hours are neither padded nor wrapped at a day: 3725 becomes 1:02:05 and 90000 becomes 25:00:00.
QString hoursMinutesSeconds(qint64 seconds)
{
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600)
        .arg(seconds / 60 % 60, 2, 10, QChar(u'0'))
        .arg(seconds % 60, 2, 10, QChar(u'0'));
}

// The sign comes from ms, since the magnitude was written without one. A difference that rounds to
// zero gets no sign: -400 stays 0:00, while -1500 becomes -0:02.
QString withSign(qint64 ms, const QString &magnitude)
{
    if (roundedSeconds(ms) == 0)
        return magnitude;
    return (ms < 0 ? QStringLiteral("-") : QStringLiteral("+")) + magnitude;
}

QString endText(ShowEnd end)
{
    switch (end) {
    case ShowEnd::ByItself:
        return tr("by itself");
    case ShowEnd::Stopped:
        return tr("stopped");
    case ShowEnd::NextRow:
        return tr("next row");
    case ShowEnd::Closed:
        return tr("closed");
    }
    // Reached only by a value outside the enumerators. Without a default case the compiler can
    // warn when ShowEnd gains one.
    return {};
}

QString plannedText(const PlannedLength &planned, bool forSpreadsheet)
{
    switch (planned.kind) {
    case PlannedLength::Kind::Timed:
        return forSpreadsheet ? hoursMinutesSeconds(roundedSeconds(planned.ms))
                              : ShortDuration(planned.ms);
    case PlannedLength::Kind::Pictures:
        return tr("%1 pictures").arg(planned.pictures);
    // Both leave the cell empty; only NotTimed goes on to the words below the switch.
    case PlannedLength::Kind::Nothing:
    case PlannedLength::Kind::Pending:
        return {};
    case PlannedLength::Kind::NotTimed:
        break;
    }
    return tr("not timed");
}

// A row of the report: the cells of a show, or a line of its own where the presentation was
// started again.
struct Row
{
    // A row fills one of the two: with restart set, the cells stay empty.
    QStringList cells;
    QString restart;
};

// The header, the total and the rows of shows have the same seven columns in the same order.
// RunningOrderTable relies on it, as it sizes its widths by the header.
struct Cells
{
    QStringList header;
    QList<Row> rows;
    QStringList total;
};

// The report's cells, with durations written for a person or for a spreadsheet.
Cells cellsOf(const RunningOrderReport &report, bool forSpreadsheet)
{
    const auto duration = [forSpreadsheet](qint64 ms) {
        return forSpreadsheet ? hoursMinutesSeconds(roundedSeconds(ms)) : ShortDuration(ms);
    };
    // The length is passed twice because duration drops the sign: -15000 gives the magnitude 0:15
    // and then the sign.
    const auto difference = [&duration](qint64 ms) { return withSign(ms, duration(ms)); };
    const QString timeFormat =
        forSpreadsheet ? QStringLiteral("yyyy-MM-dd HH:mm:ss") : QStringLiteral("HH:mm:ss");

    Cells cells;
    cells.header = {tr("Row"),        tr("Title"), tr("Planned"), tr("Real"),
                    tr("Difference"), tr("Start"), tr("Ended")};
    // A total of nothing timed would read as a plan of 0:00 that was kept to the second.
    bool anyPlanned = false;
    // The total difference likewise needs at least one row with both a plan and a real length.
    bool anyCompared = false;
    for (qsizetype part = 0; part < report.parts.size(); ++part) {
        const RunningOrderReport::Part &shown = report.parts[part];
        // The first part is the evening's own start, so a restart line comes before the second
        // part and later ones.
        if (part > 0) {
            const QString at = shown.opened.toString(QStringLiteral("HH:mm"));
            cells.rows.append({{}, tr("— restarted at %1 —").arg(at)});
        }
        for (const RunningOrderReport::Line &line : shown.lines) {
            // Only with both lengths is there a difference: planned 60000 and real 75000 gives
            // +0:15.
            const bool both = line.planned.isTimed() && line.realMs;
            anyPlanned = anyPlanned || line.planned.isTimed();
            anyCompared = anyCompared || both;
            cells.rows.append({{line.row, line.title, plannedText(line.planned, forSpreadsheet),
                                line.realMs ? duration(*line.realMs) : QString(),
                                both ? difference(*line.realMs - line.planned.ms) : QString(),
                                line.started.toString(timeFormat), line.ended},
                               {}});
        }
    }
    cells.total = {tr("Total"),
                   QString(),
                   anyPlanned ? duration(report.plannedMs) : QString(),
                   duration(report.realMs),
                   anyCompared ? difference(report.differenceMs) : QString(),
                   QString(),
                   QString()};
    return cells;
}

// Quotes a field only if it holds the separator, a quote or a line break. Quotes inside are
// doubled: a "b" becomes "a ""b""".
QString csvField(const QString &text, QChar separator)
{
    bool quote = false;
    for (const QChar c : text)
        quote = quote || c == separator || c == u'"' || c == u'\r' || c == u'\n';
    if (!quote)
        return text;
    QString doubled = text;
    doubled.replace(u'"', QStringLiteral("\"\""));
    return u'"' + doubled + u'"';
}

QString csvLine(const QStringList &fields, QChar separator)
{
    QStringList quoted;
    for (const QString &field : fields)
        quoted.append(csvField(field, separator));
    return quoted.join(separator) + QStringLiteral("\r\n");
}

QString headingOf(const RunningOrderReport &report)
{
    // An evening without parts gets an invalid time, which Qt writes as empty text.
    const QDateTime began = report.parts.isEmpty() ? QDateTime() : report.parts.first().opened;
    return tr("Running order of %1, %2")
        .arg(QFileInfo(report.projectPath).fileName(),
             began.toString(QStringLiteral("yyyy-MM-dd HH:mm")));
}

} // namespace

// Both bounds are allowed: 0 and 86400000 pass, 86400001 becomes no length. A length that was
// absent stays absent.
std::optional<qint64> PlausibleLength(std::optional<qint64> ms)
{
    if (ms && (*ms < 0 || *ms > kLongestPlannedMs))
        return std::nullopt;
    return ms;
}

QString ShortDuration(qint64 ms)
{
    // Rounding comes before the choice of form, so 3599600 ms becomes 1:00:00 and not 60:00.
    const qint64 seconds = roundedSeconds(ms);
    if (seconds >= 3600)
        return hoursMinutesSeconds(seconds);
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QChar(u'0'));
}

QChar CsvSeparator(const QLocale &locale)
{
    return locale.decimalPoint() == QStringLiteral(",") ? u';' : u',';
}

// The three totals cover different rows, so differenceMs need not be realMs less plannedMs. With
// one show planned at 60 s that took 70 s and an untimed one of 30 s, they are 60, 100 and +10 s.
RunningOrderReport MakeRunningOrderReport(const HeldEvening &evening, const LengthLookup &lengthOf)
{
    RunningOrderReport report;
    if (!evening.parts.isEmpty())
        report.projectPath = evening.parts.first().projectPath;
    for (const RunningOrderEvening &part : evening.parts) {
        RunningOrderReport::Part shown;
        shown.opened = part.opened;
        for (const RunningOrderEntry &entry : part.entries) {
            RunningOrderReport::Line line;
            // Rows are stored from 0 and shown from 1; a negative row has no number. Row 2 of
            // project B reads "B 3", without a project "3", and a project without a row just "B".
            const QString number = entry.row >= 0 ? QString::number(entry.row + 1) : QString();
            line.row = entry.project.isEmpty() || number.isEmpty() ? entry.project + number
                                                                   : entry.project + u' ' + number;
            line.title = entry.title;
            line.planned = PlanFiles(entry.files, entry.looped, lengthOf);
            line.realMs = entry.realMs;
            line.started = entry.started;
            // A show that ended but whose length was lost still tells how it ended.
            line.ended = entry.realMs || entry.lengthLost ? endText(entry.end) : tr("not ended");
            if (line.planned.isTimed())
                report.plannedMs += line.planned.ms;
            if (line.realMs)
                report.realMs += *line.realMs;
            if (line.planned.isTimed() && line.realMs)
                report.differenceMs += *line.realMs - line.planned.ms;
            shown.lines.append(line);
        }
        report.parts.append(shown);
    }
    return report;
}

QString RunningOrderTable(const RunningOrderReport &report)
{
    const Cells cells = cellsOf(report, false);
    QList<qsizetype> widths;
    for (const QString &title : cells.header)
        widths.append(title.size());
    // Restart rows have no cells, so their long text does not widen a column.
    const auto widen = [&widths](const QStringList &row) {
        for (qsizetype i = 0; i < row.size(); ++i)
            widths[i] = qMax(widths[i], row[i].size());
    };
    for (const Row &row : cells.rows)
        widen(row.cells);
    widen(cells.total);
    // Times line up on the right, words on the left.
    const auto lineOf = [&widths](const QStringList &row) {
        QStringList padded;
        for (qsizetype i = 0; i < row.size(); ++i) {
            // Row, Title and Ended are words; the columns between them are figures.
            const bool words = i <= 1 || i == 6;
            padded.append(words ? row[i].leftJustified(widths[i])
                                : row[i].rightJustified(widths[i]));
        }
        QString line = padded.join(QStringLiteral("  "));
        // The last column is padded on the right too, which would leave blanks at the line's end.
        while (line.endsWith(u' '))
            line.chop(1);
        return line + u'\n';
    };
    QString text = headingOf(report) + QStringLiteral("\n\n");
    text += lineOf(cells.header);
    for (const Row &row : cells.rows)
        text += row.restart.isEmpty() ? lineOf(row.cells) : row.restart + u'\n';
    text += lineOf(cells.total);
    return text;
}

// A restart becomes a record of a single field.
QString RunningOrderCsv(const RunningOrderReport &report, const QLocale &locale)
{
    const QChar separator = CsvSeparator(locale);
    const Cells cells = cellsOf(report, true);
    QString text = csvLine(cells.header, separator);
    for (const Row &row : cells.rows)
        text += csvLine(row.restart.isEmpty() ? row.cells : QStringList{row.restart}, separator);
    text += csvLine(cells.total, separator);
    return text;
}

int PrintRunningOrder(const QString &projectPath, const ReportOptions &options,
                      const QString &folder, QTextStream &out, QTextStream &err)
{
    const QList<HeldEvening> evenings =
        HeldEvenings(RunningOrderFile(folder, projectPath).readEvenings());
    if (evenings.isEmpty()) {
        err << tr("vorlent: no running order of %1 has been kept yet; it is kept while the "
                  "project is presented.")
                   .arg(projectPath)
            << '\n';
        return 1;
    }
    // Here there is no window to keep waiting: the lengths are read at once.
    const LengthLookup readNow = [](const QString &path, bool *) {
        return PlausibleLength(ReadMediaLengthMs(path));
    };
    const QLocale desktop;
    const QChar separator = CsvSeparator(desktop);
    // The return above makes sure there is a last evening to take.
    const QList<HeldEvening> shown =
        options.allEvenings ? evenings : QList<HeldEvening>{evenings.last()};
    // Each text ends its own last line, so one more line end between two of them makes the empty
    // line.
    QStringList texts;
    for (const HeldEvening &evening : shown) {
        const RunningOrderReport report = MakeRunningOrderReport(evening, readNow);
        if (!options.csv)
            texts.append(RunningOrderTable(report));
        else if (options.allEvenings) // one block per evening, each under its heading
            texts.append(csvLine({headingOf(report)}, separator) +
                         RunningOrderCsv(report, desktop));
        else
            texts.append(RunningOrderCsv(report, desktop));
    }
    // The evenings apart by an empty line.
    out << texts.join(options.csv ? QStringLiteral("\r\n") : QStringLiteral("\n"));
    return 0;
}

#pragma once

#include "playback/plannedlength.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

struct HeldEvening;
class QLocale;
class QTextStream;

/** The running order of an evening as the organiser reads it afterwards: plan against reality. */
struct RunningOrderReport
{
    struct Line
    {
        QString row;
        QString title;
        PlannedLength planned;
        std::optional<qint64> realMs; // none: the program ended during the show
        QDateTime started;
        QString ended;
    };

    // One opening of the presentation; every part after the first is a restart.
    struct Part
    {
        QDateTime opened;
        QList<Line> lines;
    };

    QString projectPath;
    QList<Part> parts;
    // Over all parts:
    qint64 plannedMs = 0;    // the timed rows
    qint64 realMs = 0;       // the rows that ended
    qint64 differenceMs = 0; // the rows with both
};

/** What --report is asked to print. */
struct ReportOptions
{
    bool csv = false;         // for a spreadsheet instead of the terminal
    bool allEvenings = false; // every evening kept, oldest first, instead of the last
};

RunningOrderReport MakeRunningOrderReport(const HeldEvening &evening, const LengthLookup &lengthOf);

// A table for the terminal under a heading with the project and the evening's start: row,
// title, planned, real, difference, start, how it ended; a line where the presentation was
// started again; the total.
QString RunningOrderTable(const RunningOrderReport &report);
// The same for a spreadsheet, without the heading: the fields apart by the list separator of
// locale, quoted where a field needs it, times as h:mm:ss.
QString RunningOrderCsv(const RunningOrderReport &report, const QLocale &locale);
// The list separator of a desktop in locale: a semicolon where the decimal separator is a
// comma (Dutch, German, French), else a comma.
QChar CsvSeparator(const QLocale &locale);

// Prints the last evening of the project kept in folder, or every evening, as tables or as CSV
// for the desktop's locale. The result is the exit status: 0 printed, 1 no evening has been
// kept for the project.
int PrintRunningOrder(const QString &projectPath, const ReportOptions &options,
                      const QString &folder, QTextStream &out, QTextStream &err);

// A film's own claim of its length is data of the file: a length beyond a day, or below zero,
// is no length in the plan.
constexpr qint64 kLongestPlannedMs = qint64(24) * 3600 * 1000;
std::optional<qint64> PlausibleLength(std::optional<qint64> ms);

// "m:ss", or "h:mm:ss" from an hour on; rounded to the second.
QString ShortDuration(qint64 ms);

#pragma once

#include "playback/plannedlength.h"

#include <QDateTime>
#include <QList>
#include <QString>

struct RunningOrderEvening;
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

    QString projectPath;
    QDateTime opened;
    QList<Line> lines;
    qint64 plannedMs = 0;    // the timed rows
    qint64 realMs = 0;       // the rows that ended
    qint64 differenceMs = 0; // the rows with both
};

RunningOrderReport MakeRunningOrderReport(const RunningOrderEvening &evening, const LengthLookup &lengthOf);

// A table for the terminal: row, title, planned, real, difference, start, how it ended; total.
QString RunningOrderTable(const RunningOrderReport &report);
// The same for a spreadsheet: comma-separated, quoted where a field needs it, times as h:mm:ss.
QString RunningOrderCsv(const RunningOrderReport &report);

// Prints the last evening of the project kept in folder, as a table or as CSV. The result is
// the exit status: 0 printed, 1 no evening has been kept for the project.
int PrintRunningOrder(const QString &projectPath, bool csv, const QString &folder,
                      QTextStream &out, QTextStream &err);

// "m:ss", or "h:mm:ss" from an hour on; rounded to the second.
QString ShortDuration(qint64 ms);

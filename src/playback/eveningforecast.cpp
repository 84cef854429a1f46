/*
 * Estimates the end of an evening by adding to the present time what is left of the running entry
 * and the planned lengths of the shown rows not yet started. Both are scaled by how real times
 * have compared with planned ones so far. A single pending length makes the result empty.
 */
#include "playback/eveningforecast.h"

#include "playback/runningorderfile.h"
#include "project/vorlentdataset.h"

#include <QFileInfo>
#include <QSet>

std::optional<QDateTime> ExpectedEveningEnd(const RunningOrderEvening &evening, int runningEntry,
                                            const VorlentDataset &project,
                                            const LengthLookup &lengthOf, const QDateTime &now)
{
    const QString projectName = project.ProjectPath == evening.projectPath
                                    ? QString()
                                    : QFileInfo(project.ProjectPath).fileName();
    qint64 plannedDone = 0;
    qint64 realDone = 0;
    QSet<int> startedRows;
    for (const RunningOrderEntry &entry : evening.entries) {
        if (entry.project == projectName)
            startedRows.insert(entry.row);
        // Without a real time the entry's row still counts as started, but it has no say in the
        // pace.
        if (!entry.realMs)
            continue;
        const PlannedLength planned = PlanFiles(entry.files, entry.looped, lengthOf);
        if (planned.kind == PlannedLength::Kind::Pending)
            return std::nullopt;
        if (planned.isTimed() && planned.ms > 0) {
            plannedDone += planned.ms;
            realDone += *entry.realMs;
        }
    }
    // With 600000 ms planned and 660000 ms real the pace is 1.1, so a row planned at 300000 ms
    // counts as 330000 ms.
    const double pace = plannedDone > 0 ? double(realDone) / double(plannedDone) : 1.0;

    double leftMs = 0;
    if (runningEntry >= 0 && runningEntry < evening.entries.size()) {
        const RunningOrderEntry &running = evening.entries[runningEntry];
        const PlannedLength planned = PlanFiles(running.files, running.looped, lengthOf);
        if (planned.kind == PlannedLength::Kind::Pending)
            return std::nullopt;
        // An entry that has overrun its scaled length adds nothing, instead of shortening the
        // rest.
        if (planned.isTimed())
            leftMs += qMax(0.0, double(planned.ms) * pace - double(running.started.msecsTo(now)));
    }
    const int shown = project.shownSeriesCount();
    for (int row = 0; row < shown; ++row) {
        if (startedRows.contains(row))
            continue;
        const SeriesEntry &series = project.series[size_t(row)];
        const PlannedLength planned =
            PlanFiles(LocalFilesOf(project, series), LoopsAudio(series.arguments), lengthOf);
        if (planned.kind == PlannedLength::Kind::Pending)
            return std::nullopt;
        if (planned.isTimed())
            leftMs += double(planned.ms) * pace;
    }
    return now.addMSecs(qint64(leftMs + 0.5));
}

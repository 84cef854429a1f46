/*
 * Works out planned times from the files of a row. LocalFilesOf turns the stored list into local
 * paths, PlanFiles sorts them into a kind and adds up their lengths, and PlanProject does both for
 * each row shown and sums the results.
 */
#include "playback/plannedlength.h"

#include "playback/filekinds.h"
#include "playback/seriespaths.h"
#include "project/limits.h"
#include "project/seriescommand.h"
#include "project/seriesentry.h"
#include "project/vorlentdataset.h"

namespace {

PlannedLength notTimed()
{
    return {PlannedLength::Kind::NotTimed, 0, 0};
}

} // namespace

// Only the first letter counts, in either case, so "l", "L" and "loop" all loop.
bool LoopsAudio(const QString &arguments)
{
    return !arguments.isEmpty() && arguments[0].toLower() == u'l';
}

PlannedLength PlanFiles(const QStringList &files, bool looped, const LengthLookup &lengthOf)
{
    if (files.isEmpty())
        return {};
    // Asked of the whole list: one element that is no picture sends the row on to the tests below,
    // which go by the first file.
    if (IsPictureFile(files.join(u';')))
        return {PlannedLength::Kind::Pictures, 0, int(files.size())};
    const QString &first = files.first();
    if (IsProjectFile(first))
        return notTimed();
    const bool soundList = IsAudioFile(first);
    if (soundList && looped)
        return notTimed();
    const QStringList played = soundList ? files : QStringList{first};
    qint64 total = 0;
    bool pending = false;
    for (const QString &file : played) {
        // Needs a fresh start for each file, because a lookup only ever sets it to true.
        bool stillReading = false;
        const std::optional<qint64> length = lengthOf(file, &stillReading);
        // A pending file does not end the loop, so the reads of the later files are asked for in
        // the same pass, and a later file without a length still makes the row NotTimed. Sounds of
        // 180000 and 200000 ms give 380000.
        if (stillReading)
            pending = true;
        else if (!length)
            return notTimed();
        else
            total += *length;
    }
    if (pending)
        return {PlannedLength::Kind::Pending, 0, 0};
    return {PlannedLength::Kind::Timed, total, 0};
}

QStringList LocalFilesOf(const VorlentDataset &project, const SeriesEntry &entry)
{
    if (entry.file.isEmpty() || CommandOf(entry.file) != SeriesCommand::None)
        return {};
    const LocalSeriesPaths local(project);
    QStringList files;
    for (const QString &stored : SplitList(entry.file, u';', Limits::kMaxListFiles))
        files.append(local(stored));
    return files;
}

PlannedTotal PlanProject(const VorlentDataset &project, const LengthLookup &lengthOf)
{
    PlannedTotal total;
    const int shown = project.shownSeriesCount();
    for (int i = 0; i < shown; ++i) {
        const SeriesEntry &entry = project.series[size_t(i)];
        const PlannedLength planned =
            PlanFiles(LocalFilesOf(project, entry), LoopsAudio(entry.arguments), lengthOf);
        switch (planned.kind) {
        case PlannedLength::Kind::Nothing:
            break;
        case PlannedLength::Kind::Timed:
            total.ms += planned.ms;
            break;
        // A pending row adds nothing to ms, so the sum is only a partial one while pending is set.
        case PlannedLength::Kind::Pending:
            total.pending = true;
            break;
        case PlannedLength::Kind::Pictures:
        case PlannedLength::Kind::NotTimed:
            ++total.untimedRows;
            break;
        }
    }
    return total;
}

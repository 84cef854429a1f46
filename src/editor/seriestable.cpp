/*
 * Carries out the edits of the series table directly on the project's series array and derives
 * from each entry what the form shows: the display name, whether the file is found and how the
 * file field looks. Choosing files ends in one shared step that brings the display name, duration,
 * title and row count in line with the new file. The file field's look relies on FileFound, so
 * UpdateFileFound has to run before it. Only DeleteSeries tests its row; the other edits need one
 * that lies within the array.
 */
#include "editor/seriestable.h"

#include "editor/fileexistscache.h"
#include "evening/picturelist.h"
#include "playback/filekinds.h"
#include "playback/seriespaths.h"
#include "project/limits.h"
#include "project/seriescommand.h"
#include "project/textlist.h"
#include "project/vorlentdataset.h"

#include <QDir>

#include <algorithm>
#include <utility>

namespace {

// Projects made on Windows separate folders with '\', paths chosen here with '/'.
QString withoutFolders(const QString &part)
{
    // The last separator of either kind counts, so "D:\films/a.mp4" gives "a.mp4". Without one
    // both searches give -1 and the whole text is kept.
    const qsizetype slash = qMax(part.lastIndexOf(u'\\'), part.lastIndexOf(u'/'));
    return slash < 0 ? part : part.mid(slash + 1);
}

bool ownFileExists(const QString &file, const LocalSeriesPaths &local, FileExistsCache &files)
{
    return AllFilesExist(
        file, [&local, &files](const QString &stored) { return files.exists(local(stored)); });
}

} // namespace

QString DisplayName(const QString &file)
{
    // A list is shortened name by name: "C:\a\x.jpg;C:\a\y.jpg" becomes "x.jpg;y.jpg".
    if (!file.contains(u';'))
        return withoutFolders(file);
    QStringList names;
    for (const QString &part : SplitList(file, u';', Limits::kMaxListFiles))
        names.append(withoutFolders(part));
    return names.join(u';');
}

void UpdateDisplayFiles(VorlentDataset &project)
{
    for (SeriesEntry &entry : project.series)
        entry.DisplayFile = project.ToonPadnaam ? entry.file : DisplayName(entry.file);
}

bool IsSeriesCommand(const QString &file)
{
    return CommandOf(file) != SeriesCommand::None;
}

void UpdateFileFound(VorlentDataset &project, FileExistsCache &files)
{
    const LocalSeriesPaths local(project);
    for (SeriesEntry &entry : project.series) {
        // Open comes first because it is a command too, but one that needs a file: the project
        // named in its arguments. The other commands count as found without asking the disk.
        if (CommandOf(entry.file) == SeriesCommand::Open)
            entry.FileFound = files.exists(local(entry.arguments));
        else
            entry.FileFound =
                IsSeriesCommand(entry.file) || ownFileExists(entry.file, local, files);
    }
}

FileFieldLook FileFieldLookFor(const SeriesEntry &entry)
{
    FileFieldLook look;
    look.command = IsSeriesCommand(entry.file);
    // A ';' in the first two characters is no list of files.
    look.fileList = entry.file.indexOf(u';') >= 2;
    look.missing = !entry.FileFound;
    return look;
}

int SteppedVolume(int shown, int step, int baseVolumeDb)
{
    // The series volume comes on top of the base, and their sum is kept from passing 0 dB. With a
    // base of -10 the highest is 10, so 8 stepped by 3 gives 10, not 11. If the highest itself
    // falls below kLowestSeriesVolumeDb, that floor wins.
    const int highest = -baseVolumeDb;
    const int value = shown + step;
    if (value > highest)
        return qMax(highest, kLowestSeriesVolumeDb);
    return qMax(value, kLowestSeriesVolumeDb);
}

void CountSeriesUpTo(VorlentDataset &project, int row)
{
    // A row that is already shown leaves the count alone; a later one raises it just far enough to
    // include that row, up to kMaxRows.
    if (row >= project.shownSeriesCount())
        project.AantalRijen = qMin(Limits::RowsForSeries(row + 1), Limits::kMaxRows);
}

namespace {

// The row's file was chosen anew: what follows from it.
void takeChosenFile(VorlentDataset &project, int row)
{
    // Expects entry.file to hold the new choice already. The old duration belonged to the former
    // file, and a title the user typed is kept.
    SeriesEntry &entry = project.series[size_t(row)];
    entry.DurationText.clear();
    entry.DisplayFile = project.ToonPadnaam ? entry.file : DisplayName(entry.file);
    if (entry.title.isEmpty())
        entry.title = DisplayName(entry.file);
    CountSeriesUpTo(project, row);
}

void sortByFileName(QStringList &paths)
{
    // Compares names without their folders and without regard to case. Equal names from different
    // folders stay in the order given.
    std::stable_sort(paths.begin(), paths.end(), [](const QString &a, const QString &b) {
        return QString::compare(DisplayName(a), DisplayName(b), Qt::CaseInsensitive) < 0;
    });
}

} // namespace

bool ApplyChosenFile(VorlentDataset &project, int row, const QString &path, bool add)
{
    SeriesEntry &entry = project.series[size_t(row)];
    // The ';' separates the files of a row, so an added path containing one would be read as two
    // files.
    if (add && path.contains(u';'))
        return false;
    if (add && !entry.file.isEmpty())
        entry.file += u';' + path;
    else
        entry.file = path;
    takeChosenFile(project, row);
    return true;
}

ChosenFiles ApplyChosenFiles(VorlentDataset &project, int row, QStringList paths, bool add)
{
    if (paths.size() == 1)
        return ApplyChosenFile(project, row, paths.first(), add) ? ChosenFiles::Taken
                                                                 : ChosenFiles::Semicolon;
    // All refusals come before the first write, so a refused choice leaves the row as it was.
    for (const QString &path : std::as_const(paths)) {
        if (path.contains(u';'))
            return ChosenFiles::Semicolon;
    }
    SeriesEntry &entry = project.series[size_t(row)];
    const bool joins = add && !entry.file.isEmpty();
    // Files already in the row count towards the limit only when the new ones join them; a
    // replacement starts from 0.
    const qsizetype held = joins ? SplitList(entry.file, u';', Limits::kMaxListFiles).size() : 0;
    if (held + paths.size() > Limits::kMaxListFiles)
        return ChosenFiles::TooMany;
    // Only the new files are sorted; those already in the row keep their places in front.
    sortByFileName(paths);
    const QString list = paths.join(u';');
    entry.file = joins ? entry.file + u';' + list : list;
    takeChosenFile(project, row);
    return ChosenFiles::Taken;
}

bool SwitchViewerOnForPictures(VorlentDataset &project, int row)
{
    // True only when the setting was really changed, so the caller can tell whether anything
    // happened.
    if (!ShowsOnlyFirstPicture(project, project.series[size_t(row)]))
        return false;
    project.InternAfbeeldingen = 1;
    return true;
}

QStringList PicturesInFolder(const QString &folder)
{
    const QDir dir(folder);
    QStringList pictures;
    for (const QString &name : dir.entryList(QDir::Files | QDir::Readable)) {
        if (IsPictureFile(name))
            pictures.append(dir.filePath(name));
    }
    // Uses the same order as files picked one by one, so both ways of choosing give the same list.
    sortByFileName(pictures);
    return pictures;
}

void ClearSeriesFileFields(VorlentDataset &project, int row)
{
    // The title and the arguments stay.
    SeriesEntry &entry = project.series[size_t(row)];
    entry.file.clear();
    entry.DisplayFile.clear();
    entry.DurationText.clear();
}

void SwapSeriesContent(VorlentDataset &project, int first, int second)
{
    SeriesEntry &a = project.series[size_t(first)];
    SeriesEntry &b = project.series[size_t(second)];
    // FileFound does not move along, so UpdateFileFound has to run after a swap.
    std::swap(a.title, b.title);
    std::swap(a.file, b.file);
    std::swap(a.DisplayFile, b.DisplayFile);
    std::swap(a.arguments, b.arguments);
}

void DeleteSeries(VorlentDataset &project, int row)
{
    const int count = project.shownSeriesCount();
    if (row < 0 || row >= count)
        return;
    // Moves the deleted content down to the last shown row, where it is cleared: with 4 series,
    // deleting row 1 swaps 1 with 2 and 2 with 3, then empties row 3.
    for (int i = row; i < count - 1; ++i)
        SwapSeriesContent(project, i, i + 1);
    SeriesEntry &last = project.series[size_t(count - 1)];
    last.title.clear();
    last.file.clear();
    last.DisplayFile.clear();
    last.arguments.clear();
    project.AantalRijen = qMax(Limits::kMinRows, project.AantalRijen - 1);
}

void EraseAllSeries(VorlentDataset &project)
{
    project.Titel.clear();
    for (SeriesEntry &entry : project.series) {
        entry.title.clear();
        entry.file.clear();
        entry.DisplayFile.clear();
        entry.arguments.clear();
        entry.DurationText.clear();
    }
    project.ToonPadnaam = 1;
    project.NegeerSchijfletters = 0;
    project.MonitorID = -1;
    // The list form starts again at the minimum, while the grid form keeps its full set of rows.
    project.AantalRijen =
        project.AlternatieveLayout ? Limits::kMinRows : Limits::kGridFormRows;
}

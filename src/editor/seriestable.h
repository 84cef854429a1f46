#pragma once

#include <QStringList>

class FileExistsCache;
class VorlentDataset;
struct SeriesEntry;

/**
 * The rules by which the editor shows and changes the series table, apart from any widget:
 * the display form of a file, which files are found, the volume arrows, and the row edits of
 * the list form (add, move, delete) and of erase all.
 */

// The file as the editor shows it with show path off: each ';'-separated part without its
// folders ('\' or '/' separated), the parts joined by ';'.
QString DisplayName(const QString &file);
// DisplayFile of every series: the file itself with ToonPadnaam, else DisplayName(file).
void UpdateDisplayFiles(VorlentDataset &project);
// FileFound of every series: all its files exist here (an empty file passes), or it is one of
// the commands "@back", "@exit", "@gong", or "@open" naming a file that exists. The files are
// looked for through files.
void UpdateFileFound(VorlentDataset &project, FileExistsCache &files);

// "@back", "@exit", "@gong" or "@open", written exactly so.
bool IsSeriesCommand(const QString &file);

/** How a file field flags its series. */
struct FileFieldLook
{
    bool command = false;  // blue text
    bool fileList = false; // light-blue ground: several files
    bool missing = false;  // red text, also over the light blue
};
FileFieldLook FileFieldLookFor(const SeriesEntry &entry);

// One click of a volume arrow (step +1 or -1) on the value shown: at most -baseVolumeDb (the
// series can take back the base volume, never go above full) and at least -60 dB.
int SteppedVolume(int shown, int step, int baseVolumeDb);
constexpr int kLowestSeriesVolumeDb = -60;

// A series given a title or a file beyond the project's series count joins the count, so
// that the presentation shows it and its show is watched.
void CountSeriesUpTo(VorlentDataset &project, int row);

// Kies confirmed with path: with add (Ctrl held) the path joins the row's files after a ';',
// otherwise it replaces the file. False, and nothing changed, when a path to add holds ';'.
// The duration is emptied, the display file follows, an empty title takes the file's name.
bool ApplyChosenFile(VorlentDataset &project, int row, const QString &path, bool add);

/** What became of files chosen for a row. */
enum class ChosenFiles
{
    Taken,
    Semicolon, // a path of a list holds ';'
    TooMany,   // the list would hold more than Limits::kMaxListFiles files
};

// Kies confirmed with paths: one path as ApplyChosenFile; several become a list in the order
// of their file names (letter case aside), replacing the row's file or, with add, joining it.
// Nothing is changed unless they are Taken.
ChosenFiles ApplyChosenFiles(VorlentDataset &project, int row, QStringList paths, bool add);

// A row just given several pictures in a project whose internal viewer is off would show only
// the first of them in the desktop's viewer: the internal viewer is switched on. True when it
// was; the options switch it off again.
bool SwitchViewerOnForPictures(VorlentDataset &project, int row);

// The pictures of folder that the viewer shows, as whole paths in the order of their names
// (letter case aside).
QStringList PicturesInFolder(const QString &folder);

// Wis of a row: the file, its display and its duration are emptied; title, arguments and
// volume stay.
void ClearSeriesFileFields(VorlentDataset &project, int row);

// The list form's edits. The content of a series (title, file, display file, arguments) moves;
// volume, duration and run state stay with the position.
void SwapSeriesContent(VorlentDataset &project, int first, int second);
// Removes series row: the later ones move up, the last one is emptied, the count shrinks.
void DeleteSeries(VorlentDataset &project, int row);

// Alles wissen: title and every series' title, file, display file, arguments and duration are
// emptied (volumes stay); show path on, portable off, the primary monitor; one series in the
// list form, ten in the grid.
void EraseAllSeries(VorlentDataset &project);

#pragma once

#include <QString>
#include <QStringList>

#include <functional>

/**
 * Lists in one text and the kinds of files a series can name. The rules follow the stored
 * texts as they are written in a project file; turning a stored path into one to open on this
 * machine is StoredPathResolver's job.
 */

// Splits at the separator and at line feeds; consecutive separators give empty elements, one
// at the very end adds none, and an empty text has none.
QStringList SplitList(const QString &text, QChar separator, int maxCount);
QString ElementAt(const QString &text, int index, QChar separator);
int CountElements(const QString &text, QChar separator);

// True when the path is not empty and names a file that can be opened for reading.
bool FileExists(const QString &path);

using ExistsPredicate = std::function<bool(const QString &)>;

// True when every element of a ';' list names an existing file; an empty text is true.
bool AllFilesExist(const QString &list, const ExistsPredicate &exists = FileExists);

bool IsAudioFile(const QString &path);
bool IsPictureFile(const QString &list);
bool IsProjectFile(const QString &path);

// For the portable setting: a drive-lettered file name of a project that moved to another
// drive. fileName must have ':' as its second character.
QString ResolveDriveLetter(const QString &fileName, const QString &savedLocation,
                           const QString &projectPath, const ExistsPredicate &exists = FileExists);

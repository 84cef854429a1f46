#pragma once

#include "platform/fileexists.h"
#include "project/textlist.h"

#include <QString>

#include <functional>

/**
 * The kinds of files a series can name. The rules follow the stored texts as they are written
 * in a project file; turning a stored path into one to open on this machine is
 * StoredPathResolver's job.
 */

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

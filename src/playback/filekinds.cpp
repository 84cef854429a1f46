/*
 * Sorts stored file texts into kinds by their extension alone, without opening a file, and adjusts
 * drive letters when a project has moved. The list functions split at ';' up to the list limit and
 * stop at the first element that fails.
 */
#include "playback/filekinds.h"

#include "platform/windowspath.h"
#include "project/limits.h"
#include "project/textlist.h"

#include <QFileInfo>

bool AllFilesExist(const QString &list, const ExistsPredicate &exists)
{
    const QStringList elements = SplitList(list, u';', Limits::kMaxListFiles);
    for (const QString &element : elements) {
        if (element.isEmpty() || !exists(element))
            return false;
    }
    return true;
}

namespace {

// The extension as a Windows path split gives it: from the last dot of the name part.
QString extensionOf(const QString &path)
{
    // Without a separator lastIndexOf gives -1, so the name starts at 0. In "C:\a.b\film" the dot
    // at 4 lies before the name at 7, so there is no extension.
    const qsizetype nameStart = qMax(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/')) + 1;
    const qsizetype dot = path.lastIndexOf(u'.');
    if (dot < nameStart)
        return {};
    return path.mid(dot).toLower();
}

// The extension is looked for as a substring of the list, so ".mp" and ".fla" pass as audio.
bool hasKind(const QString &path, QLatin1String kindList, qsizetype minimumLength)
{
    // An empty extension is a substring of any list; minimumLength, which counts the dot, keeps
    // such names out.
    const QString extension = extensionOf(path);
    return extension.size() >= minimumLength && QString(kindList).contains(extension);
}

} // namespace

bool IsAudioFile(const QString &path)
{
    return hasKind(path, QLatin1String(".wav .mp3 .flac .ogg .xm .s3m .mod"), 3);
}

bool IsProjectFile(const QString &path)
{
    return hasKind(path, QLatin1String(".vrl"), 4);
}

bool IsPictureFile(const QString &list)
{
    const QStringList elements = SplitList(list, u';', Limits::kMaxListFiles);
    if (elements.isEmpty())
        return false;
    for (const QString &element : elements) {
        if (!hasKind(element, QLatin1String(".jpg .bmp"), 2))
            return false;
    }
    return true;
}

QString ResolveDriveLetter(const QString &fileName, const QString &savedLocation,
                           const QString &projectPath, const ExistsPredicate &exists)
{
    if (exists(fileName))
        return fileName;
    if (!savedLocation.isEmpty() && !projectPath.isEmpty() && savedLocation != projectPath) {
        // A file "E:\Films\x.mp4" with the project moved from "E:\Show\a.vrl" to "F:\Show\a.vrl"
        // gives "F:\Films\x.mp4". The result is not checked for existence.
        const bool onlyTheDriveMoved = !fileName.isEmpty() && fileName[0] == savedLocation[0] &&
                                       savedLocation.mid(1) == projectPath.mid(1);
        if (onlyTheDriveMoved)
            return projectPath[0] + fileName.mid(1);
        // The project's folder or name changed too, so only the drive is dropped: "\Films\x.mp4".
        return fileName.mid(2);
    }
    if (HasDriveLetter(fileName) && fileName.size() > 2 && fileName[2] == u'\\')
        return fileName.mid(2);
    return fileName;
}

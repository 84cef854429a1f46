#include "playback/filekinds.h"

#include "project/limits.h"

#include <QFile>
#include <QFileInfo>

#include <climits>

QStringList SplitList(const QString &text, QChar separator, int maxCount)
{
    QStringList elements;
    qsizetype position = 0;
    while (position < text.size() && elements.size() < maxCount) {
        qsizetype end = position;
        while (end < text.size() && text[end] != separator && text[end] != u'\n')
            ++end;
        elements.append(text.mid(position, end - position));
        position = end + 1;
    }
    return elements;
}

QString ElementAt(const QString &text, int index, QChar separator)
{
    if (index < 0)
        return {};
    const QStringList elements = SplitList(text, separator, index + 1);
    return index < elements.size() ? elements[index] : QString();
}

int CountElements(const QString &text, QChar separator)
{
    return int(SplitList(text, separator, INT_MAX).size());
}

bool FileExists(const QString &path)
{
    if (path.isEmpty() || QFileInfo(path).isDir())
        return false;
    QFile file(path);
    return file.open(QIODevice::ReadOnly);
}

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
    const qsizetype nameStart = qMax(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/')) + 1;
    const qsizetype dot = path.lastIndexOf(u'.');
    if (dot < nameStart)
        return {};
    return path.mid(dot).toLower();
}

// The extension is looked for as a substring of the list, so ".mp" and ".fla" pass as audio.
bool hasKind(const QString &path, QLatin1String kindList, qsizetype minimumLength)
{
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
        const bool onlyTheDriveMoved = !fileName.isEmpty() && fileName[0] == savedLocation[0] &&
                                       savedLocation.mid(1) == projectPath.mid(1);
        if (onlyTheDriveMoved)
            return projectPath[0] + fileName.mid(1);
        return fileName.mid(2);
    }
    if (fileName.size() > 2 && fileName[1] == u':' && fileName[2] == u'\\')
        return fileName.mid(2);
    return fileName;
}

#include "platform/storedpathresolver.h"

#include "platform/fileexists.h"
#include "platform/windowspath.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

namespace {

// An absolute path without "." or "..": ".." at the root stays there, as the system takes it
// (QDir::cleanPath keeps a leading "/..").
QString cleanAbsolute(const QString &absolute)
{
    QString path = QDir::cleanPath(absolute);
    while (path.startsWith(u"/..") && (path.size() == 3 || path[3] == u'/'))
        path.remove(0, 3);
    return path.isEmpty() ? QStringLiteral("/") : path;
}

// QDir::filePath is not used to join: it takes a name that begins with ':' for one of Qt's
// resources, and the result would no longer lie under the folder.
QString underFolder(const QString &folder, const QString &relative)
{
    return cleanAbsolute(folder + u'/' + relative);
}

// "E:\a\b", "E:a\b" and "\a\b" give "a/b". ".." stops at the drive's root, as on Windows, so
// the result never leaves the folder it is looked for under.
QString belowWindowsRoot(const QString &path)
{
    QString rest = HasDriveLetter(path) ? path.mid(2) : path;
    rest.replace(u'\\', u'/');
    return cleanAbsolute(u'/' + rest).mid(1);
}

QString existingVariant(const QString &path)
{
    return FileExists(path) ? path : findIgnoringCase(path);
}

QString projectFolderOf(const QString &projectPath)
{
    return projectPath.isEmpty() ? QDir::currentPath() : QFileInfo(projectPath).absolutePath();
}

} // namespace

QString findIgnoringCase(const QString &path)
{
    if (QFileInfo::exists(path))
        return path;
    const QString cleaned = QDir::cleanPath(path);
    const QStringList parts = cleaned.split(u'/', Qt::SkipEmptyParts);
    QString current = cleaned.startsWith(u'/') ? QString() : QStringLiteral(".");
    for (const QString &part : parts) {
        const QDir folder(current.isEmpty() ? QStringLiteral("/") : current);
        QString found;
        if (QFileInfo::exists(current + u'/' + part)) {
            found = part;
        } else {
            const QStringList entries =
                folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
            for (const QString &entry : entries) {
                if (entry.compare(part, Qt::CaseInsensitive) == 0) {
                    found = entry;
                    break;
                }
            }
        }
        if (found.isEmpty())
            return {};
        current += u'/' + found;
    }
    return current.isEmpty() ? QStringLiteral("/") : current;
}

std::optional<QString> MountPointOf(const QString &folder)
{
    const QStorageInfo storage(folder);
    if (!storage.isValid())
        return std::nullopt;
    return storage.rootPath();
}

StoredPathResolver::StoredPathResolver(const QString &projectPath, const QString &savedLocation)
    : StoredPathResolver(projectPath, savedLocation, MountPointOf(projectFolderOf(projectPath)))
{
}

StoredPathResolver::StoredPathResolver(const QString &projectPath, const QString &savedLocation,
                                       const std::optional<QString> &mountPoint)
    : m_projectFolder(projectFolderOf(projectPath)), m_mountPoint(mountPoint)
{

    m_savedOnWindows = IsWindowsRootedPath(savedLocation);
    QString saved = savedLocation;
    saved.replace(u'\\', u'/');
    const qsizetype lastSeparator = saved.lastIndexOf(u'/');
    if (lastSeparator > 0 && (m_savedOnWindows || saved.startsWith(u'/'))) {
        saved.truncate(lastSeparator);
        if (m_savedOnWindows || QDir::cleanPath(saved) != m_projectFolder)
            m_savedFolder = m_savedOnWindows ? saved : QDir::cleanPath(saved);
    }
}

QString StoredPathResolver::toLocalPath(const QString &stored) const
{
    if (stored.isEmpty())
        return {};
    if (IsWindowsRootedPath(stored)) {
        const QString local = fromWindowsRoot(belowWindowsRoot(stored));
        if (FileExists(local))
            return local;
        const QString moved = movedWithTheProject(stored);
        return moved.isEmpty() ? local : moved;
    }

    QString path = stored;
    path.replace(u'\\', u'/');
    const bool absolute = path.startsWith(u'/');
    path = absolute ? cleanAbsolute(path) : underFolder(m_projectFolder, path);
    const QString found = existingVariant(path);
    if (!found.isEmpty())
        return found;
    const QString moved = absolute ? movedWithTheProject(stored) : QString();
    return moved.isEmpty() ? path : moved;
}

QString StoredPathResolver::movedWithTheProject(const QString &stored) const
{
    if (m_savedFolder.isEmpty())
        return {};
    QString path = stored;
    path.replace(u'\\', u'/');
    path = QDir::cleanPath(path);
    QString folder = m_savedFolder;
    // A root-relative path left by the drive-letter rule has lost the drive the folder kept.
    if (m_savedOnWindows && HasDriveLetter(folder) && !HasDriveLetter(path))
        folder.remove(0, 2);
    const Qt::CaseSensitivity sensitivity =
        m_savedOnWindows ? Qt::CaseInsensitive : Qt::CaseSensitive;
    if (!path.startsWith(folder + u'/', sensitivity))
        return {};
    const QString rest = path.mid(folder.size() + 1);
    return existingVariant(underFolder(m_projectFolder, rest));
}

bool StoredPathResolver::exists(const QString &stored) const
{
    return FileExists(toLocalPath(stored));
}

// The file system's root first: a stick or disk copied whole keeps the Windows folders there.
// Then the folders from the project's upwards, for a copy that lies deeper. A root the system
// cannot tell is not guessed: "/" would let a file far from the project win over a near one.
// Missing, the path is named where it was looked for first.
QString StoredPathResolver::fromWindowsRoot(const QString &rest) const
{
    if (m_mountPoint) {
        const QString found = existingVariant(underFolder(*m_mountPoint, rest));
        if (!found.isEmpty())
            return found;
    }
    for (QDir folder(m_projectFolder);;) {
        const QString found = existingVariant(underFolder(folder.absolutePath(), rest));
        if (!found.isEmpty())
            return found;
        if (!folder.cdUp())
            break;
    }
    return underFolder(m_mountPoint.value_or(m_projectFolder), rest);
}

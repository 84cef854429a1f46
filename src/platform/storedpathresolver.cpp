#include "platform/storedpathresolver.h"

#include "platform/fileexists.h"
#include "platform/windowspath.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

namespace {

// "E:\a\b" and "E:a\b" give "a/b"; "\a\b" gives "a/b".
QString afterWindowsRoot(const QString &path)
{
    QString rest = HasDriveLetter(path) ? path.mid(2) : path;
    rest.replace(u'\\', u'/');
    while (rest.startsWith(u'/'))
        rest.remove(0, 1);
    return rest;
}

QString existingVariant(const QString &path)
{
    return FileExists(path) ? path : findIgnoringCase(path);
}

} // namespace

QString findIgnoringCase(const QString &path)
{
    if (QFileInfo::exists(path))
        return path;
    const QString cleaned = QDir::cleanPath(path);
    const QStringList parts = cleaned.split(u'/', Qt::SkipEmptyParts);
    QString current = cleaned.startsWith(u'/') ? QStringLiteral("/") : QStringLiteral(".");
    for (const QString &part : parts) {
        const QDir folder(current);
        QString found;
        if (folder.exists(part)) {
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
        current = folder.filePath(found);
    }
    return current;
}

StoredPathResolver::StoredPathResolver(const QString &projectPath, const QString &savedLocation)
{
    if (projectPath.isEmpty()) {
        m_projectFolder = QDir::currentPath();
    } else {
        m_projectFolder = QFileInfo(projectPath).absolutePath();
    }
    const QStorageInfo storage(m_projectFolder);
    m_mountPoint = storage.isValid() ? storage.rootPath() : QStringLiteral("/");

    m_savedOnWindows = IsWindowsRootedPath(savedLocation);
    QString saved = savedLocation;
    saved.replace(u'\\', u'/');
    const qsizetype lastSeparator = saved.lastIndexOf(u'/');
    if (lastSeparator > 0 && (m_savedOnWindows || QDir::isAbsolutePath(saved))) {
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
        const QString local = fromWindowsRoot(afterWindowsRoot(stored));
        if (FileExists(local))
            return local;
        const QString moved = movedWithTheProject(stored);
        return moved.isEmpty() ? local : moved;
    }

    QString path = stored;
    path.replace(u'\\', u'/');
    const bool absolute = QDir::isAbsolutePath(path);
    if (!absolute)
        path = QDir(m_projectFolder).filePath(path);
    path = QDir::cleanPath(path);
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
    QString folder = m_savedFolder;
    // A root-relative path left by the drive-letter rule has lost the drive the folder kept.
    if (m_savedOnWindows && HasDriveLetter(folder) && !HasDriveLetter(path))
        folder.remove(0, 2);
    const Qt::CaseSensitivity sensitivity =
        m_savedOnWindows ? Qt::CaseInsensitive : Qt::CaseSensitive;
    if (!path.startsWith(folder + u'/', sensitivity))
        return {};
    const QString rest = path.mid(folder.size() + 1);
    return existingVariant(QDir::cleanPath(QDir(m_projectFolder).filePath(rest)));
}

bool StoredPathResolver::exists(const QString &stored) const
{
    return FileExists(toLocalPath(stored));
}

// The file system's root first: a stick or disk copied whole keeps the Windows folders there.
// Then the folders from the project's upwards, for a copy that lies deeper.
QString StoredPathResolver::fromWindowsRoot(const QString &rest) const
{
    const QString onMount = QDir::cleanPath(QDir(m_mountPoint).filePath(rest));
    QString found = existingVariant(onMount);
    if (!found.isEmpty())
        return found;
    for (QDir folder(m_projectFolder);;) {
        found = existingVariant(QDir::cleanPath(folder.filePath(rest)));
        if (!found.isEmpty())
            return found;
        if (!folder.cdUp())
            break;
    }
    return onMount;
}

/*
 * Decides in which form a project keeps its paths and rewrites them before a save to another
 * place. RehomeStoredPaths sends each series entry and the background through Rehoming, which
 * resolves a path once from the project as it is and once from the target, and compares the two. A
 * path that must change gets its new form from StoredFormOf, which uses LiesInFolder to choose
 * between relative and whole.
 */
#include "playback/storedpaths.h"

#include "platform/fileexists.h"
#include "platform/windowspath.h"
#include "playback/seriespaths.h"
#include "project/limits.h"
#include "project/seriescommand.h"
#include "project/textlist.h"
#include "project/vorlentdataset.h"

#include <QDir>
#include <QFileInfo>

namespace {

/** The paths of one project, as they are resolved now and as they would be from the target. */
class Rehoming
{
public:
    Rehoming(const VorlentDataset &project, const QString &targetPath, bool preferRelative)
        : m_now(project), m_there(project, targetPath), m_targetPath(targetPath),
          m_targetFolder(QFileInfo(targetPath).absolutePath()), m_preferRelative(preferRelative)
    {
    }

    QString path(const QString &stored) const
    {
        if (stored.isEmpty())
            return stored;
        const QString now = m_now(stored);
        if (!FileExists(now))
            return stored;
        // Both sides are cleaned, so a mere difference in spelling such as "./" does not count as
        // another file.
        const bool sameFile = QDir::cleanPath(m_there(stored)) == QDir::cleanPath(now);
        const bool wholePathIntoTarget = QDir::isAbsolutePath(stored) &&
                                         !IsWindowsRootedPath(stored) &&
                                         LiesInFolder(now, m_targetFolder);
        // A path that still leads to the same file is rewritten only when it is whole, lies in the
        // target's folder and relative paths are preferred.
        if (sameFile && !(m_preferRelative && wholePathIntoTarget))
            return stored;
        return StoredFormOf(now, m_targetPath, false);
    }

    QString list(const QString &stored) const
    {
        if (!stored.contains(u';'))
            return path(stored);
        QStringList parts = SplitList(stored, u';', Limits::kMaxListFiles);
        // Each element is decided on its own, so one list may mix kept and rewritten paths.
        for (QString &part : parts)
            part = path(part);
        return parts.join(u';');
    }

private:
    LocalSeriesPaths m_now;
    LocalSeriesPaths m_there;
    QString m_targetPath;
    QString m_targetFolder;
    bool m_preferRelative;
};

} // namespace

bool LiesInFolder(const QString &path, const QString &folder)
{
    const QString cleanFolder = QDir::cleanPath(folder);
    // The closing '/' keeps "/a/show2/x.mp3" out of "/a/show"; the root already ends with one.
    const QString prefix = cleanFolder.endsWith(u'/') ? cleanFolder : cleanFolder + u'/';
    return QDir::cleanPath(path).startsWith(prefix);
}

QString StoredFormOf(const QString &localPath, const QString &projectPath, bool keepRelative)
{
    const QString path = QDir::cleanPath(QFileInfo(localPath).absoluteFilePath());
    if (projectPath.isEmpty())
        return path;
    const QString folder = QFileInfo(projectPath).absolutePath();
    if (LiesInFolder(path, folder) || keepRelative)
        return QDir(folder).relativeFilePath(path);
    return path;
}

bool IsProjectRelative(const QString &stored)
{
    return !stored.isEmpty() && CommandOf(stored) == SeriesCommand::None &&
           !IsWindowsRootedPath(stored) &&
           !QDir::isAbsolutePath(QString(stored).replace(u'\\', u'/'));
}

void RehomeStoredPaths(VorlentDataset &project, const QString &targetPath, bool preferRelative)
{
    const Rehoming rehoming(project, targetPath, preferRelative);
    for (SeriesEntry &entry : project.series) {
        switch (CommandOf(entry.file)) {
        case SeriesCommand::None:
            entry.file = rehoming.list(entry.file);
            break;
        case SeriesCommand::Open:
            // The file field holds the command itself here; the project's path is in the
            // arguments.
            entry.arguments = rehoming.path(entry.arguments);
            break;
        case SeriesCommand::Back:
        case SeriesCommand::Exit:
        case SeriesCommand::Gong:
            break; // no path
        }
    }
    // This is a single path, so a ';' in it does not split it.
    project.Achtergrond = rehoming.path(project.Achtergrond);
}

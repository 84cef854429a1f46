/*
 * Derives every path of an AppPaths from the executable's path and, optionally, a documents
 * folder. The file system is only asked what exists, runs or can be written; no folder is created
 * here. Order matters in forExecutable: the executable's folder and base name come first, the data
 * folders are built from them, and those serve both the test for an installation and the search
 * for the gong.
 */
#include "platform/apppaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <fcntl.h>
#include <unistd.h>

namespace {

// <prefix>/bin/vorlent finds its installed files under <prefix>, wherever the prefix lies.
QString installedFolder(const QString &executableFolder, const QString &relative)
{
    // cleanPath works on the text alone, so the folder need not exist: "/usr/bin" with
    // "share/vorlent" gives "/usr/share/vorlent".
    return QDir::cleanPath(executableFolder + QStringLiteral("/../") + relative);
}

bool isRunnable(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isReadable() && info.isExecutable();
}

// Asked of the system and not read from the permission bits: a stick mounted read-only has
// writable bits.
bool isWritableFolder(const QString &folder)
{
    // AT_EACCESS asks for the effective user, the one that writing will be checked against. A
    // folder that does not exist counts as not writable.
    return ::faccessat(AT_FDCWD, QFile::encodeName(folder).constData(), W_OK, AT_EACCESS) == 0;
}

QString documentsFolderOrDefault(const QString &documentsFolder)
{
    if (!documentsFolder.isEmpty())
        return documentsFolder;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? QDir::homePath() : documents;
}

} // namespace

AppPaths AppPaths::forExecutable(const QString &executablePath, const QString &documentsFolder)
{
    const QFileInfo info(executablePath);
    AppPaths paths;
    paths.executablePath = info.absoluteFilePath();
    paths.executableFolder = info.absolutePath();
    // Only the last suffix is cut: "vorlent" stays as it is, but "vorlent-1.2" gives "vorlent-1",
    // and the project and gong names follow that.
    paths.baseName = info.completeBaseName();
    paths.dataFolders = {paths.executableFolder,
                         installedFolder(paths.executableFolder, QStringLiteral("share/vorlent"))};
    const QDir folder(paths.executableFolder);
    const QString projectName = paths.baseName + QStringLiteral(".vrl");
    paths.projectsFolder =
        QDir(documentsFolderOrDefault(documentsFolder)).filePath(QStringLiteral("Vorlent"));
    // An installed program's folder is the system's, even for root, who may write it: its
    // default project goes to the documents as every user's does.
    const bool installed = QFileInfo(paths.dataFolders.last()).isDir();
    paths.defaultProjectPath = !installed && isWritableFolder(paths.executableFolder)
                                   ? folder.filePath(projectName)
                                   : QDir(paths.projectsFolder).filePath(projectName);

    const QString gongName = paths.baseName + QStringLiteral(".wav");
    paths.gongWavPath = folder.filePath(gongName);
    for (const QString &dataFolder : paths.dataFolders) {
        const QString candidate = QDir(dataFolder).filePath(gongName);
        if (QFileInfo(candidate).isFile()) {
            paths.gongWavPath = candidate;
            break;
        }
    }

    const QString helperName = QStringLiteral("vorlent-volume");
    paths.volumeHelperPath = folder.filePath(helperName);
    const QString installedHelper =
        QDir(installedFolder(paths.executableFolder, QStringLiteral("libexec/vorlent")))
            .filePath(helperName);
    // The list holds copies of both paths, so assigning volumeHelperPath inside the loop does not
    // disturb it.
    for (const QString &candidate : {paths.volumeHelperPath, installedHelper}) {
        if (isRunnable(candidate)) {
            paths.volumeHelperPath = candidate;
            paths.volumeHelperFound = true;
            break;
        }
    }
    return paths;
}

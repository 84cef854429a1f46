#include "platform/apppaths.h"

#include <QDir>
#include <QFileInfo>

namespace {

// <prefix>/bin/vorlent finds its installed files under <prefix>, wherever the prefix lies.
QString installedFolder(const QString &executableFolder, const QString &relative)
{
    return QDir::cleanPath(executableFolder + QStringLiteral("/../") + relative);
}

bool isRunnable(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isReadable() && info.isExecutable();
}

} // namespace

AppPaths AppPaths::forExecutable(const QString &executablePath)
{
    const QFileInfo info(executablePath);
    AppPaths paths;
    paths.executablePath = info.absoluteFilePath();
    paths.executableFolder = info.absolutePath();
    paths.baseName = info.completeBaseName();
    paths.dataFolders = {paths.executableFolder,
                         installedFolder(paths.executableFolder, QStringLiteral("share/vorlent"))};
    const QDir folder(paths.executableFolder);
    paths.defaultProjectPath = folder.filePath(paths.baseName + QStringLiteral(".vrl"));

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
    for (const QString &candidate : {paths.volumeHelperPath, installedHelper}) {
        if (isRunnable(candidate)) {
            paths.volumeHelperPath = candidate;
            paths.volumeHelperFound = true;
            break;
        }
    }
    return paths;
}

#include "platform/apppaths.h"

#include <QDir>
#include <QFileInfo>

AppPaths AppPaths::forExecutable(const QString &executablePath)
{
    const QFileInfo info(executablePath);
    AppPaths paths;
    paths.executablePath = info.absoluteFilePath();
    paths.executableFolder = info.absolutePath();
    paths.baseName = info.completeBaseName();
    const QDir folder(paths.executableFolder);
    paths.defaultProjectPath = folder.filePath(paths.baseName + QStringLiteral(".vrl"));
    paths.gongWavPath = folder.filePath(paths.baseName + QStringLiteral(".wav"));
    paths.volumeHelperPath = folder.filePath(QStringLiteral("vorlent-volume"));
    const QFileInfo helper(paths.volumeHelperPath);
    paths.volumeHelperFound = helper.isFile() && helper.isReadable() && helper.isExecutable();
    return paths;
}

#include "playback/manual.h"

#include "platform/apppaths.h"
#include "platform/desktopopener.h"
#include "playback/filekinds.h"
#include "project/texts.h"

#include <QDir>

namespace {
QString besideExecutable(const AppPaths &paths, const QString &name)
{
    return QDir(paths.executableFolder).filePath(name + QStringLiteral(".pdf"));
}
} // namespace

bool ManualExists(const AppPaths &paths)
{
    if (FileExists(besideExecutable(paths, paths.baseName)) ||
        FileExists(besideExecutable(paths, QStringLiteral("Vorlent"))))
        return true;
    return FileExists(besideExecutable(paths, Texts::text(134)));
}

QString ManualPath(const AppPaths &paths)
{
    for (const QString &name : {Texts::text(134), QStringLiteral("Vorlent"), paths.baseName}) {
        const QString candidate = besideExecutable(paths, name);
        if (FileExists(candidate))
            return candidate;
    }
    return {};
}

bool OpenManual(const AppPaths &paths, DesktopOpener &opener)
{
    const QString path = ManualPath(paths);
    return !path.isEmpty() && opener.open(path);
}

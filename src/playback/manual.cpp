/*
 * Looks for the manual under three PDF names in each data folder and hands the first one found to
 * the desktop.
 */
#include "playback/manual.h"

#include "platform/apppaths.h"
#include "platform/desktopopener.h"
#include "playback/filekinds.h"
#include "project/texts.h"

#include <QDir>

namespace {
QString pdfIn(const QString &folder, const QString &name)
{
    return QDir(folder).filePath(name + QStringLiteral(".pdf"));
}
} // namespace

bool ManualExists(const AppPaths &paths)
{
    // Only a yes or no is needed, so the order of the names is free, but they must be the same
    // three as in ManualPath.
    for (const QString &folder : paths.dataFolders) {
        if (FileExists(pdfIn(folder, paths.baseName)) ||
            FileExists(pdfIn(folder, QStringLiteral("Vorlent"))) ||
            FileExists(pdfIn(folder, Texts::text(TextId::LanguageTag))))
            return true;
    }
    return false;
}

QString ManualPath(const AppPaths &paths)
{
    // Folders are the outer loop: any of the names in an earlier folder wins over the language tag
    // in a later one.
    for (const QString &folder : paths.dataFolders) {
        for (const QString &name :
             {Texts::text(TextId::LanguageTag), QStringLiteral("Vorlent"), paths.baseName}) {
            const QString candidate = pdfIn(folder, name);
            if (FileExists(candidate))
                return candidate;
        }
    }
    return {};
}

bool OpenManual(const AppPaths &paths, DesktopOpener &opener)
{
    const QString path = ManualPath(paths);
    return !path.isEmpty() && opener.open(path);
}

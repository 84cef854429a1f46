/*
 * Joins the about text, the version, the running program's path and the project path, with a blank
 * line between each.
 */
#include "presentation/informationtext.h"

#include "project/texts.h"
#include "project/version.h"

#include <QCoreApplication>

QString InformationText(const QString &projectPath)
{
    const QString paragraph = QStringLiteral("\n\n");
    return Texts::text(TextId::AboutText) + paragraph + VersionDisplayText() + paragraph +
           QCoreApplication::applicationFilePath() + paragraph + projectPath;
}

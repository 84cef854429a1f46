#include "presentation/informationtext.h"

#include "project/texts.h"
#include "project/version.h"

#include <QCoreApplication>

namespace {

constexpr int kAboutTextId = 146;

} // namespace

QString InformationText(const QString &projectPath)
{
    const QString paragraph = QStringLiteral("\n\n");
    return Texts::text(kAboutTextId) + paragraph + VersionDisplayText() + paragraph +
           QCoreApplication::applicationFilePath() + paragraph + projectPath;
}

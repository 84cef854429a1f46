#include "media/showcover.h"

#include <QCoreApplication>

ShowCover::ShowCover() : BlackWindow(QCoreApplication::translate("ShowCover", "Vorlent – cover"))
{
    setObjectName(QStringLiteral("showCover"));
    setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
}

#include "media/showcover.h"

#include "platform/virtualkeymapping.h"

#include <QCoreApplication>
#include <QKeyEvent>

ShowCover::ShowCover() : BlackWindow(QCoreApplication::translate("ShowCover", "Vorlent – cover"))
{
    setObjectName(QStringLiteral("showCover"));
    setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
}

void ShowCover::keyPressEvent(QKeyEvent *event)
{
    if (event->isAutoRepeat())
        return;
    const WindowsKeyPress key = TranslateToWindowsKey(NativeKeyPress::fromEvent(*event));
    if (key.virtualKey != 0)
        emit keyPressed(key.virtualKey);
}

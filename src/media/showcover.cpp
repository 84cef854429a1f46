/*
 * Keeps a black window out of the focus chain and turns a key press or an activation that reaches
 * it anyway into a signal.
 */
#include "media/showcover.h"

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
    if (!event->isAutoRepeat())
        emit keyPressed(event);
}

void ShowCover::changeEvent(QEvent *event)
{
    // ActivationChange also comes when the window loses activation; isActiveWindow leaves the
    // gain.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        emit keyboardTaken();
    BlackWindow::changeEvent(event);
}

#include "platform/keyboardstate.h"

#include <QGuiApplication>

bool SystemKeyboardState::leftShiftHeld() const
{
    // Neither X11 nor Wayland tell Qt which Shift key is down.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return false;
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
}

#include "media/viewerinput.h"

namespace {

bool isModifierKey(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
        return true;
    default:
        return false;
    }
}

} // namespace

ViewerCommand ViewerCommandForKey(int key, Qt::KeyboardModifiers modifiers)
{
    // A remote that sends Shift+F5 must step once, not twice.
    if (isModifierKey(key) || modifiers.testFlag(Qt::AltModifier))
        return ViewerCommand::None;
    switch (key) {
    case Qt::Key_Backspace:
    case Qt::Key_PageUp:
    case Qt::Key_Left:
    case Qt::Key_Up:
        return ViewerCommand::Previous;
    case Qt::Key_Escape:
    case Qt::Key_X:
        return ViewerCommand::Close;
    default:
        return ViewerCommand::Next;
    }
}

ViewerCommand ViewerCommandForButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return ViewerCommand::Next;
    case Qt::RightButton:
        return ViewerCommand::Previous;
    default:
        return ViewerCommand::None;
    }
}

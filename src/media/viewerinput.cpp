/*
 * Turns key codes and mouse buttons into viewer commands without keeping any state; the order of
 * the tests decides where a key could mean two things.
 */
#include "media/viewerinput.h"

namespace {

// Virtual-key codes.
constexpr int kBackspace = 8;
constexpr int kShift = 16;
constexpr int kControl = 17;
constexpr int kAlt = 18;
constexpr int kEscape = 27;
constexpr int kPageUp = 33;
constexpr int kLeft = 37;
constexpr int kUp = 38;
constexpr int kLetterX = 88;
constexpr int kNumpadDecimal = 110;
constexpr int kPeriod = 190;
constexpr int kLeftWindows = 91;
constexpr int kRightWindows = 92;

bool isModifierKey(int virtualKey)
{
    switch (virtualKey) {
    case kShift:
    case kControl:
    case kAlt:
    case kLeftWindows:
    case kRightWindows:
        return true;
    default:
        return false;
    }
}

} // namespace

ViewerCommand ViewerCommandForKey(int virtualKey, Qt::KeyboardModifiers modifiers,
                                  int ownBlackScreenKey)
{
    // A remote that sends Shift+F5 must step once, not twice.
    if (isModifierKey(virtualKey) || modifiers.testFlag(Qt::AltModifier))
        return ViewerCommand::None;
    // Zero means no key of its own, so it must not match a key reported as 0. The test comes
    // before the fixed keys: with 27 as the project's key, Escape turns the screen black instead
    // of closing. A modifier chosen as that key has no effect, as it was turned away above.
    if (ownBlackScreenKey != 0 && virtualKey == ownBlackScreenKey)
        return ViewerCommand::BlackScreen;
    switch (virtualKey) {
    case kPeriod:
    case kNumpadDecimal:
        return ViewerCommand::BlackScreen;
    case kBackspace:
    case kPageUp:
    case kLeft:
    case kUp:
        return ViewerCommand::Previous;
    case kEscape:
    case kLetterX:
        return ViewerCommand::Close;
    // Page Down (34) and F5 (116) end up here.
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

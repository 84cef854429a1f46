#pragma once

#include <Qt>

/** What a key or a mouse button does in the image viewer. */
enum class ViewerCommand
{
    None,
    Next,
    Previous,
    Close,
    BlackScreen,
};

// By the key's virtual-key code, as the presentation window reads keys, so that a key keeps
// its place whatever the keyboard layout (the X key closes on a Cyrillic layout too).
// Backspace, Page Up, Left and Up go back; Escape and X end the viewing; either '.' and the
// project's own black-screen key (0 for none) turn the projector black; every other key goes
// forward, so any button of a presenter remote moves on. A modifier pressed on its own, and
// any key with Alt held (the desktop's own shortcuts), does nothing.
ViewerCommand ViewerCommandForKey(int virtualKey, Qt::KeyboardModifiers modifiers,
                                  int ownBlackScreenKey = 0);

// The left button goes forward, the right button back; other buttons do nothing.
ViewerCommand ViewerCommandForButton(Qt::MouseButton button);

#pragma once

#include <Qt>

/** What a key or a mouse button does in the image viewer. */
enum class ViewerCommand
{
    None,
    Next,
    Previous,
    Close,
};

// Backspace, Page Up, Left and Up go back; Escape and X end the viewing; every other key goes
// forward, so any button of a presenter remote moves on. A modifier pressed on its own, and
// any key with Alt held (the desktop's own shortcuts), does nothing.
ViewerCommand ViewerCommandForKey(int key, Qt::KeyboardModifiers modifiers);

// The left button goes forward, the right button back; other buttons do nothing.
ViewerCommand ViewerCommandForButton(Qt::MouseButton button);

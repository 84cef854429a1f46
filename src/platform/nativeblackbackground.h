#pragma once

class QWindow;

// Has the display server itself paint the window black wherever it shows before the program
// has drawn it: a window that another one leaves uncovered is black at once, not the desktop
// (a window manager's frame shows the desktop through a client that has not drawn yet).
// Nothing where the display does not paint windows for their clients.
void SetNativeBackgroundBlack(QWindow &window);

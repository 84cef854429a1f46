#pragma once

#include <memory>

class DesktopGrab;

// The way to pictures of the screen that the session offers: the display's own grab where
// our windows are on an X display of an X server, the desktop portal on Wayland and under
// Xwayland, whose X grabs give only black.
std::unique_ptr<DesktopGrab> SessionDesktopGrab();

#pragma once

#include "platform/desktopgrab.h"

/**
 * The desktop as the display server hands it out (X11): QScreen's grab of the screen that
 * holds the middle of the area. Under Wayland this gives nothing, under Xwayland black.
 */
class ScreenDesktopGrab : public DesktopGrab
{
    Q_OBJECT

public:
    using DesktopGrab::DesktopGrab;

    int grab(const QRect &area) override;

private:
    int m_lastRequest = 0;
};

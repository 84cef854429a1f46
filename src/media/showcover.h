#pragma once

#include "media/blackwindow.h"

/**
 * The black that lies under the presentation on its monitor while it is up. When the menu
 * hides for a show of another program, the audience sees this until the show's window comes,
 * when it goes, and when its player dies: never the desktop. It never takes the keyboard, so
 * the show's window and the menu keep it.
 */
class ShowCover : public BlackWindow
{
public:
    ShowCover();
};

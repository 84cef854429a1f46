#pragma once

#include "media/blackwindow.h"

#include <QObject>

/**
 * The black that lies under the presentation on its monitor while it is up. When the menu
 * hides for a show of another program, the audience sees this until the show's window comes,
 * when it goes, and when its player dies: never the desktop. It never asks for the keyboard,
 * so the show's window and the menu keep it; a compositor that gives it the keyboard anyway
 * (Wayland's have no window that refuses it; GNOME's sometimes gives it to the cover rather than
 * the menu above) is told, and its keys are passed on, so the presenter's remote still reaches
 * the evening.
 */
class ShowCover : public BlackWindow
{
    Q_OBJECT

public:
    ShowCover();

signals:
    // A key pressed on the cover, not a held key's repeat.
    void keyPressed(QKeyEvent *event);
    void keyboardTaken();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
};

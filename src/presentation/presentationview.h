#pragma once

#include "media/pointersurface.h"

#include <QtGlobal>

class QString;

struct ScreenLayout;

/**
 * What the presentation's input and timers ask of the window that shows the screen. The
 * window implements it; tests record the calls.
 */
class PresentationView : public PointerSurface
{
public:
    virtual ~PresentationView() = default;

    virtual void showWindow() = 0;
    virtual void hideWindow() = 0;
    // Paints the whole screen anew, now.
    virtual void repaintNow() = 0;
    // Ends the presentation: without an editor the window closes and the program ends.
    virtual void closePresentation() = 0;
    // Timer 112, the clock; the next paint starts it again when a token is on the screen.
    virtual void stopClock() = 0;
    // Writes a screen capture of the series being captured.
    virtual void captureScreen() = 0;
    // What the last paint laid out: the click areas.
    virtual const ScreenLayout &screenLayout() const = 0;
    // The presenter asks for the editor over the screen (Ctrl+E); returns once it has closed.
    // Nothing where no editor can be opened.
    virtual void openNestedEditor() {}
    // The selection moved to row; an editor beside the screen follows it.
    virtual void reportSelection(int row) { Q_UNUSED(row); }
    // A message for the presenter that leaves the keyboard where it is.
    virtual void showNote(const QString &text) = 0;
};

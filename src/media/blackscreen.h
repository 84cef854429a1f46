#pragma once

#include "media/blackwindow.h"
#include "playback/screenblanker.h"

#include <QPointer>

class QWindow;

/**
 * The presenter's black screen: raised over everything on the presentation monitor with the
 * keyboard, so that any key (the remote's blank key again first of all) or a click brings
 * back what was there, and the window that had the keyboard has it again. No key does
 * anything else meanwhile: a remote's next button pressed in the dark starts nothing unseen.
 */
class BlackScreen : public BlackWindow, public ScreenBlanker
{
public:
    BlackScreen();

    void toggleBlack(int monitorId) override;
    bool isBlack() const override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void lift();

    QPointer<QWindow> m_hadTheKeyboard;
};

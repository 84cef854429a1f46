#pragma once

#include <QWidget>

/**
 * Gives a window that has just been shown the keyboard, and asks once more when its first
 * frame is drawn: a window manager may pass over a request made for a window that is not on
 * the screen yet, and the presenter's remote would then speak to nothing.
 */
class ActivationWhenDrawn
{
public:
    void request(QWidget &window)
    {
        window.activateWindow();
        m_pending = true;
    }
    void frameDrawn(QWidget &window)
    {
        if (!m_pending)
            return;
        m_pending = false;
        if (!window.isActiveWindow())
            window.activateWindow();
    }

private:
    bool m_pending = false;
};

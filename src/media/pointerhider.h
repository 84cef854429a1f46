#pragma once

#include "media/pointersurface.h"

#include <QObject>
#include <QPoint>

#include <optional>

class QTimer;

/**
 * The mouse pointer over a full-screen window (the presentation screen, the image viewer): it
 * disappears one second after the mouse stops and comes back at the next movement, a hand over
 * what can be clicked.
 */
class PointerHider : public QObject
{
    Q_OBJECT

public:
    explicit PointerHider(PointerSurface &surface, QObject *parent = nullptr);

    // The mouse is at position; overClickArea makes the pointer a hand.
    void moved(const QPoint &position, bool overClickArea);
    // Shows the pointer and keeps it until the mouse moves again.
    void reveal();
    // Hides the pointer until the mouse moves.
    void hideNow();
    // The next report of any position counts as a movement.
    void forgetPosition() { m_lastPosition.reset(); }
    bool isHidden() const { return m_hidden; }

private slots:
    void onHideTick();

private:
    PointerSurface &m_surface;
    QTimer *m_hideTimer;
    std::optional<QPoint> m_lastPosition;
    PointerLook m_current = PointerLook::Arrow;
    bool m_hidden = false;
};

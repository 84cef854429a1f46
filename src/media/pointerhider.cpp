/*
 * Restarts a timer at each new mouse position and hides the pointer when it runs out. The last
 * arrow or hand is remembered while hidden, so reveal() can restore it.
 */
#include "media/pointerhider.h"

#include <QTimer>

namespace {

constexpr int kHideAfterMs = 1000;

} // namespace

PointerHider::PointerHider(PointerSurface &surface, QObject *parent)
    : QObject(parent), m_surface(surface), m_hideTimer(new QTimer(this))
{
    m_hideTimer->setObjectName(QStringLiteral("pointerTimer"));
    m_hideTimer->setInterval(kHideAfterMs);
    connect(m_hideTimer, &QTimer::timeout, this, &PointerHider::onHideTick);
}

void PointerHider::moved(const QPoint &position, bool overClickArea)
{
    // A repeated report of the same position does not count as movement, so it neither restarts
    // the timer nor reveals a hidden pointer.
    if (m_lastPosition != position) {
        m_hidden = false;
        m_hideTimer->start();
        m_lastPosition = position;
    }
    m_current = overClickArea ? PointerLook::Hand : PointerLook::Arrow;
    if (!m_hidden)
        m_surface.setPointer(m_current);
}

void PointerHider::reveal()
{
    m_hideTimer->stop();
    m_hidden = false;
    m_surface.setPointer(m_current);
}

void PointerHider::hideNow()
{
    m_hideTimer->stop();
    m_hidden = true;
    m_surface.setPointer(PointerLook::Hidden);
}

void PointerHider::onHideTick()
{
    // The timer repeats, so while the surface is not shown the next tick simply tries again.
    if (m_surface.isShown())
        hideNow();
}

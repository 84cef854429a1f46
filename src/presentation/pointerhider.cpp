/*
 * Hides the pointer once the mouse has rested for a second. A move to a new position shows it and
 * restarts the timer; reveal shows the last look and stops the timer, so the pointer then stays
 * until the next new position.
 */
#include "presentation/pointerhider.h"

#include <QTimer>

namespace {

constexpr int kHideAfterMs = 1000;

} // namespace

PointerHider::PointerHider(PresentationView &view, QObject *parent)
    : QObject(parent), m_view(view), m_hideTimer(new QTimer(this))
{
    m_hideTimer->setObjectName(QStringLiteral("pointerTimer"));
    m_hideTimer->setInterval(kHideAfterMs);
    connect(m_hideTimer, &QTimer::timeout, this, &PointerHider::onHideTick);
}

void PointerHider::moved(const QPoint &position, bool overClickArea)
{
    // A move event that repeats the last position must not bring a hidden pointer back.
    if (m_lastPosition != position) {
        m_hidden = false;
        m_hideTimer->start();
        m_lastPosition = position;
    }
    m_current = overClickArea ? PointerLook::Hand : PointerLook::Arrow;
    if (!m_hidden)
        m_view.setPointer(m_current);
}

void PointerHider::reveal()
{
    m_hideTimer->stop();
    m_hidden = false;
    m_view.setPointer(m_current);
}

void PointerHider::onHideTick()
{
    // The timer keeps running while the view is not shown, so a later tick still hides the
    // pointer.
    if (!m_view.isShown())
        return;
    m_hideTimer->stop();
    m_hidden = true;
    m_view.setPointer(PointerLook::Hidden);
}

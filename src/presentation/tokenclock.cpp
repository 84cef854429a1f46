/*
 * Asks for a repaint once per second while the screen shows a token. keepFor starts the timer
 * after a paint, and each tick arms the next one itself until the window is out of sight or stop
 * is called.
 */
#include "presentation/tokenclock.h"

#include "presentation/presentationrenderer.h"
#include "project/clock.h"

#include <QTimer>

TokenClock::TokenClock(const Clock &clock, std::function<bool()> onScreen, QObject *parent)
    : QObject(parent), m_clock(clock), m_onScreen(std::move(onScreen)),
      m_clockTimer(new QTimer(this))
{
    m_clockTimer->setObjectName(QStringLiteral("clockTimer"));
    m_clockTimer->setSingleShot(true);
    // A coarse timer may fire before the second turns.
    m_clockTimer->setTimerType(Qt::PreciseTimer);
    connect(m_clockTimer, &QTimer::timeout, this, &TokenClock::onClockTick);
}

void TokenClock::keepFor(const PresentationRenderer &renderer)
{
    if (!renderer.TokensUsed())
        m_clockTimer->stop();
    else if (!m_clockTimer->isActive())
        armForNextSecond();
}

void TokenClock::stop()
{
    m_clockTimer->stop();
}

bool TokenClock::isRunning() const
{
    return m_clockTimer->isActive();
}

void TokenClock::onClockTick()
{
    // Leaving without arming makes the timer inactive, so the next keepFor can start it again.
    if (!m_onScreen())
        return;
    // Armed before the signal, so a paint that the signal causes finds the clock running.
    armForNextSecond();
    const QTime now = m_clock.now().time();
    // Dropping the milliseconds lets two ticks within one second compare equal.
    const QTime second(now.hour(), now.minute(), now.second());
    if (second == m_lastShown)
        return;
    m_lastShown = second;
    emit secondTurned();
}

void TokenClock::armForNextSecond()
{
    // A little past the turn, so that the tick reads the new second.
    constexpr int kPastTheSecondMs = 2;
    // At 250 ms past the second the wait is 752 ms. Measuring anew each time keeps delays from
    // adding up.
    m_clockTimer->start(1000 - m_clock.now().time().msec() + kPastTheSecondMs);
}

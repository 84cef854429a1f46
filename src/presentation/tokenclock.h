#pragma once

#include <QObject>
#include <QTime>

#include <functional>

class Clock;
class PresentationRenderer;
class QTimer;

/**
 * The clock refresh of a window that shows the screen: while the last frame showed a token it
 * wakes once a second, just after the second turns, and asks for a paint when the second has
 * changed; without a token it does not wake at all, so an idle evening costs the processor next
 * to nothing. The presentation window and the preview each own one.
 */
class TokenClock : public QObject
{
    Q_OBJECT

public:
    // onScreen tells whether the window is seen now; out of sight the clock rests until the
    // paint that shows the window again.
    TokenClock(const Clock &clock, std::function<bool()> onScreen, QObject *parent);

    // After each paint. Restarting it at every paint would starve it while keys repeat, so a
    // running clock is left alone.
    void keepFor(const PresentationRenderer &renderer);
    void stop();
    bool isRunning() const;

signals:
    void secondTurned();

private slots:
    void onClockTick();

private:
    void armForNextSecond();

    const Clock &m_clock;
    std::function<bool()> m_onScreen;
    QTimer *m_clockTimer;
    QTime m_lastShown{0, 0, 0};
};

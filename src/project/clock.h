#pragma once

#include <QDateTime>

/** The time of day, injected so that tokens and durations can be tested at any moment. */
class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0; // local time
};

class SystemClock : public Clock
{
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

#pragma once

#include "project/clock.h"

/** A clock that shows the moment a test sets. */
class FixedClock : public Clock
{
public:
    explicit FixedClock(const QDateTime &moment = QDateTime(QDate(2024, 3, 5), QTime(9, 7, 3)))
        : m_moment(moment)
    {
    }
    QDateTime now() const override { return m_moment; }
    void set(const QDateTime &moment) { m_moment = moment; }

private:
    QDateTime m_moment;
};

#pragma once

#include "playback/runningorderfile.h"

#include <QDateTime>
#include <QList>

/**
 * An evening as it was held: every opening of the presentation that belongs to it, in the order
 * they began. The program started again after a crash, or the presentation closed and opened
 * again, begins a new part of the same evening. Openings in which no show was started are left
 * out, so that checking the screen afterwards does not hide the evening.
 */
struct HeldEvening
{
    QList<RunningOrderEvening> parts;
};

// Whether a part that begins at begins belongs to the evening whose first part began at
// eveningBegan and whose latest part was last heard of at lastSeen. It does when it begins on
// the same day, a day running from six in the morning to six the next morning (an evening goes
// on past midnight), or less than three hours after lastSeen (one that goes on past six).
bool ContinuesEvening(const QDateTime &eveningBegan, const QDateTime &lastSeen,
                      const QDateTime &begins);

// The latest moment a part tells of: the end of its last show, the start of one whose end was
// lost, or its opening.
QDateTime LastSeen(const RunningOrderEvening &part);

// The evenings held, oldest first, from the presentations in the order they were kept.
QList<HeldEvening> HeldEvenings(const QList<RunningOrderEvening> &openings);

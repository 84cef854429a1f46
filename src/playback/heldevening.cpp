/*
 * Groups the kept openings of a presentation into evenings in a single pass. Each opening with
 * entries is either added to the newest evening or begins another, judged by that evening's first
 * opening and the last moment its latest part tells of. The input must therefore be in time order.
 */
#include "playback/heldevening.h"

#include <QDate>

namespace {

// The small hours count to the evening before.
constexpr qint64 kDayTurnsAtSeconds = 6 * 3600;
constexpr qint64 kRestartGapMs = 3 * 3600 * 1000;

QDate eveningDate(const QDateTime &moment)
{
    // 05:59 on the 2nd becomes 23:59 on the 1st; 06:00 stays on the 2nd.
    return moment.addSecs(-kDayTurnsAtSeconds).date();
}

} // namespace

bool ContinuesEvening(const QDateTime &eveningBegan, const QDateTime &lastSeen,
                      const QDateTime &begins)
{
    if (eveningDate(begins) == eveningDate(eveningBegan))
        return true;
    // A clock set back a little between the two parts is no reason to split the evening.
    return qAbs(lastSeen.msecsTo(begins)) < kRestartGapMs;
}

QDateTime LastSeen(const RunningOrderEvening &part)
{
    QDateTime last = part.opened;
    for (const RunningOrderEntry &entry : part.entries) {
        const QDateTime seen = entry.realMs ? entry.started.addMSecs(*entry.realMs) : entry.started;
        // An entry without a valid start is passed over.
        if (seen.isValid() && (!last.isValid() || seen > last))
            last = seen;
    }
    return last;
}

QList<HeldEvening> HeldEvenings(const QList<RunningOrderEvening> &openings)
{
    QList<HeldEvening> evenings;
    QDateTime lastSeen;
    for (const RunningOrderEvening &part : openings) {
        if (part.entries.isEmpty())
            continue;
        if (evenings.isEmpty() ||
            !ContinuesEvening(evenings.last().parts.first().opened, lastSeen, part.opened))
            evenings.append(HeldEvening{});
        evenings.last().parts.append(part);
        // Skipped openings never reach this line, so they do not stretch the three-hour gap.
        lastSeen = LastSeen(part);
    }
    return evenings;
}

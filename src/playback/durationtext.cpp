/*
 * Turns a count of seconds into the short or long clock text; both the millisecond form and the
 * ended form rest on it or its mark.
 */
#include "playback/durationtext.h"

namespace {
constexpr qint64 kLongFormAfterSeconds = 3600;
constexpr qint64 kMsPerSecond = 1000;
const QString kEndedMark = QStringLiteral(" *");
} // namespace

QString DurationText(qint64 elapsedSeconds, bool stopped)
{
    const qint64 e = elapsedSeconds;
    // 3600 gives "60:00", 3601 gives "01:00:01".
    QString text = e <= kLongFormAfterSeconds
                       ? QString::asprintf("%02lld:%02lld", e / 60, e % 60)
                       : QString::asprintf("%02lld:%02lld:%02lld", e / 3600, (e / 60) % 60, e % 60);
    if (stopped)
        text += kEndedMark;
    return text;
}

QString LengthText(qint64 ms)
{
    // 1499 ms gives "00:01", 1500 ms "00:02".
    return DurationText((ms + kMsPerSecond / 2) / kMsPerSecond);
}

QString EndedDurationText(const QString &runningText)
{
    return runningText + kEndedMark;
}

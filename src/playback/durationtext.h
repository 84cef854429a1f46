#pragma once

#include <QString>
#include <QtGlobal>

// The duration of a viewing as the editor shows it: "mm:ss" up to and including an hour
// ("60:00"), "hh:mm:ss" beyond. A stopped viewing ends in " *". A negative time (the clock
// was set back) keeps the short form.
QString DurationText(qint64 elapsedSeconds, bool stopped = false);

// A length in milliseconds (the planned time of an evening) in the same form, to the nearest
// second.
QString LengthText(qint64 ms);

// The text of a viewing that ended by itself: the last running text with " *".
QString EndedDurationText(const QString &runningText);

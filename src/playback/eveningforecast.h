#pragma once

#include "playback/plannedlength.h"

#include <QDateTime>

#include <optional>

struct RunningOrderEvening;
class VorlentDataset;

// When the evening will end if the rest goes at the pace so far: the timed rows of the project
// in hand not started yet this evening, and what is left of the show that runs (entry
// runningEntry, or -1), each stretched by how much longer than planned the shows that ended
// took. None while a length is still being read.
std::optional<QDateTime> ExpectedEveningEnd(const RunningOrderEvening &evening, int runningEntry,
                                            const VorlentDataset &project,
                                            const LengthLookup &lengthOf, const QDateTime &now);

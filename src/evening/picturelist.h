#pragma once

class VorlentDataset;
struct SeriesEntry;

// The row lists several pictures while the project's internal viewer is off: the series start
// then hands only the first of them to the desktop's viewer, and the others are never shown.
bool ShowsOnlyFirstPicture(const VorlentDataset &project, const SeriesEntry &entry);

#pragma once

#include <QString>

class VorlentDataset;

// A path as the project stores it, turned into the path to open here: the drive letter of a
// project that moved to another drive (with NegeerSchijfletters), then Windows paths and paths
// relative to the project.
QString LocalSeriesPath(const VorlentDataset &project, const QString &stored);

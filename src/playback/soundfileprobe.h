#pragma once

#include <QString>

// True when the file is a sound the gong can play: a regular file that SDL reads as WAV, the
// format its name promises.
bool IsPlayableWavFile(const QString &path);

#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// The playing time of a film or a sound, read from its file's header with FFmpeg's libavformat;
// none for anything that is not a timed medium (a picture, a document, a program, a missing
// file). Reading may take a moment on a slow stick: call it off the user-interface thread.
std::optional<qint64> ReadMediaLengthMs(const QString &path);

#pragma once

#include <QString>

class QFile;

// True for a regular file, or a link to one. A series, a picture or a sound is only ever read
// from such a file: a named pipe would block its reader until someone writes to it, and a
// device never ends.
bool IsRegularFile(const QString &path);

// Opens path for reading like QFile::open, without ever blocking: a named pipe that nobody
// writes to reads as an empty file at once (one being written to reads as usual, so a project
// can still come through a pipe). Anything else that is not a regular file is refused.
bool OpenForReading(QFile &file, const QString &path);

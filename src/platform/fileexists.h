#pragma once

#include <QString>

// True when the path is not empty and names a regular file (or a link to one) that can be
// opened for reading: a directory, a named pipe or a device is no file a series can show.
bool FileExists(const QString &path);

// One name for one file however it is reached (links, "..", a relative path): the canonical
// path, or the cleaned absolute path of a file that does not exist.
QString FileIdentity(const QString &path);

#pragma once

#include <QString>

// True when the path is not empty and names a file that can be opened for reading.
bool FileExists(const QString &path);

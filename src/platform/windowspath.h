#pragma once

#include <QString>

/**
 * How a path written on Windows is told apart. Projects made there store such paths, and the
 * program keeps reading and writing them as they are.
 */

// "E:\shows", "E:shows": the second character is a colon, as Windows splits a path.
bool HasDriveLetter(const QString &path);
// A drive-rooted or root-relative Windows path: "E:\shows", "E:shows" or "\shows".
bool IsWindowsRootedPath(const QString &path);

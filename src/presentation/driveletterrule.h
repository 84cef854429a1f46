#pragma once

#include <QString>

// The portable setting for stored paths: with ignoreDriveLetters and a path whose second
// character is ':', the drive letter becomes that of driveSource (the project given on the
// command line) or, when driveSource has none, the drive is dropped and the path starts at the
// root. Any other path comes back unchanged.
QString ApplyDriveLetterRule(const QString &path, bool ignoreDriveLetters,
                             const QString &driveSource);

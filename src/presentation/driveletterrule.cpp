#include "presentation/driveletterrule.h"

#include "platform/windowspath.h"

QString ApplyDriveLetterRule(const QString &path, bool ignoreDriveLetters,
                             const QString &driveSource)
{
    if (!ignoreDriveLetters || !HasDriveLetter(path))
        return path;
    // A project path on this system has no drive letter; its first character ('/') would make
    // the path unusable, so then the path starts at the root instead.
    if (HasDriveLetter(driveSource))
        return driveSource.left(1) + path.mid(1);
    return path.mid(2);
}

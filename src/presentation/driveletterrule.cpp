#include "presentation/driveletterrule.h"

namespace {

bool hasDriveLetter(const QString &path)
{
    return path.size() >= 2 && path[1] == u':';
}

} // namespace

QString ApplyDriveLetterRule(const QString &path, bool ignoreDriveLetters,
                             const QString &driveSource)
{
    if (!ignoreDriveLetters || !hasDriveLetter(path))
        return path;
    // A project path on this system has no drive letter; its first character ('/') would make
    // the path unusable, so then the path starts at the root instead.
    if (hasDriveLetter(driveSource))
        return driveSource.left(1) + path.mid(1);
    return path.mid(2);
}

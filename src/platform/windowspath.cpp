/*
 * Judges a path by its first characters alone and never looks at the disk.
 */
#include "platform/windowspath.h"

bool HasDriveLetter(const QString &path)
{
    return path.size() >= 2 && path[1] == u':';
}

bool IsWindowsRootedPath(const QString &path)
{
    return HasDriveLetter(path) || path.startsWith(u'\\');
}

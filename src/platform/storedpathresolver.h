#pragma once

#include <QString>

/**
 * Turns a path as a project stores it into a path to open on this machine. Projects made on
 * Windows store backslashes and drive letters; when such a project and its files are copied
 * to a Linux disk or stick with the same folders, the files must still be found.
 *
 * - a relative path resolves against the project's folder;
 * - a drive-rooted ("E:\shows\x.exe") or root-relative ("\shows\x.exe") Windows path is looked
 *   for under the mount point of the file system that holds the project, then under the
 *   project's folder and each folder above it, nearest first; the first that exists wins. Where
 *   the project was last saved plays no part: a save on this machine must not lose the files;
 * - letter case is matched loosely when the exact name is missing, as Windows would.
 * A plain Linux path stays as it is.
 */
class StoredPathResolver
{
public:
    // projectPath: where the project is now; may be empty (the current folder then).
    explicit StoredPathResolver(const QString &projectPath);

    QString toLocalPath(const QString &stored) const;
    bool exists(const QString &stored) const;

private:
    QString fromWindowsRoot(const QString &rest) const;

    QString m_projectFolder;
    QString m_mountPoint;
};

// The path itself when it exists, else the same path with each missing component replaced by
// the one entry of its folder that matches it without regard to case; empty when none does.
QString findIgnoringCase(const QString &path);

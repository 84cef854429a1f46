#pragma once

#include <QString>

/**
 * Turns a path as a project stores it into a path to open on this machine. Projects made on
 * Windows store backslashes and drive letters; when such a project and its files are copied
 * to a Linux disk or stick with the same folders, the files must still be found.
 *
 * - a relative path resolves against the project's folder;
 * - a drive-rooted ("E:\shows\x.exe") or root-relative ("\shows\x.exe") Windows path is looked
 *   for under the mount point of the file system that holds the project, and else where it
 *   lies relative to the place the project was saved (its folder moved with it);
 * - letter case is matched loosely when the exact name is missing, as Windows would.
 * A plain Linux path stays as it is.
 */
class StoredPathResolver
{
public:
    // projectPath: where the project is now; savedLocation: where it was last saved, as the
    // file says (BestandEigenLocatie). Either may be empty.
    StoredPathResolver(const QString &projectPath, const QString &savedLocation);

    QString toLocalPath(const QString &stored) const;
    bool exists(const QString &stored) const;

private:
    QString fromWindowsRoot(const QString &rest, const QString &stored) const;
    QString relocatedFromSavedFolder(const QString &stored) const;

    QString m_projectFolder;
    QString m_mountPoint;
    QString m_savedLocation;
};

// The path itself when it exists, else the same path with each missing component replaced by
// the one entry of its folder that matches it without regard to case; empty when none does.
QString findIgnoringCase(const QString &path);

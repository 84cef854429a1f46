#pragma once

#include <QString>

#include <optional>

/**
 * Turns a path as a project stores it into a path to open on this machine. Projects made on
 * Windows store backslashes and drive letters; when such a project and its files are copied
 * to a Linux disk or stick with the same folders, the files must still be found.
 *
 * - a relative path resolves against the project's folder;
 * - a drive-rooted ("E:\shows\x.exe") or root-relative ("\shows\x.exe") Windows path is looked
 *   for under the mount point of the file system that holds the project, then under the
 *   project's folder and each folder above it, nearest first; the first that exists wins (when
 *   the system cannot tell the mount point, only the folders are looked in);
 * - an absolute path that is still missing, and that lies in the folder where the project was
 *   saved (its BestandEigenLocatie, when that is not where it is now), is looked for at the
 *   same place under the project's present folder: an evening on a stick that mounts at
 *   /media/jan/STICK on one machine and at /media/piet/USB on another;
 * - letter case is matched loosely when the exact name is missing, as Windows would.
 * A plain Linux path stays as it is. Whatever is stored, a non-empty path gives an absolute path
 * without "." or ".."; ".." stops at the root (of the drive, for a Windows path), and what
 * follows a drive-like prefix that is no drive ("E::", ":\") is taken as names.
 */
class StoredPathResolver
{
public:
    // projectPath: where the project is now; may be empty (the current folder then).
    // savedLocation: where the project says it was saved, as it wrote it (Windows or Linux).
    explicit StoredPathResolver(const QString &projectPath, const QString &savedLocation = {});
    // mountPoint: that of the file system holding the project, nullopt when it is not known.
    StoredPathResolver(const QString &projectPath, const QString &savedLocation,
                       const std::optional<QString> &mountPoint);

    QString toLocalPath(const QString &stored) const;
    bool exists(const QString &stored) const;

private:
    QString fromWindowsRoot(const QString &rest) const;
    // The stored path moved along with the project; empty when it did not lie in the old folder.
    QString movedWithTheProject(const QString &stored) const;

    QString m_projectFolder;
    std::optional<QString> m_mountPoint;
    QString m_savedFolder; // with '/', without its last separator; empty when it did not move
    bool m_savedOnWindows = false;
};

// The mount point of the file system that holds folder; nullopt when the system cannot tell (a
// chroot or container whose mount table does not match its root).
std::optional<QString> MountPointOf(const QString &folder);

// The path itself when it exists, else the same path with each missing component replaced by
// the one entry of its folder that matches it without regard to case; empty when none does.
QString findIgnoringCase(const QString &path);

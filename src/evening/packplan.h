#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class MachineSettings;
class VorlentDataset;

/**
 * Where each file of an evening goes when it is packed into one folder, and what each project
 * will store instead of its paths. Files under the folder of the project packed keep their
 * place relative to it; a nested project's files under its own folder keep their place beside
 * it; anything else goes into a folder per row ("03 Reis naar Noorwegen"), the background
 * picture beside its project. Every target lies inside the folder; a file that several rows use
 * is copied once; two different files that would land on one name get " (2)" and so on, names
 * being compared without regard to letter case, as a FAT or exFAT stick compares them. Files
 * that are missing now are left out, their stored paths unchanged.
 *
 * A show that runs as a program (an ELF program, a "#!" script, a Windows program) often reads
 * files beside it, a slide show its pictures; nothing names them. It goes with its whole folder
 * (links in it left out) when that folder is the show's own (IsOwnShowFolder), the folder
 * keeping its place like any file, or, from outside, becoming the row's folder.
 */
struct PackPlan
{
    struct Copy
    {
        QString source;
        QString target;
        qint64 bytes = 0;
    };
    struct Project
    {
        QString source;
        QString target;
        QHash<QString, QString> storedPaths; // as stored now → as stored in the copy
        QString background;                  // as the project reads it, its own or the one it keeps
    };

    QList<Copy> files;
    QList<Project> projects; // the project packed first, then the projects it opens
    qint64 bytes = 0;        // of the files and the project files together
    // Files the copy would take from outside the folder of the project packed, and of those the
    // ones no evening has a reason to hold (private files of the home, the system's own).
    QStringList outside;
    QStringList refused; // as named, and where a link leads: "a.jpg → /etc/shadow"
    QString tooDeep;     // the first project nested past Limits::kMaxNesting; empty: none

    // project: loaded from its file (ProjectPath). settings: read when nested projects are
    // loaded, as the presentation loads them.
    static PackPlan make(const VorlentDataset &project, const QString &folder,
                         MachineSettings &settings);
};

// A row's folder in the copy: its number and as much of its title as a FAT stick takes.
QString PackRowFolderName(int index, const QString &title);
// Whether folder, where a show that runs as a program lies, is that show's own, to be packed
// with it: not the root, the home or a folder above it, nor one of the user's common folders
// (desktop, documents, downloads, music, pictures, videos), the temporary folder or a folder of
// the system, and no project lies in it or below it (the folder of an evening is the evening's,
// not a show's) nor more than ten thousand files (a collection, not a show).
bool IsOwnShowFolder(const QString &folder, const QString &home);
// True for a file under a hidden folder of home (~/.ssh, ~/.config) or under /proc, /sys, /dev
// or /etc: whatever the path goes through, it is taken where it really lies.
bool IsRefusedPackSource(const QString &path, const QString &home);

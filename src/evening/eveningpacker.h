#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class MachineSettings;
class VorlentDataset;

struct PackOptions
{
    bool force = false; // existing files in the folder are replaced; a link there never is
    // Asked with the files from outside the evening's folder before any is copied; false stops
    // the copy with nothing written. Without it they are copied unasked.
    std::function<bool(const QStringList &outside)> confirmOutside;
    // The bytes free on the file system that holds folder (an existing folder); nullopt when
    // the system cannot tell.
    std::function<std::optional<qint64>(const QString &folder)> freeBytes;
    // While copying: bytes copied so far and in all. False stops the copy.
    std::function<bool(qint64 done, qint64 total)> progress;
};

struct PackResult
{
    enum class Outcome
    {
        Packed,
        NotEnoughSpace,
        WouldOverwrite, // files are in the way; force replaces them
        Failed,
        Cancelled, // by the progress or by the question about files from outside
        Refused,   // files that no evening holds, or links in the folder
    };

    Outcome outcome = Outcome::Failed;
    QString projectPath; // the copy of the project, when packed
    QString message;     // why not, in the user's language
    qint64 bytes = 0;    // needed in all
};

/**
 * Packs an evening into one folder, so that the folder alone is the evening: the project, the
 * projects it opens and every file they use, each project's stored paths written anew relative
 * to where the copy lies (PackPlan decides the places). Nothing is written when the free space
 * is known to be short or files are in the way; free space the system cannot tell does not
 * refuse the copy, a disk that fills during it ends it with a message that says so; files are
 * copied to a temporary name and renamed when whole, and the project files come last, the project
 * packed the very last, so a copy broken off leaves no project that names files that are not there.
 * Nothing is written through a link: a link anywhere on the way to a file of the copy, even one
 * that points nowhere, refuses the copy, with force too.
 */
class EveningPacker
{
public:
    explicit EveningPacker(MachineSettings &settings);

    // project: loaded from its file.
    PackResult pack(const VorlentDataset &project, const QString &folder,
                    const PackOptions &options) const;

private:
    MachineSettings &m_settings;
};

// What the file system holding path (or its nearest existing folder above) has free; nullopt
// when the system cannot tell (a chroot or container whose mount table does not match its root).
std::optional<qint64> FreeBytesAt(const QString &path);

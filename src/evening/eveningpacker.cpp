/*
 * Copies an evening into one folder: its files as they are, its projects with their stored paths
 * rewritten. pack has PackPlan work out what goes where, then runs its checks on links, existing
 * files, space and consent, and copies nothing until all have passed. Copier then copies the files
 * and keeps the progress, and writeProject writes the projects last. The first failure ends the
 * pack with a PackResult that holds the outcome and a message.
 */
#include "evening/eveningpacker.h"

#include "evening/folderwriter.h"
#include "evening/packplan.h"
#include "platform/fileexists.h"
#include "project/limits.h"
#include "project/projectfilepaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSet>
#include <QStorageInfo>

#include <sys/stat.h>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("EveningPacker", text);
}

// Also the step in which progress is told and a stop is noticed: a file of 10 MiB goes as 4, 4 and
// 2.
constexpr qint64 kChunkBytes = 4 * 1024 * 1024;
constexpr int kExistingFilesNamed = 5;

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// Climbs to the nearest folder that exists, since the target may still have to be made and free
// space can only be asked of something that is there. With only /media/stick present,
// /media/stick/evening/2 gives /media/stick. The top folder is its own parent, which ends the
// loop.
QString existingFolderOf(QString path)
{
    while (!QFileInfo(path).isDir()) {
        const QString above = QFileInfo(path).absolutePath();
        if (above == path)
            break;
        path = above;
    }
    return path;
}

// The links between folder and each target, the target itself included: writing there would
// write wherever they point. Folders that are missing yet are made by the copy.
QStringList linksOnTheWay(const QString &folder, const QStringList &targets)
{
    QStringList links;
    QSet<QString> seen;
    const QString root = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    for (const QString &target : targets) {
        // For the root /p/out and the target /p/out/media/a.jpg the parts are "media" and "a.jpg",
        // so /p/out/media is looked at first, then the file in it.
        const QStringList parts = QDir(root).relativeFilePath(target).split(u'/');
        QString path = root;
        for (const QString &part : parts) {
            path += u'/' + part;
            if (seen.contains(path))
                continue;
            // Many targets share their folders; remembering each path looked at names a link once,
            // however many files lie behind it.
            seen.insert(path);
            struct stat status;
            const QByteArray local = QFile::encodeName(path);
            // lstat describes the link itself where stat would follow it, so a link whose target
            // is gone is found too.
            if (::lstat(local.constData(), &status) != 0)
                break; // nothing there yet, nor below
            if (S_ISLNK(status.st_mode)) {
                links.append(shown(path));
                break;
            }
        }
    }
    return links;
}

// Keeps a message short: five paths are named in full, of seven the first five followed by an
// ellipsis.
QString named(const QStringList &paths)
{
    QString list = paths.mid(0, kExistingFilesNamed).join(QStringLiteral(", "));
    if (paths.size() > kExistingFilesNamed)
        list += QStringLiteral(", …");
    return list;
}

PackResult failure(PackResult::Outcome outcome, const QString &message, qint64 bytes = 0)
{
    PackResult result;
    result.outcome = outcome;
    result.message = message;
    result.bytes = bytes;
    return result;
}

/** Copies the files of a plan, counting the bytes for the progress. */
class Copier
{
public:
    Copier(const PackOptions &options, const QString &folder, qint64 total)
        : m_options(options), m_folder(folder), m_total(total)
    {
    }

    // False when the copy failed or was stopped; message says which, full whether the disk
    // filled.
    bool copy(const PackPlan::Copy &file, QString *message, bool *cancelled, bool *full)
    {
        QFile source(file.source);
        if (!source.open(QIODevice::ReadOnly)) {
            *message = tr("%1 cannot be read: %2").arg(shown(file.source), source.errorString());
            return false;
        }
        FolderWriter target(m_folder, QDir(m_folder).relativeFilePath(file.target));
        if (!target.open()) {
            *message = tr("%1 cannot be written: %2").arg(shown(file.target), target.errorString());
            return false;
        }
        // An empty chunk means the end of the file or a failed read. The loop stops for both, and
        // source.error() below tells them apart.
        for (;;) {
            const QByteArray chunk = source.read(kChunkBytes);
            if (chunk.isEmpty())
                break;
            if (!target.write(chunk))
                return failedWriting(target, file, message, full);
            m_done += chunk.size();
            // The callback stops the copy by returning false. message stays empty then, so the
            // caller has to look at cancelled first.
            if (m_options.progress && !m_options.progress(m_done, m_total)) {
                *cancelled = true;
                return false;
            }
        }
        // A show that runs directly must stay runnable.
        struct stat status;
        // Asked of the open file, so the mode belongs to what was just read. The mask keeps the
        // read, write and execute bits, 0755 for instance, and drops the set-user-id, set-group-id
        // and sticky bits. If the mode cannot be had, the file is committed without one.
        const std::optional<mode_t> mode =
            ::fstat(source.handle(), &status) == 0 ? std::optional<mode_t>(status.st_mode & 0777)
                                                   : std::nullopt;
        // Must come before the commit: a source that broke off halfway would otherwise be
        // committed as if complete.
        if (source.error() != QFileDevice::NoError) {
            *message = tr("%1 cannot be copied: %2").arg(shown(file.source), source.errorString());
            return false;
        }
        if (!target.commit(mode))
            return failedWriting(target, file, message, full);
        return true;
    }

    // A rewritten project may differ in length from its source, so the sum can pass the planned
    // total: 1010 of 1000 is told as 1000. The callback's answer is not used here; once the
    // projects are being written, a stop no longer takes effect.
    void countProject(qint64 bytes)
    {
        m_done += bytes;
        if (m_options.progress)
            m_options.progress(qMin(m_done, m_total), m_total);
    }

private:
    // Returns false in every case, so that copy can return it directly. A full disk gets its own
    // message, with the bytes done over the whole pack and not just this file.
    bool failedWriting(const FolderWriter &target, const PackPlan::Copy &file, QString *message,
                       bool *full) const
    {
        *full = target.diskFull();
        if (*full) {
            const QLocale locale;
            *message = tr("The disk of %1 is full: %2 of %3 were copied, %4 did not fit. The "
                          "folder holds no project yet.")
                           .arg(shown(m_folder), locale.formattedDataSize(m_done),
                                locale.formattedDataSize(m_total), shown(file.target));
        } else {
            *message = tr("%1 cannot be written: %2").arg(shown(file.target), target.errorString());
        }
        return false;
    }

    // Held by reference, so the options must outlive the Copier, as they do in pack.
    const PackOptions &m_options;
    QString m_folder;
    qint64 m_total;
    // Runs on over all files of the pack, then over the projects.
    qint64 m_done = 0;
};

bool writeProject(const PackPlan::Project &project, const QString &folder, QString *message,
                  qint64 *written)
{
    QFile source(project.source);
    if (!source.open(QIODevice::ReadOnly)) {
        *message = tr("%1 cannot be read: %2").arg(shown(project.source), source.errorString());
        return false;
    }
    // A stored path that the plan has no new one for is kept as it is written. The project is read
    // whole into memory for this, unlike the other files.
    const QByteArray bytes = WithStoredPathsReplaced(
        source.readAll(), project.target,
        [&project](const QString &stored) { return project.storedPaths.value(stored, stored); },
        project.background);
    FolderWriter target(folder, QDir(folder).relativeFilePath(project.target));
    // Each step runs only if the one before it succeeded, so a project not fully written is never
    // committed.
    const bool saved = target.open() && target.write(bytes) && target.commit();
    if (!saved) {
        *message = tr("%1 cannot be written: %2").arg(shown(project.target), target.errorString());
        return false;
    }
    *written = bytes.size();
    return true;
}

} // namespace

// The path need not exist yet: the disk of its nearest existing folder answers. No value means
// unknown, which is not the same as 0 bytes free.
std::optional<qint64> FreeBytesAt(const QString &path)
{
    const QStorageInfo storage(existingFolderOf(QFileInfo(path).absoluteFilePath()));
    if (!storage.isValid() || !storage.isReady())
        return std::nullopt;
    return storage.bytesAvailable();
}

EveningPacker::EveningPacker(MachineSettings &settings) : m_settings(settings) {}

PackResult EveningPacker::pack(const VorlentDataset &project, const QString &folder,
                               const PackOptions &options) const
{
    const PackPlan plan = PackPlan::make(project, folder, m_settings);
    if (!plan.tooDeep.isEmpty())
        return failure(PackResult::Outcome::Failed,
                       tr("%1 is nested more than %2 levels deep. Nothing was copied.")
                           .arg(shown(plan.tooDeep))
                           .arg(Limits::kMaxNesting));

    // targets and sources are both filled with the files first and the projects after, so the same
    // index means the same file in both. The check for existing files below relies on it.
    QStringList targets;
    for (const PackPlan::Copy &file : plan.files)
        targets.append(file.target);
    for (const PackPlan::Project &nested : plan.projects)
        targets.append(nested.target);
    QStringList sources;
    for (const PackPlan::Copy &file : plan.files)
        sources.append(file.source);
    for (const PackPlan::Project &nested : plan.projects)
        sources.append(nested.source);

    if (!plan.refused.isEmpty()) {
        QStringList refused;
        for (const QString &file : plan.refused)
            refused.append(shown(file));
        return failure(PackResult::Outcome::Refused,
                       tr("The evening names files that are not taken along: %1. They lie in a "
                          "hidden folder of the home or in a folder of the system. Nothing was "
                          "copied.")
                           .arg(refused.join(QStringLiteral(", "))));
    }
    // The packed project is the first of the plan, and its folder is the root of the copy. Links
    // are refused whatever force says.
    const QStringList links =
        linksOnTheWay(QFileInfo(plan.projects.first().target).absolutePath(), targets);
    if (!links.isEmpty())
        return failure(PackResult::Outcome::Refused,
                       tr("%1 links are in the folder where the copy would write (%2); nothing "
                          "is written through a link. Nothing was copied.")
                           .arg(links.size())
                           .arg(named(links)));

    QStringList existing;
    // All targets are gone through before force is looked at, so a target that is its own source
    // ends the pack even when replacing is allowed.
    for (qsizetype i = 0; i < targets.size(); ++i) {
        if (!QFileInfo::exists(targets[i]))
            continue;
        // Replacing a file by itself would empty it.
        if (FileIdentity(targets[i]) == FileIdentity(sources[i]))
            return failure(PackResult::Outcome::Failed,
                           tr("%1 is the evening's own file; choose a folder of its own for the "
                              "copy.")
                               .arg(shown(targets[i])));
        existing.append(shown(targets[i]));
    }
    if (!existing.isEmpty() && !options.force) {
        return failure(PackResult::Outcome::WouldOverwrite,
                       tr("%1 files are already in the folder and would be replaced (%2). "
                          "Nothing was copied.")
                           .arg(existing.size())
                           .arg(named(existing)));
    }

    const QString here = existingFolderOf(QFileInfo(folder).absoluteFilePath());
    // Unknown free space is no reason to refuse: the copy itself tells when the disk is full.
    const std::optional<qint64> free =
        options.freeBytes ? options.freeBytes(here) : FreeBytesAt(here);
    // An exact fit passes. The space of files about to be replaced is not counted as free.
    if (free && *free < plan.bytes) {
        const QLocale locale;
        return failure(PackResult::Outcome::NotEnoughSpace,
                       tr("Not enough free space in %1: the evening needs %2, there is %3. "
                          "Nothing was copied.")
                           .arg(shown(here), locale.formattedDataSize(plan.bytes),
                                locale.formattedDataSize(*free)),
                       plan.bytes);
    }

    // Asked after all the checks above, so the question comes only for a pack that can begin.
    // Without a callback the files from outside are copied unasked.
    if (!plan.outside.isEmpty() && options.confirmOutside && !options.confirmOutside(plan.outside))
        return failure(PackResult::Outcome::Cancelled, tr("Nothing was copied."), plan.bytes);

    const QString root = QFileInfo(plan.projects.first().target).absolutePath();
    Copier copier(options, root, plan.bytes);
    // The first file that fails ends the pack. pack itself does not remove the files copied before
    // it.
    for (const PackPlan::Copy &file : plan.files) {
        QString message;
        bool cancelled = false;
        bool full = false;
        if (!copier.copy(file, &message, &cancelled, &full)) {
            if (cancelled)
                return failure(PackResult::Outcome::Cancelled,
                               tr("Stopped. The folder holds no project yet."), plan.bytes);
            return failure(full ? PackResult::Outcome::NotEnoughSpace : PackResult::Outcome::Failed,
                           message, plan.bytes);
        }
    }
    // The projects the packed one opens first: the last file written is the project itself.
    for (qsizetype i = plan.projects.size() - 1; i >= 0; --i) {
        QString message;
        qint64 written = 0;
        if (!writeProject(plan.projects[i], root, &message, &written))
            return failure(PackResult::Outcome::Failed, message, plan.bytes);
        copier.countProject(written);
    }
    PackResult result;
    result.outcome = PackResult::Outcome::Packed;
    result.projectPath = plan.projects.first().target;
    result.bytes = plan.bytes;
    return result;
}

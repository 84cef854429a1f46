#include "evening/eveningpacker.h"

#include "evening/packplan.h"
#include "platform/fileexists.h"
#include "project/limits.h"
#include "project/projectfilepaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <QStorageInfo>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("EveningPacker", text);
}

constexpr qint64 kChunkBytes = 4 * 1024 * 1024;
constexpr int kExistingFilesNamed = 5;

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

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
    Copier(const PackOptions &options, qint64 total) : m_options(options), m_total(total) {}

    // False when the copy failed or was stopped; message says which.
    bool copy(const PackPlan::Copy &file, QString *message, bool *cancelled)
    {
        QFile source(file.source);
        if (!source.open(QIODevice::ReadOnly)) {
            *message = tr("%1 cannot be read: %2").arg(shown(file.source), source.errorString());
            return false;
        }
        QSaveFile target(file.target);
        if (!QDir().mkpath(QFileInfo(file.target).absolutePath()) ||
            !target.open(QIODevice::WriteOnly)) {
            *message = tr("%1 cannot be written: %2").arg(shown(file.target), target.errorString());
            return false;
        }
        for (;;) {
            const QByteArray chunk = source.read(kChunkBytes);
            if (chunk.isEmpty())
                break;
            if (target.write(chunk) != chunk.size()) {
                *message =
                    tr("%1 cannot be written: %2").arg(shown(file.target), target.errorString());
                target.cancelWriting();
                return false;
            }
            m_done += chunk.size();
            if (m_options.progress && !m_options.progress(m_done, m_total)) {
                target.cancelWriting();
                *cancelled = true;
                return false;
            }
        }
        if (source.error() != QFileDevice::NoError || !target.commit()) {
            *message = tr("%1 cannot be copied: %2")
                           .arg(shown(file.source), source.error() != QFileDevice::NoError
                                                        ? source.errorString()
                                                        : target.errorString());
            return false;
        }
        // A show that runs directly must stay runnable.
        QFile::setPermissions(file.target, source.permissions());
        return true;
    }

    void countProject(qint64 bytes)
    {
        m_done += bytes;
        if (m_options.progress)
            m_options.progress(qMin(m_done, m_total), m_total);
    }

private:
    const PackOptions &m_options;
    qint64 m_total;
    qint64 m_done = 0;
};

bool writeProject(const PackPlan::Project &project, QString *message, qint64 *written)
{
    QFile source(project.source);
    if (!source.open(QIODevice::ReadOnly)) {
        *message = tr("%1 cannot be read: %2").arg(shown(project.source), source.errorString());
        return false;
    }
    const QByteArray bytes = WithStoredPathsReplaced(
        source.readAll(), project.target,
        [&project](const QString &stored) { return project.storedPaths.value(stored, stored); },
        project.background);
    QSaveFile target(project.target);
    const bool saved = QDir().mkpath(QFileInfo(project.target).absolutePath()) &&
                       target.open(QIODevice::WriteOnly) &&
                       target.write(bytes) == bytes.size() && target.commit();
    if (!saved) {
        *message = tr("%1 cannot be written: %2").arg(shown(project.target), target.errorString());
        return false;
    }
    *written = bytes.size();
    return true;
}

} // namespace

qint64 FreeBytesAt(const QString &path)
{
    const QStorageInfo storage(existingFolderOf(QFileInfo(path).absoluteFilePath()));
    return storage.isValid() ? storage.bytesAvailable() : 0;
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

    QStringList existing;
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
        const QString named = existing.mid(0, kExistingFilesNamed).join(QStringLiteral(", "));
        return failure(PackResult::Outcome::WouldOverwrite,
                       tr("%1 files are already in the folder and would be replaced (%2). "
                          "Nothing was copied.")
                           .arg(existing.size())
                           .arg(named));
    }

    const QString here = existingFolderOf(QFileInfo(folder).absoluteFilePath());
    const qint64 free = options.freeBytes ? options.freeBytes(here) : FreeBytesAt(here);
    if (free < plan.bytes) {
        const QLocale locale;
        return failure(PackResult::Outcome::NotEnoughSpace,
                       tr("Not enough free space in %1: the evening needs %2, there is %3. "
                          "Nothing was copied.")
                           .arg(shown(here), locale.formattedDataSize(plan.bytes),
                                locale.formattedDataSize(free)),
                       plan.bytes);
    }

    Copier copier(options, plan.bytes);
    for (const PackPlan::Copy &file : plan.files) {
        QString message;
        bool cancelled = false;
        if (!copier.copy(file, &message, &cancelled)) {
            return cancelled ? failure(PackResult::Outcome::Cancelled,
                                       tr("Stopped. The folder holds no project yet."),
                                       plan.bytes)
                             : failure(PackResult::Outcome::Failed, message, plan.bytes);
        }
    }
    // The projects the packed one opens first: the last file written is the project itself.
    for (qsizetype i = plan.projects.size() - 1; i >= 0; --i) {
        QString message;
        qint64 written = 0;
        if (!writeProject(plan.projects[i], &message, &written))
            return failure(PackResult::Outcome::Failed, message, plan.bytes);
        copier.countProject(written);
    }
    PackResult result;
    result.outcome = PackResult::Outcome::Packed;
    result.projectPath = plan.projects.first().target;
    result.bytes = plan.bytes;
    return result;
}

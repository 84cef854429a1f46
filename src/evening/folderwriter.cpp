/*
 * Works through descriptors instead of full paths: open() steps down folder by folder and keeps
 * the last one's handle, and every later call names the file relative to that handle, so a folder
 * renamed meanwhile does not divert the write. The order is open() once, write() as often as
 * needed, then commit() once. Each failure goes through fail(), which keeps the error and drops
 * the temporary file, so a false from any step ends the write.
 */
#include "evening/folderwriter.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kTemporaryNameTries = 100;

} // namespace

FolderWriter::FolderWriter(const QString &folder, const QString &relativePath)
    : m_folder(folder), m_parts(relativePath.split(u'/', Qt::SkipEmptyParts))
{
}

FolderWriter::~FolderWriter()
{
    discard();
    if (m_folderHandle >= 0)
        ::close(m_folderHandle);
}

// The error comes in as a number because the close and unlink in discard() may change errno.
bool FolderWriter::fail(int error)
{
    m_errorNumber = error;
    m_error = QString::fromLocal8Bit(std::strerror(error));
    discard();
    return false;
}

bool FolderWriter::diskFull() const
{
    return m_errorNumber == ENOSPC || m_errorNumber == EDQUOT;
}

// An m_fileHandle of -1 means there is no temporary file to remove, which makes a second call
// harmless.
void FolderWriter::discard()
{
    if (m_fileHandle < 0)
        return;
    ::close(m_fileHandle);
    m_fileHandle = -1;
    ::unlinkat(m_folderHandle, m_temporaryName.constData(), 0);
}

bool FolderWriter::open()
{
    if (m_parts.isEmpty() || m_parts.contains(QStringLiteral("..")) || !QDir().mkpath(m_folder))
        return fail(EINVAL);
    int folder =
        ::open(QFile::encodeName(m_folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return fail(errno);
    // For "a/b/c.txt" this makes and enters a, then b; the last part is left for the file.
    for (qsizetype i = 0; i + 1 < m_parts.size(); ++i) {
        const QByteArray name = QFile::encodeName(m_parts[i]);
        // EEXIST may also be a file or a link; the openat below sorts those out.
        if (::mkdirat(folder, name.constData(), 0777) != 0 && errno != EEXIST) {
            const int error = errno;
            ::close(folder);
            return fail(error);
        }
        const int below =
            ::openat(folder, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        const int error = errno;
        ::close(folder);
        if (below < 0)
            return fail(error);
        folder = below;
    }
    m_folderHandle = folder;
    const QByteArray name = QFile::encodeName(m_parts.last());
    for (int tries = 0; tries < kTemporaryNameTries; ++tries) {
        m_temporaryName =
            '.' + name + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        m_fileHandle = ::openat(m_folderHandle, m_temporaryName.constData(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (m_fileHandle >= 0)
            return true;
        // Only a name already taken is worth another try.
        if (errno != EEXIST)
            return fail(errno);
    }
    return fail(EEXIST);
}

bool FolderWriter::write(const QByteArray &bytes)
{
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(m_fileHandle, data, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        // Zero bytes written counts as a full disk, or the loop would never end.
        if (written <= 0)
            return fail(written < 0 ? errno : ENOSPC);
        data += written;
        left -= written;
    }
    return true;
}

bool FolderWriter::commit(std::optional<mode_t> mode)
{
    if (mode && ::fchmod(m_fileHandle, *mode) != 0)
        return fail(errno);
    // On a stick pulled out right after, a file renamed before its bytes are out would be empty.
    if (::fsync(m_fileHandle) != 0)
        return fail(errno);
    const int closed = ::close(m_fileHandle);
    // Cleared even when close failed, so that the descriptor is not closed twice; discard() then
    // does nothing, hence the unlink below.
    m_fileHandle = -1;
    const QByteArray name = QFile::encodeName(m_parts.last());
    if (closed != 0 || ::renameat(m_folderHandle, m_temporaryName.constData(), m_folderHandle,
                                  name.constData()) != 0) {
        const int error = errno;
        ::unlinkat(m_folderHandle, m_temporaryName.constData(), 0);
        return fail(error);
    }
    return true;
}

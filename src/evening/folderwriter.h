#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

#include <sys/types.h>

/**
 * One file written below a folder without following a link on the way: each folder below it is
 * made and opened with O_NOFOLLOW, so a linked folder fails the write; the file is written under
 * a new temporary name beside its own (O_EXCL) and renamed over its name when whole, which
 * replaces whatever entry is there, a link included, instead of writing where it points. The
 * folder itself is taken as given. An unfinished file is removed when the writer goes.
 */
class FolderWriter
{
public:
    // relativePath: '/'-separated, below folder, without "..".
    FolderWriter(const QString &folder, const QString &relativePath);
    ~FolderWriter();
    FolderWriter(const FolderWriter &) = delete;
    FolderWriter &operator=(const FolderWriter &) = delete;

    bool open();
    bool write(const QByteArray &bytes);
    // mode: the file's permissions; none keeps those a new file gets.
    bool commit(std::optional<mode_t> mode = std::nullopt);
    QString errorString() const { return m_error; }
    // The last failure was a file system without room (or a quota reached).
    bool diskFull() const;

private:
    bool fail(int error);
    void discard();

    QString m_folder;
    QStringList m_parts;
    int m_folderHandle = -1;
    int m_fileHandle = -1;
    QByteArray m_temporaryName;
    QString m_error;
    int m_errorNumber = 0;
};

/*
 * Hands Qt a descriptor that is already open, so that the kind of file is tested on the very thing
 * read later and not on a path that may name something else by then.
 */
#include "platform/readablefile.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool IsRegularFile(const QString &path)
{
    struct stat info = {};
    return !path.isEmpty() && stat(QFile::encodeName(path).constData(), &info) == 0 &&
           S_ISREG(info.st_mode);
}

bool OpenForReading(QFile &file, const QString &path)
{
    if (path.isEmpty())
        return false;
    // Without O_NONBLOCK, opening a pipe waits for a writer; with it, the open returns at once.
    int fd = -1;
    do {
        fd = open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    } while (fd == -1 && errno == EINTR);
    if (fd == -1)
        return false;
    struct stat info = {};
    // The kind is checked first; then O_NONBLOCK comes off, so later reads wait for a pipe's
    // writer.
    const bool readable = fstat(fd, &info) == 0 &&
                          (S_ISREG(info.st_mode) || S_ISFIFO(info.st_mode)) &&
                          fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) == 0 &&
                          file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
    // Until file has taken over fd, closing it is our task.
    if (!readable)
        close(fd);
    return readable;
}

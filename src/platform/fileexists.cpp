/*
 * Tests whether a path is a readable regular file, and reduces paths to one comparable name.
 */
#include "platform/fileexists.h"

#include "platform/readablefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

bool FileExists(const QString &path)
{
    // The type is checked before opening, because opening a named pipe can wait for a writer.
    if (!IsRegularFile(path))
        return false;
    QFile file;
    return OpenForReading(file, path);
}

QString FileIdentity(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

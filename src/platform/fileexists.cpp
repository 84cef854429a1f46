#include "platform/fileexists.h"

#include "platform/readablefile.h"

#include <QFile>

bool FileExists(const QString &path)
{
    if (!IsRegularFile(path))
        return false;
    QFile file;
    return OpenForReading(file, path);
}

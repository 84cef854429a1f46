#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <sys/stat.h>

// A picture as a received evening may hold it: an SVG named like a photo whose <image> names a
// named pipe made beside it. A reader that opens the pipe waits for a writer for good. Returns
// the picture's path; the pipe is folder/pipe.
inline QString WriteSvgNamingAPipe(const QDir &folder, const QString &name)
{
    const QString pipe = folder.filePath(QStringLiteral("pipe"));
    QFile::remove(pipe);
    if (mkfifo(QFile::encodeName(pipe).constData(), 0600) != 0)
        qFatal("cannot make a named pipe");
    const QString path = folder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write the picture");
    file.write("<svg xmlns=\"http://www.w3.org/2000/svg\" "
               "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"64\" height=\"48\">"
               "<image width=\"64\" height=\"48\" xlink:href=\"" +
               QFile::encodeName(pipe) + "\"/></svg>\n");
    return path;
}

/*
 * Hands the path to Qt as a local file URL, so a '#' or '?' in it stays part of the name.
 */
#include "platform/desktopopener.h"

#include <QDesktopServices>
#include <QUrl>

bool SystemDesktopOpener::open(const QString &path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

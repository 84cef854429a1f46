#pragma once

#include <QString>
#include <QStringList>

/** What the field codes of a desktop entry's Exec line stand for when one file is opened. */
struct DesktopExecFields
{
    QString path;        // %f, %F
    QString uri;         // %u, %U
    QString icon;        // %i gives "--icon" and this, when not empty
    QString name;        // %c
    QString desktopFile; // %k
};

// The argument list of a desktop entry's Exec line (already split as the desktop entry rules
// split it, quotes removed) that opens one file, with extra arguments placed just before the
// file, so that a player reads them as its options. A "--" that ends the options in front of
// the file stays after them. Field codes that name nothing here (%d, %n, %m, …) are dropped; a
// line without a code for the file gets the file at its end, as the desktop does.
QStringList ExpandDesktopExec(const QStringList &execArguments, const DesktopExecFields &fields,
                              const QStringList &extraArguments);

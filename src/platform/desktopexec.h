#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

/** What the field codes of a desktop entry's Exec line stand for when one file is opened. */
struct DesktopExecFields
{
    QString path;        // %f, %F
    QString uri;         // %u, %U
    QString icon;        // %i gives "--icon" and this, when not empty
    QString name;        // %c
    QString desktopFile; // %k
};

// Splits a command line by the quoting rules of the desktop's own launcher (GIO's
// g_shell_parse_argv); none when the line cannot be split.
using CommandLineSplitter = std::function<std::optional<QStringList>(const QString &line)>;

// The argument list of a desktop entry's Exec line that opens one file, expanded as the
// desktop's launcher expands it: each value goes into the line shell-quoted and the line is
// split after, so that the file stays one argument even where the line hands it to a shell
// ("sh -c 'viewer %f'"). Extra arguments are placed just before the file, so that a player reads
// them as its options; a "--" that ends the options in front of the file stays after them. Field
// codes that name nothing here (%d, %n, %m, …) are dropped; a line without a code for the file
// gets the file at its end, as the desktop does. Empty when the line cannot be split, or when the
// file's name would change how it splits.
QStringList ExpandDesktopExec(const QString &exec, const DesktopExecFields &fields,
                              const QStringList &extraArguments, const CommandLineSplitter &split);

#pragma once

#include <QString>
#include <QStringList>

// Splits a series' start arguments into the argument list of the program, as a Windows program
// splits its command line: spaces and tabs separate, double quotes group, '""' inside quotes
// and '\"' give a literal quote, other backslashes stay as they are (they are path separators
// there). Nothing else is special: the result is handed to the program, never to a shell.
QStringList SplitArguments(const QString &arguments);

#pragma once

#include "evening/eveningcheck.h"

#include <QList>
#include <QString>

// The check as text, as the command line prints it and the editor shows it: a line per series
// with its kind and whether everything is found, a line per problem and per note under it, the
// rows of a nested project indented under the row that opens it, and a last line that sums up.
QString EveningCheckReport(const QList<CheckedSeries> &checks);

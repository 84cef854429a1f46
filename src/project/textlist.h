#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

/**
 * Lists in one text, as project files store them: the fields of a line (tab-separated) and the
 * files of a series (';'-separated).
 */

// Splits at the separator and at line feeds; consecutive separators give empty elements, one
// at the very end adds none, and an empty text has none.
QStringList SplitList(const QString &text, QChar separator, int maxCount);
QString ElementAt(const QString &text, int index, QChar separator);
int CountElements(const QString &text, QChar separator);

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
// The element that begins at position, as SplitList splits; position moves past its separator.
// A reader that keeps few of the elements takes them as views and copies none of the rest.
QStringView NextElement(QStringView text, QChar separator, qsizetype &position);
QString ElementAt(const QString &text, int index, QChar separator);
int CountElements(const QString &text, QChar separator);

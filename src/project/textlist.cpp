#include "project/textlist.h"

#include <climits>

QStringList SplitList(const QString &text, QChar separator, int maxCount)
{
    // At most one more than the separators: the list is allocated once, not grown element by
    // element (the project reader splits every line of a file).
    QStringList elements;
    elements.reserve(qMin<qsizetype>(maxCount, text.count(separator) + 1));
    qsizetype position = 0;
    while (position < text.size() && elements.size() < maxCount) {
        qsizetype end = position;
        while (end < text.size() && text[end] != separator && text[end] != u'\n')
            ++end;
        elements.append(text.mid(position, end - position));
        position = end + 1;
    }
    return elements;
}

QString ElementAt(const QString &text, int index, QChar separator)
{
    if (index < 0)
        return {};
    const QStringList elements = SplitList(text, separator, index + 1);
    return index < elements.size() ? elements[index] : QString();
}

int CountElements(const QString &text, QChar separator)
{
    return int(SplitList(text, separator, INT_MAX).size());
}

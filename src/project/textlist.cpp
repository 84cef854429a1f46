#include "project/textlist.h"

#include <climits>

QStringList SplitList(const QString &text, QChar separator, int maxCount)
{
    // At most one more than the separators: the list is allocated once, not grown element by
    // element.
    QStringList elements;
    elements.reserve(qMin<qsizetype>(maxCount, text.count(separator) + 1));
    qsizetype position = 0;
    while (position < text.size() && elements.size() < maxCount) {
        const qsizetype start = position;
        // mid, not a copy of the view: a text that is one element is shared, not copied.
        elements.append(text.mid(start, NextElement(text, separator, position).size()));
    }
    return elements;
}

QStringView NextElement(QStringView text, QChar separator, qsizetype &position)
{
    const QStringView rest = text.sliced(position);
    const qsizetype separatorAt = rest.indexOf(separator);
    QStringView element = separatorAt < 0 ? rest : rest.first(separatorAt);
    const qsizetype feedAt = element.indexOf(u'\n');
    if (feedAt >= 0)
        element.truncate(feedAt);
    position += element.size() + 1;
    return element;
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

/*
 * Rewrites Windows file chooser strings for Qt's file dialog. The filter text is cut at its bars
 * and walked two parts at a time: the second part becomes a clean pattern list, the first loses a
 * bracketed copy of those same patterns, and both are joined again. The default extension takes a
 * separate path and is only trimmed.
 */
#include "project/filedialogfilters.h"

#include <QStringList>

namespace {

QStringList qtPatterns(const QString &windowsPatterns)
{
    QStringList patterns;
    for (QString pattern : windowsPatterns.split(u';', Qt::SkipEmptyParts)) {
        pattern = pattern.trimmed();
        // A catch-all makes its neighbours pointless, so "*.jpg;*.*" gives just "*".
        if (pattern == QLatin1String("*.*") || pattern == QLatin1String("*"))
            return {QStringLiteral("*")};
        if (!pattern.isEmpty() && !patterns.contains(pattern))
            patterns.append(pattern);
    }
    return patterns;
}

QString withoutBlanks(QString text)
{
    text.remove(u' ');
    text.remove(u'\t');
    return text;
}

// "Afbeeldingen (*.jpg; *.bmp)" with patterns "*.jpg;*.bmp" ends in its own pattern list.
QString nameWithoutOwnPatterns(const QString &name, const QString &windowsPatterns)
{
    const QString trimmed = name.trimmed();
    const qsizetype open = trimmed.lastIndexOf(u'(');
    if (!trimmed.endsWith(u')') || open < 0)
        return trimmed;
    // The 2 takes off both brackets: "A (*.b)" has 7 characters and its bracket at 2, so 3
    // characters from position 3 are compared.
    const QString listed = trimmed.mid(open + 1, trimmed.size() - open - 2);
    // Order and case still count, so "Text (old)" keeps its brackets.
    if (withoutBlanks(listed) != withoutBlanks(windowsPatterns))
        return trimmed;
    return trimmed.left(open).trimmed();
}

} // namespace

QString qtFileDialogFilter(const QString &windowsFilter)
{
    const QStringList parts = windowsFilter.split(u'|');
    QStringList filters;
    // Pairs of name and patterns; an empty name ends the list ("||").
    for (qsizetype i = 0; i + 1 < parts.size() && !parts[i].isEmpty(); i += 2) {
        const QStringList patterns = qtPatterns(parts[i + 1]);
        // A pair like "Name|;" matches nothing and is left out, but the pairs after it still
        // count.
        if (patterns.isEmpty())
            continue;
        const QString name = nameWithoutOwnPatterns(parts[i], parts[i + 1]);
        const QString list = patterns.join(u' ');
        // One arg call fills both places, so a "%2" inside a name is not replaced.
        filters.append(name.isEmpty() ? list : QStringLiteral("%1 (%2)").arg(name, list));
    }
    return filters.join(QStringLiteral(";;"));
}

QString qtDefaultSuffix(const QString &windowsDefaultExtension)
{
    QString suffix = windowsDefaultExtension.trimmed();
    // The star goes before the dot: "*.vrl" becomes ".vrl", then "vrl". From "*.*" a star is left
    // over, which gives the empty suffix below.
    if (suffix.startsWith(u'*'))
        suffix.remove(0, 1);
    if (suffix.startsWith(u'.'))
        suffix.remove(0, 1);
    return suffix.contains(u'*') ? QString() : suffix;
}

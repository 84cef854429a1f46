/*
 * Splits a command line into arguments in one pass, with blanks and tabs as separators outside
 * quotes, and with backslashes special only before a quote.
 */
#include "platform/argumentsplitter.h"

QStringList SplitArguments(const QString &arguments)
{
    QStringList result;
    QString current;
    // Kept apart from current because an argument can be empty: "" sets this flag and adds no
    // character, yet still yields an entry.
    bool inArgument = false;
    bool inQuotes = false;
    const qsizetype length = arguments.size();
    qsizetype i = 0;
    while (i < length) {
        const QChar c = arguments[i];
        if (c == u'\\') {
            qsizetype end = i;
            while (end < length && arguments[end] == u'\\')
                ++end;
            const qsizetype count = end - i;
            inArgument = true;
            // Each pair of backslashes before a quote gives one. Three and a quote give one
            // backslash and a literal quote; two and a quote give one backslash, and the quote is
            // left for the next round to open or close quoting.
            if (end < length && arguments[end] == u'"') {
                current += QString(count / 2, u'\\');
                if (count % 2 == 1) {
                    current += u'"';
                    ++end;
                }
            } else {
                current += QString(count, u'\\');
            }
            i = end;
        } else if (c == u'"') {
            inArgument = true;
            // A doubled quote inside quotes adds one quote and leaves quoting on.
            if (inQuotes && i + 1 < length && arguments[i + 1] == u'"') {
                current += u'"';
                i += 2;
            } else {
                inQuotes = !inQuotes;
                ++i;
            }
        } else if ((c == u' ' || c == u'\t') && !inQuotes) {
            if (inArgument)
                result.append(current);
            current.clear();
            inArgument = false;
            ++i;
        } else {
            current += c;
            inArgument = true;
            ++i;
        }
    }
    // The last argument has no separator after it; an unclosed quote simply ends with the text.
    if (inArgument)
        result.append(current);
    return result;
}

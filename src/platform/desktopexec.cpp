/*
 * Turns the split Exec line of a desktop entry into the argument list that opens one file.
 * ExpandDesktopExec walks the arguments once, uses the first one with a file code as the place for
 * the extra arguments, and lets expandArgument replace the codes. Both scans step over a code as a
 * pair, so "%%f" is a percent sign and an "f", not a file.
 */
#include "platform/desktopexec.h"

namespace {

bool namesTheFile(QChar code)
{
    return code == u'f' || code == u'F' || code == u'u' || code == u'U';
}

// One argument with its field codes replaced; a lone %i becomes two arguments or none.
QStringList expandArgument(const QString &argument, const DesktopExecFields &fields)
{
    if (argument == QLatin1String("%i")) {
        if (fields.icon.isEmpty())
            return {};
        return {QStringLiteral("--icon"), fields.icon};
    }
    QString expanded;
    // Tells an argument that vanishes from one that stays: a lone "%d" is left out, while
    // "--dir=%d" stays as "--dir=".
    bool onlyDroppedCodes = true;
    for (qsizetype i = 0; i < argument.size(); ++i) {
        // A '%' at the very end has no code after it and is kept as text.
        if (argument[i] != u'%' || i + 1 == argument.size()) {
            expanded.append(argument[i]);
            onlyDroppedCodes = false;
            continue;
        }
        const QChar code = argument[++i];
        switch (code.unicode()) {
        case u'%':
            expanded.append(u'%');
            break;
        case u'f':
        case u'F':
            expanded.append(fields.path);
            break;
        case u'u':
        case u'U':
            expanded.append(fields.uri);
            break;
        case u'c':
            expanded.append(fields.name);
            break;
        case u'k':
            expanded.append(fields.desktopFile);
            break;
        default:
            continue; // deprecated or unknown codes stand for nothing
        }
        // Reached for known codes even when their field is empty, so "%c" without a name still
        // gives an argument, an empty one.
        onlyDroppedCodes = false;
    }
    if (onlyDroppedCodes)
        return {};
    return {expanded};
}

bool holdsFileCode(const QString &argument)
{
    for (qsizetype i = 0; i + 1 < argument.size(); ++i) {
        if (argument[i] != u'%')
            continue;
        if (namesTheFile(argument[i + 1]))
            return true;
        ++i; // "%%" and other codes
    }
    return false;
}

} // namespace

QStringList ExpandDesktopExec(const QStringList &execArguments, const DesktopExecFields &fields,
                              const QStringList &extraArguments)
{
    QStringList result;
    bool fileGiven = false;
    for (const QString &argument : execArguments) {
        if (!fileGiven && holdsFileCode(argument)) {
            fileGiven = true;
            // From {"mpv", "--", "%U"} with {"--fs"}, at is 2 and steps back to 1, giving mpv --fs
            // -- and the URI. The test at > 1 keeps the extras behind the program name.
            qsizetype at = result.size();
            if (at > 1 && result.last() == QLatin1String("--"))
                --at;
            for (qsizetype i = 0; i < extraArguments.size(); ++i)
                result.insert(at + i, extraArguments[i]);
        } else if (fileGiven && holdsFileCode(argument)) {
            continue; // one file: a second code would name it twice
        }
        result += expandArgument(argument, fields);
    }
    // {"feh"} with {"--fullscreen"} becomes feh --fullscreen and the path. An empty result stays
    // empty, so that the path is never taken for the program.
    if (!fileGiven && !result.isEmpty())
        result += extraArguments + QStringList{fields.path};
    return result;
}

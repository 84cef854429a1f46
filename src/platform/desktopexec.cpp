#include "platform/desktopexec.h"

#include <algorithm>

namespace {

// value quoted for a POSIX shell as GIO's g_shell_quote quotes it: in single quotes, a single
// quote inside as '\''.
QString ShellQuoted(const QString &value)
{
    QString quoted = value;
    quoted.replace(u'\'', QStringLiteral("'\\''"));
    return u'\'' + quoted + u'\'';
}

// Stands for the file while the line is split once to find which argument holds it: control
// characters are no part of an Exec line, and no quoting splits or changes them.
const QString kFileMark = QStringLiteral("\x01vorlent-file\x01");

// The line with its field codes replaced by their values, shell-quoted; the first code for the
// file by fileValue, or by the file's path or URI when fileValue is null (a second code would
// name the one file twice). fileGiven tells whether the line named the file at all.
QString expandLine(const QString &exec, const DesktopExecFields &fields, const QString &fileValue,
                   bool *fileGiven)
{
    QString line;
    *fileGiven = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        if (exec[i] != u'%' || i + 1 == exec.size()) {
            line.append(exec[i]);
            continue;
        }
        const QChar code = exec[++i];
        switch (code.unicode()) {
        case u'%':
            line.append(u'%');
            break;
        case u'f':
        case u'F':
        case u'u':
        case u'U':
            if (!*fileGiven)
                line.append(
                    fileValue.isNull()
                        ? ShellQuoted(code == u'f' || code == u'F' ? fields.path : fields.uri)
                        : fileValue);
            *fileGiven = true;
            break;
        case u'i':
            if (!fields.icon.isEmpty())
                line.append(QStringLiteral("--icon ") + ShellQuoted(fields.icon));
            break;
        case u'c':
            line.append(ShellQuoted(fields.name));
            break;
        case u'k':
            line.append(ShellQuoted(fields.desktopFile));
            break;
        default:
            break; // deprecated or unknown codes stand for nothing
        }
    }
    return line;
}

// Whether the argument that holds the file keeps it whole for whoever reads it: the file itself,
// behind an option ("--open=…"), or shell-quoted inside a command line for a shell. A file's name
// spliced bare into a command line ("sh -c 'viewer %f'" quotes the code away) would be split and
// expanded by that shell.
bool handedOnWhole(const QString &argument, const QString &marked, const DesktopExecFields &fields)
{
    const qsizetype mark = marked.indexOf(kFileMark);
    const QString before = marked.left(mark);
    const QString after = marked.mid(mark + kFileMark.size());
    for (const QString &value : {fields.path, fields.uri}) {
        if (argument == before + value + after && after.isEmpty() &&
            std::none_of(before.begin(), before.end(), [](QChar c) { return c.isSpace(); }))
            return true;
        if (argument == before + ShellQuoted(value) + after)
            return true;
    }
    return false;
}

} // namespace

QStringList ExpandDesktopExec(const QString &exec, const DesktopExecFields &fields,
                              const QStringList &extraArguments, const CommandLineSplitter &split)
{
    bool fileGiven = false;
    const std::optional<QStringList> expanded =
        split(expandLine(exec, fields, QString(), &fileGiven));
    if (!expanded || expanded->isEmpty())
        return {};
    QStringList result = *expanded;
    if (!fileGiven)
        return result + extraArguments + QStringList{fields.path};

    // Where the file lies among the arguments, learnt from the line with a mark in its place.
    const std::optional<QStringList> marked =
        split(expandLine(exec, fields, kFileMark, &fileGiven));
    if (!marked || marked->size() != result.size())
        return {}; // the file's name broke out of the quoting around its code
    qsizetype at = 0;
    while (at < marked->size() && !(*marked)[at].contains(kFileMark))
        ++at;
    if (at == marked->size() || !handedOnWhole(result[at], (*marked)[at], fields))
        return {};
    if (at > 1 && result[at - 1] == QLatin1String("--"))
        --at;
    for (qsizetype i = 0; i < extraArguments.size(); ++i)
        result.insert(at + i, extraArguments[i]);
    return result;
}

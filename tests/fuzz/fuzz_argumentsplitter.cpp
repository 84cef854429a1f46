#include "fuzzcheck.h"
#include "platform/argumentsplitter.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>

namespace {

// The command-line form of one argument under the splitter's rules: quoted, a run of
// backslashes before a quote (or before the closing quote) doubled, a quote escaped.
QString quoted(const QString &argument)
{
    QString result = QStringLiteral("\"");
    qsizetype backslashes = 0;
    for (const QChar c : argument) {
        if (c == u'\\') {
            ++backslashes;
            continue;
        }
        if (c == u'"') {
            result += QString(backslashes * 2 + 1, u'\\');
            result += u'"';
        } else {
            result += QString(backslashes, u'\\');
            result += c;
        }
        backslashes = 0;
    }
    result += QString(backslashes * 2, u'\\');
    result += u'"';
    return result;
}

} // namespace

// Any start arguments: splitting never fails, and each argument it gives, written back in the
// command-line form, splits to itself.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QStringList arguments = SplitArguments(text);

    QStringList written;
    for (const QString &argument : arguments)
        written.append(quoted(argument));
    FUZZ_CHECK(SplitArguments(written.join(u' ')) == arguments);

    // Text without quotes or backslashes is split at its blanks and nothing else.
    if (!text.contains(u'"') && !text.contains(u'\\')) {
        QString blanksAsSpaces = text;
        blanksAsSpaces.replace(u'\t', u' ');
        FUZZ_CHECK(arguments == blanksAsSpaces.split(u' ', Qt::SkipEmptyParts));
    }
    return 0;
}

/*
 * Rewrites stored paths directly in the text of a project file, without loading a project. The
 * bytes are decoded, split at line feeds, edited line by line on their tab-separated fields, then
 * joined and encoded again. WithStoredPathsReplaced drives this and adds the own-path and
 * background lines where needed.
 */
#include "project/projectfilepaths.h"

#include "project/leadingnumber.h"
#include "project/limits.h"
#include "project/seriescommand.h"
#include "project/textencoding.h"

#include <QStringDecoder>
#include <QStringList>

namespace {

const QString kBestandEigenLocatie = QStringLiteral("BestandEigenLocatie");
const QString kAchtergrond = QStringLiteral("Achtergrond");

// As the reader decides: UTF-8 when the whole file is valid UTF-8, else Windows-1252.
QString decodeProjectText(const QByteArray &file)
{
    // Stateless makes a sequence cut off at the end of the file count as an error.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(file);
    if (utf8.hasError())
        return TextEncoding::decodeWindows1252(file);
    // A byte order mark left in place would keep the first line's key from matching.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

QString mapList(const QString &list, const StoredPathMap &map)
{
    QStringList parts = list.split(u';');
    for (QString &part : parts) {
        // Empty parts stay in the list, so "a;;b" keeps both separators.
        if (!part.isEmpty())
            part = map(part);
    }
    return parts.join(u';');
}

bool isSeriesKey(const QString &key)
{
    if (key.isEmpty() || key[0] < u'0' || key[0] > u'9')
        return false;
    const int index = LeadingNumber(key);
    return index >= 0 && index < Limits::kSeriesCount;
}

// One line without its line feed.
void replaceInLine(QString &line, const QString &ownPath, const StoredPathMap &map)
{
    // Taken off first, so that it never ends up in a path given to map; put back below.
    const bool carriageReturn = line.endsWith(u'\r');
    QStringList fields = (carriageReturn ? line.chopped(1) : line).split(u'\t');
    const QString &key = fields[0];
    if (key == kBestandEigenLocatie) {
        // A bare key without a tab gets its second field here.
        fields.resize(qMax(fields.size(), qsizetype(2)));
        fields[1] = ownPath;
    } else if (key == kAchtergrond && fields.size() > 1 && !fields[1].isEmpty()) {
        fields[1] = map(fields[1]);
    } else if (isSeriesKey(key) && fields.size() > 2) {
        // Field 2 holds the file list or a command; "@open" has its project path in field 3.
        switch (CommandOf(fields[2])) {
        case SeriesCommand::None:
            fields[2] = mapList(fields[2], map);
            break;
        case SeriesCommand::Open:
            if (fields.size() > 3 && !fields[3].isEmpty())
                fields[3] = map(fields[3]);
            break;
        case SeriesCommand::Back:
        case SeriesCommand::Exit:
        case SeriesCommand::Gong:
            break;
        }
    } else {
        return;
    }
    line = fields.join(u'\t') + (carriageReturn ? QStringLiteral("\r") : QString());
}

} // namespace

QByteArray WithStoredPathsReplaced(const QByteArray &file, const QString &ownPath,
                                   const StoredPathMap &map, const QString &background)
{
    QStringList lines = decodeProjectText(file).split(u'\n');
    bool ownPathWritten = false;
    bool backgroundNamed = false;
    for (QString &line : lines) {
        replaceInLine(line, ownPath, map);
        // Tested after the replacement, which has given even a bare key its tab.
        ownPathWritten = ownPathWritten || line.startsWith(kBestandEigenLocatie + u'\t');
        backgroundNamed = backgroundNamed || line.startsWith(kAchtergrond + u'\t');
    }
    if (!ownPathWritten)
        lines.prepend(kBestandEigenLocatie + u'\t' + ownPath);
    if (!backgroundNamed && !background.isEmpty()) {
        // Text ending in a line feed splits into a last empty line; inserting before it keeps that
        // ending.
        const qsizetype end = lines.last().isEmpty() ? lines.size() - 1 : lines.size();
        lines.insert(end, kAchtergrond + u'\t' + map(background));
    }
    return TextEncoding::encodeProjectText(lines.join(u'\n'));
}

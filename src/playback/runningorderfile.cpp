/*
 * Keeps the evenings of a project as one JSON object per line, in a file that is only appended to.
 * A record is an evening, a start or an end; a start carries its place in the evening as n, and
 * its end names the same n. Writing builds one object and passes it through append(), the single
 * place that writes to the disk. Reading replays the lines in order onto the last evening, so a
 * show whose end line is missing keeps no length and ShowEnd::Closed.
 */
#include "playback/runningorderfile.h"

#include "platform/logging.h"
#include "project/limits.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

#include <array>

namespace {

struct EndName
{
    ShowEnd end;
    const char *name;
};

// Read in both directions, by nameOf() for writing and endNamed() for reading. The names stand in
// files already written: after a changed name, addEnd() would pass over the old end lines.
constexpr std::array kEndNames{
    EndName{ShowEnd::ByItself, "itself"},
    EndName{ShowEnd::Stopped, "stopped"},
    EndName{ShowEnd::NextRow, "next"},
    EndName{ShowEnd::Closed, "closed"},
};

QString nameOf(ShowEnd end)
{
    for (const EndName &known : kEndNames) {
        if (known.end == end)
            return QLatin1String(known.name);
    }
    return {};
}

std::optional<ShowEnd> endNamed(const QString &name)
{
    for (const EndName &known : kEndNames) {
        if (name == QLatin1String(known.name))
            return known.end;
    }
    return std::nullopt;
}

QString timeText(const QDateTime &moment)
{
    return moment.toString(Qt::ISODateWithMs);
}

// The same project reached through a link or a relative path keeps one record.
QString projectKey(const QString &projectPath)
{
    // canonicalFilePath() is empty for a file that does not exist, so then the cleaned absolute
    // path is the key, with links left unresolved.
    const QFileInfo info(projectPath);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

// Compact JSON holds no raw line break, since one inside a title is escaped, so the newline added
// here is the only one of the record.
QByteArray lineOf(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

void addStart(RunningOrderEvening &evening, const QJsonObject &line)
{
    RunningOrderEntry entry;
    // A missing or out-of-range row becomes -1 but the entry stays: without it the count would
    // fall behind, and the next start, whose n must equal the count, would be refused.
    entry.row = line.value(QLatin1String("row")).toInt(-1);
    if (entry.row < 0 || entry.row >= Limits::kSeriesCount)
        entry.row = -1;
    entry.project = line.value(QLatin1String("project")).toString();
    entry.title = line.value(QLatin1String("title")).toString();
    for (const QJsonValue &file : line.value(QLatin1String("files")).toArray())
        entry.files.append(file.toString());
    entry.looped = line.value(QLatin1String("looped")).toBool();
    entry.started =
        QDateTime::fromString(line.value(QLatin1String("at")).toString(), Qt::ISODateWithMs);
    evening.entries.append(entry);
}

void addEnd(RunningOrderEvening &evening, const QJsonObject &line)
{
    const int number = line.value(QLatin1String("n")).toInt(-1);
    const std::optional<ShowEnd> how = endNamed(line.value(QLatin1String("how")).toString());
    if (number < 0 || number >= evening.entries.size() || !how)
        return;
    RunningOrderEntry &entry = evening.entries[number];
    // Checked as a double: a huge one does not fit into the integer it would be cast to.
    const double ms = line.value(QLatin1String("ms")).toDouble(-1);
    entry.realMs.reset();
    // Both bounds count as valid: 86400000 is kept as realMs, while 86400001 or a missing number
    // (read as -1) sets lengthLost.
    entry.lengthLost = !(ms >= 0 && ms <= double(kLongestRecordedShowMs));
    if (!entry.lengthLost)
        entry.realMs = qint64(ms);
    entry.end = *how;
}

} // namespace

RunningOrderFile::RunningOrderFile(const QString &folder, const QString &projectPath)
{
    // Half of the SHA-256 is kept, 32 hex digits. The name is the only tie to the project, so
    // another key or hash would start a new file and leave the old evenings unread.
    const QByteArray hash =
        QCryptographicHash::hash(projectKey(projectPath).toUtf8(), QCryptographicHash::Sha256)
            .toHex()
            .left(32);
    m_path = QDir(folder).filePath(QString::fromLatin1(hash) + QLatin1String(".jsonl"));
}

bool RunningOrderFile::appendEvening(const QDateTime &opened, const QString &projectPath)
{
    QJsonObject line;
    line.insert(QLatin1String("event"), QLatin1String("evening"));
    line.insert(QLatin1String("at"), timeText(opened));
    line.insert(QLatin1String("project"), projectPath);
    return append(lineOf(line));
}

bool RunningOrderFile::appendStart(int number, const RunningOrderEntry &entry)
{
    QJsonObject line;
    line.insert(QLatin1String("event"), QLatin1String("start"));
    line.insert(QLatin1String("n"), number);
    line.insert(QLatin1String("at"), timeText(entry.started));
    line.insert(QLatin1String("row"), entry.row);
    if (!entry.project.isEmpty())
        line.insert(QLatin1String("project"), entry.project);
    line.insert(QLatin1String("title"), entry.title);
    line.insert(QLatin1String("files"), QJsonArray::fromStringList(entry.files));
    if (entry.looped)
        line.insert(QLatin1String("looped"), true);
    return append(lineOf(line));
}

bool RunningOrderFile::appendEnd(int number, const QDateTime &at, qint64 realMs, ShowEnd how)
{
    QJsonObject line;
    line.insert(QLatin1String("event"), QLatin1String("end"));
    line.insert(QLatin1String("n"), number);
    line.insert(QLatin1String("at"), timeText(at));
    line.insert(QLatin1String("ms"), double(realMs));
    line.insert(QLatin1String("how"), nameOf(how));
    return append(lineOf(line));
}

bool RunningOrderFile::append(const QByteArray &line)
{
    if (!QDir().mkpath(QFileInfo(m_path).absolutePath()))
        return false;
    QFile file(m_path);
    // Reading is needed for the look at the last byte; Append sends every write to the end,
    // wherever the seek below left the position.
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append))
        return false;
    QByteArray text = line;
    // A line cut short by a crash must not swallow the first line written after it.
    if (!m_checkedEnd && file.size() > 0) {
        // After a cut line such as {"event":"sta the newline goes first, so the piece stands alone
        // and ReadRunningOrder() drops just that.
        file.seek(file.size() - 1);
        if (file.read(1) != "\n")
            text.prepend('\n');
    }
    m_checkedEnd = true;
    // A short write counts as a failure, as does a failed flush.
    const bool written = file.write(text) == text.size() && file.flush();
    if (!written)
        qCWarning(lcPlayback) << "running order not written to" << m_path << file.errorString();
    return written;
}

QList<RunningOrderEvening> RunningOrderFile::readEvenings() const
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return ReadRunningOrder(file);
}

QList<RunningOrderEvening> ReadRunningOrder(QIODevice &device)
{
    // Events belong to the last evening read. With two entries in it only a start with n 2 is
    // taken; a start without n reads as -1 and never fits.
    QList<RunningOrderEvening> evenings;
    while (!device.atEnd()) {
        const QByteArray text = device.readLine();
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(text, &error);
        if (error.error != QJsonParseError::NoError || !document.isObject())
            continue;
        const QJsonObject line = document.object();
        const QString event = line.value(QLatin1String("event")).toString();
        if (event == QLatin1String("evening")) {
            RunningOrderEvening evening;
            evening.opened = QDateTime::fromString(line.value(QLatin1String("at")).toString(),
                                                   Qt::ISODateWithMs);
            evening.projectPath = line.value(QLatin1String("project")).toString();
            evenings.append(evening);
        } else if (evenings.isEmpty()) {
            continue; // what came before the first evening lost its start
        } else if (event == QLatin1String("start")) {
            // A start line out of order means lines were lost; it is not given another's end.
            if (line.value(QLatin1String("n")).toInt(-1) == evenings.last().entries.size())
                addStart(evenings.last(), line);
        } else if (event == QLatin1String("end")) {
            addEnd(evenings.last(), line);
        }
    }
    return evenings;
}

QString RunningOrderFolder()
{
    // Without a data location the result stays empty; joining onto an empty path would give a
    // relative folder under the current directory.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return data.isEmpty() ? QString() : QDir(data).filePath(QStringLiteral("running-order"));
}

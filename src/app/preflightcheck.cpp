/*
 * Finds out which files named by a project's series are missing and prints one line per used
 * series. CheckSeriesFiles gives each used entry a kind, lets the kind decide which stored names
 * count, turns those into local paths and collects the ones not found. PrintSeriesCheck lays the
 * result out in columns and returns 0 or 1 as a status.
 */
#include "app/preflightcheck.h"

#include "playback/filekinds.h"
#include "playback/seriespaths.h"
#include "project/seriescommand.h"
#include "project/vorlentdataset.h"

#include <QCoreApplication>
#include <QTextStream>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("PreflightCheck", text);
}

// The first matching test wins, so the order matters. Project and audio are judged by the first
// element of the list, pictures by the whole text; what matches nothing counts as an external
// program.
SeriesKind kindOf(const SeriesEntry &entry)
{
    if (entry.file.isEmpty())
        return SeriesKind::NoFile;
    if (CommandOf(entry.file) != SeriesCommand::None)
        return SeriesKind::Command;
    const QString first = ElementAt(entry.file, 0, u';');
    if (IsProjectFile(first))
        return SeriesKind::Project;
    if (IsPictureFile(entry.file))
        return SeriesKind::Pictures;
    if (IsAudioFile(first))
        return SeriesKind::Audio;
    return SeriesKind::ExternalProgram;
}

// The stored names a series needs: every element of a picture or audio list, the first
// element of anything else (the rest is never opened), the project of "@open".
QStringList namedFiles(const SeriesEntry &entry, SeriesKind kind)
{
    switch (kind) {
    case SeriesKind::NoFile:
        return {};
    case SeriesKind::Command:
        // Other commands, and an open command without arguments, name no file and so can have
        // nothing missing.
        return CommandOf(entry.file) == SeriesCommand::Open && !entry.arguments.isEmpty()
                   ? QStringList{entry.arguments}
                   : QStringList{};
    case SeriesKind::Pictures:
    case SeriesKind::Audio:
        return SplitList(entry.file, u';', Limits::kMaxListFiles);
    case SeriesKind::Project:
    case SeriesKind::ExternalProgram:
        break;
    }
    // "show.vrl;notes.txt" gives only "show.vrl".
    return {ElementAt(entry.file, 0, u';')};
}

QString kindText(SeriesKind kind)
{
    switch (kind) {
    case SeriesKind::NoFile:
        return tr("no file");
    case SeriesKind::Command:
        return tr("command");
    case SeriesKind::Project:
        return tr("project");
    case SeriesKind::Pictures:
        return tr("pictures");
    case SeriesKind::Audio:
        return tr("audio");
    case SeriesKind::ExternalProgram:
        break;
    }
    return tr("external program");
}

} // namespace

QList<SeriesCheck> CheckSeriesFiles(const VorlentDataset &project)
{
    const LocalSeriesPaths local(project);
    QList<SeriesCheck> checks;
    for (int index = 0; index < Limits::kSeriesCount; ++index) {
        const SeriesEntry &entry = project.series[index];
        if (!entry.isUsed())
            continue;
        SeriesCheck check;
        // The position in the project, not in the result: with only entries 0 and 3 used, the
        // printed numbers are 1 and 4.
        check.index = index;
        check.title = entry.title;
        check.kind = kindOf(entry);
        for (const QString &name : namedFiles(entry, check.kind)) {
            const QString path = local(name);
            // An empty path would be invisible in the printed list, so it gets a text of its own.
            if (!FileExists(path))
                check.missing.append(path.isEmpty() ? tr("(empty name)") : path);
        }
        checks.append(check);
    }
    return checks;
}

int PrintSeriesCheck(const QList<SeriesCheck> &checks, QTextStream &out)
{
    int status = 0;
    for (const SeriesCheck &check : checks) {
        const QString result = check.allFound()
                                   ? tr("found")
                                   : tr("missing: %1").arg(check.missing.join(QLatin1String(", ")));
        // Titles are cut and padded to 40 characters to keep the columns straight; 16 is exactly
        // the length of "external program".
        out << QStringLiteral("%1  %2  %3  %4")
                   .arg(check.index + 1, 2)
                   .arg(check.title.left(40), -40)
                   .arg(kindText(check.kind), -16)
                   .arg(result)
            << '\n';
        if (!check.allFound())
            status = 1;
    }
    out.flush();
    return status;
}

/*
 * Turns the lines of a check into plain text in one pass, in the order they come. A series gets a
 * row in fixed columns with its problems and notes below it, and ProblemCount and noteCount supply
 * the closing summary.
 */
#include "evening/eveningcheckreport.h"

#include <QCoreApplication>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("EveningCheck", text);
}

// Columns, counted in characters. A row at depth 2 starts after 8 spaces.
constexpr int kIndentPerLevel = 4;
constexpr int kTitleWidth = 40;
constexpr int kKindWidth = 16;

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

int noteCount(const QList<CheckedSeries> &checks)
{
    int count = 0;
    for (const CheckedSeries &check : checks)
        count += int(check.notes.size());
    return count;
}

} // namespace

QString EveningCheckReport(const QList<CheckedSeries> &checks)
{
    QString text;
    for (const CheckedSeries &check : checks) {
        const QString indent(check.depth * kIndentPerLevel, u' ');
        if (!check.isProjectLine()) {
            const QString status = check.problems.isEmpty() ? tr("found") : tr("problem");
            // A positive width pads on the left, a negative one on the right: index 0 becomes "
            // 1", and a title of 50 characters is cut to 40 so that the kind and status stay in
            // line.
            text += indent + QStringLiteral("%1  %2  %3  %4")
                                 .arg(check.index + 1, 2)
                                 .arg(check.title.left(kTitleWidth), -kTitleWidth)
                                 .arg(kindText(check.kind), -kKindWidth)
                                 .arg(status) +
                    u'\n';
        }
        // The project's own line has no row above, so its problems and notes stand alone at its
        // indent.
        for (const QString &problem : check.problems)
            text += indent + QStringLiteral("    - ") + problem + u'\n';
        for (const QString &note : check.notes)
            text += indent + QStringLiteral("    ") + tr("note: %1").arg(note) + u'\n';
    }
    // Notes do not change the verdict: with notes only, the evening still counts as complete.
    const int problems = ProblemCount(checks);
    text += problems == 0 ? tr("Everything the evening needs is there.")
                          : tr("Problems found: %1. The evening would not run as planned.")
                                .arg(problems);
    // In a long evening a note is easily passed over.
    if (const int notes = noteCount(checks); notes > 0)
        text += u' ' + tr("Notes: %1.").arg(notes);
    text += u'\n';
    return text;
}

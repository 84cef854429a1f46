/*
 * Turns the argument list into a CommandLine value, then turns a Run line into the decision of how
 * the windows start. ParseCommandLine looks at the first argument that is not blank and either
 * fills the line itself or hands the remaining arguments to a parser for that tool. Wrong input
 * comes back as an ordinary line whose action is Error, with the message in it, so the caller has
 * one value to switch on. DecideStartup comes second and adds the keyboard and the default
 * project. The last functions build the texts for the terminal.
 */
#include "app/commandline.h"

#include "platform/apppaths.h"
#include "platform/keyboardstate.h"
#include "playback/manual.h"
#include "presentation/pngexport.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// The startup code parses once before an application object or translator exists, so this must
// also work then; the source text comes back untranslated, and that first pass uses only the
// action.
QString tr(const char *text)
{
    return QCoreApplication::translate("CommandLine", text);
}

// A name given with its quotes (by a launcher that passes the raw text) loses them; blanks
// after the closing quote do not keep the quote in the name.
QString withoutQuotes(QString name)
{
    // Only an opening quote starts the clean-up, so an unquoted name keeps its trailing blanks.
    if (!name.startsWith(u'"'))
        return name;
    name.remove(0, 1);
    while (name.endsWith(u' ') || name.endsWith(u'\t'))
        name.chop(1);
    // The closing quote may be missing; a lone quote mark ends up as an empty name.
    if (name.endsWith(u'"'))
        name.chop(1);
    return name;
}

// Rebuilds a path that was split at its blanks: the parts "my and show.vrl" (quotes included)
// become my show.vrl. Each gap comes back as one blank, so a run of blanks lost in the splitting
// is not restored. No parts give an empty string, which the callers test for.
QString fileFrom(const QStringList &parts)
{
    QString file = parts.join(u' ');
    while (file.startsWith(u' ') || file.startsWith(u'\t'))
        file.remove(0, 1);
    return withoutQuotes(file);
}

// The comparison is case-sensitive: X and E fall under the ignored letters.
void applySwitch(QChar letter, CommandLine &line)
{
    if (letter == u'x')
        line.autoPresent = true;
    else if (letter == u'e')
        line.openInEditor = true;
    // 's' is accepted and changes nothing; any other letter is ignored.
}

// Starts from a fresh line, so options already read are dropped and a caller cannot act on half a
// command.
CommandLine failure(const QString &message)
{
    CommandLine line;
    line.action = CommandLine::Action::Error;
    line.empty = false;
    line.error = message;
    return line;
}

CommandLine parseRenderPng(QStringList rest)
{
    CommandLine line;
    line.action = CommandLine::Action::RenderPng;
    line.empty = false;
    if (rest.isEmpty())
        return failure(tr("--render-png needs an output file and a project file."));
    // The output is exactly one argument, because only the project path at the end is joined from
    // several.
    line.outputPath = rest.takeFirst();
    // The size is recognised only directly after the output file; further on it would become part
    // of the project name. In "out.png --size 1280x720 my show.vrl" the file is "my show.vrl".
    if (!rest.isEmpty() && rest.first() == QLatin1String("--size")) {
        rest.removeFirst();
        if (rest.isEmpty() || !ParseExportSize(rest.takeFirst(), &line.size))
            return failure(tr("--size needs WIDTHxHEIGHT, for example 1920x1080."));
    }
    line.file = fileFrom(rest);
    if (line.file.isEmpty())
        return failure(tr("--render-png needs a project file."));
    return line;
}

// --pack [--force] [--yes] FOLDER PROJECT.vrl; the options may also come last.
CommandLine parsePack(QStringList rest)
{
    CommandLine line;
    line.action = CommandLine::Action::Pack;
    line.empty = false;
    // Both options are taken out wherever they stand, before the folder is read by position. Left
    // in, a leading --force would be taken for the folder.
    line.force = rest.removeAll(QStringLiteral("--force")) > 0;
    line.yes = rest.removeAll(QStringLiteral("--yes")) > 0;
    if (rest.isEmpty())
        return failure(tr("--pack needs a folder and a project file."));
    // With "a b c.vrl" the folder is a and the project is "b c.vrl", so a folder name with blanks
    // must arrive as one argument.
    line.outputPath = rest.takeFirst();
    line.file = fileFrom(rest);
    if (line.file.isEmpty())
        return failure(tr("--pack needs a project file."));
    return line;
}

// --report [--all] [--csv] PROJECT.vrl, the two options in either order.
CommandLine parseReport(QStringList rest)
{
    CommandLine line;
    line.action = CommandLine::Action::Report;
    line.empty = false;
    // Stops at the first argument that is neither option; a later --csv belongs to the project
    // name.
    while (!rest.isEmpty()) {
        if (rest.first() == QLatin1String("--csv"))
            line.report.csv = true;
        else if (rest.first() == QLatin1String("--all"))
            line.report.allEvenings = true;
        else
            break;
        rest.removeFirst();
    }
    line.file = fileFrom(rest);
    if (line.file.isEmpty())
        return failure(tr("--report needs a project file."));
    return line;
}

} // namespace

CommandLine ParseCommandLine(const QStringList &arguments)
{
    CommandLine line;
    QStringList rest = arguments;
    while (!rest.isEmpty() && rest.first().trimmed().isEmpty())
        rest.removeFirst();
    // Judged on the original list, not on what is left after the blanks are skipped: one blank
    // argument still counts as a command line, so the keyboard is asked.
    line.empty = arguments.isEmpty();
    if (rest.isEmpty())
        return line;

    // A copy, since the branches below remove the first entry and still use its text.
    const QString first = rest.first();
    if (first == QLatin1String("--help") || first == QLatin1String("-h")) {
        line.action = CommandLine::Action::Help;
        return line;
    }
    if (first == QLatin1String("--version") || first == QLatin1String("-V")) {
        line.action = CommandLine::Action::Version;
        return line;
    }
    // What follows "--" is the project, even when it looks like an option.
    if (first == QLatin1String("--")) {
        line.file = fileFrom(rest.mid(1));
        return line;
    }
    if (first == QLatin1String("--check")) {
        rest.removeFirst();
        line.action = CommandLine::Action::Check;
        line.file = fileFrom(rest);
        return line.file.isEmpty() ? failure(tr("--check needs a project file.")) : line;
    }
    if (first == QLatin1String("--render-png"))
        return parseRenderPng(rest.mid(1));
    if (first == QLatin1String("--pack"))
        return parsePack(rest.mid(1));
    if (first == QLatin1String("--report"))
        return parseReport(rest.mid(1));
    // Has to come after the known long options and before the switches, which would otherwise read
    // "--foo" as a switch named "-".
    if (first.startsWith(QLatin1String("--")))
        return failure(tr("Unknown option: %1").arg(first));

    // Only the first argument can be a switch. "/x" counts only as a whole argument, since
    // "/x.vrl" is a path; "-xe" reads as switch x followed by a file named "e".
    const bool slashSwitch = first.size() == 2 && first.startsWith(u'/');
    if (slashSwitch || first.startsWith(u'-')) {
        rest.removeFirst();
        if (first.size() >= 2)
            applySwitch(first[1], line);
        // Text attached to the switch goes back in front as the start of the path: "-xmy
        // show.vrl", split at the blank, gives switch x and "my show.vrl". A lone "-" is dropped
        // and sets nothing.
        if (first.size() > 2)
            rest.prepend(first.mid(2));
    }
    line.file = fileFrom(rest);
    return line;
}

StartupDecision DecideStartup(const CommandLine &line, const KeyboardState &keyboard,
                              const QString &defaultProjectPath)
{
    StartupDecision decision;
    // The order of the tests matters: the keyboard is read only if switch x is absent and there
    // were arguments.
    decision.autoPresent = line.autoPresent || (!line.empty && keyboard.leftShiftHeld());
    decision.openInEditor = line.openInEditor;
    // Without a named file the way stays Editor, whatever the flags say.
    if (line.file.isEmpty()) {
        decision.file = defaultProjectPath;
        return decision;
    }
    decision.file = line.file;
    // Either flag needs the editor, so "show.vrl" alone gives PresentationOnly, while "-x
    // show.vrl" or Shift held keeps the editor and passes the flag on.
    if (!decision.autoPresent && !decision.openInEditor)
        decision.way = StartupDecision::Way::PresentationOnly;
    return decision;
}

// One arg call fills every %1, so translations must keep that marker. The exit statuses named at
// the end are set in the application's code and have to change together with this text.
QString CommandLineUsage(const QString &programName)
{
    return tr("Usage:\n"
              "  %1 [PROJECT.vrl]\n"
              "      present the project (without a project: the editor)\n"
              "  %1 -e PROJECT.vrl\n"
              "      open the project in the editor\n"
              "  %1 -x [PROJECT.vrl]\n"
              "      open the editor and show the presentation at once\n"
              "  %1 --check PROJECT.vrl\n"
              "      check everything the evening will open: the files of every series and\n"
              "      nested project, the background picture, the own gong and the programs\n"
              "      that open them\n"
              "  %1 --pack [--force] [--yes] FOLDER PROJECT.vrl\n"
              "      copy the evening with every file it uses into FOLDER, then check the\n"
              "      copy (--force replaces files there, never a link); files from outside\n"
              "      the evening's folder are listed and asked for (--yes: copied unasked)\n"
              "  %1 --render-png OUT.png [--size WIDTHxHEIGHT] PROJECT.vrl\n"
              "      save the presentation screen as a picture\n"
              "  %1 --report [--all] [--csv] PROJECT.vrl\n"
              "      the running order of the last evening, planned and real, each restart\n"
              "      of the presentation that day included; --all: every evening kept, the\n"
              "      last one at the bottom; --csv: for a spreadsheet\n"
              "  %1 -- PROJECT.vrl\n"
              "      present a project whose name begins with a dash\n"
              "  %1 -h | --help\n"
              "  %1 -V | --version\n"
              "Exit status of --check and --pack: 0 the evening is complete, 1 something\n"
              "would fail or was not copied, 2 the project cannot be read.\n")
        .arg(programName);
}

QString CommandLineLicence()
{
    return tr("Copyright (C) 2026-2027 Tolvane\n"
              "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
              "This is free software: you are free to change and redistribute it.\n"
              "There is NO WARRANTY, to the extent permitted by law.\n");
}

QString CommandLineManualHint(const AppPaths &paths)
{
    // An empty path means no manual was found; the searched folders are then listed instead.
    const QString manual = ManualPath(paths);
    if (!manual.isEmpty())
        return tr("Manual: %1\n").arg(QDir::toNativeSeparators(manual));
    return tr("No manual was found in %1.\n").arg(paths.dataFolders.join(QStringLiteral(", ")));
}

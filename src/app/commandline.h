#pragma once

#include "app/runningorderreport.h"
#include "presentation/pngexport.h"

#include <QSize>
#include <QString>
#include <QStringList>

class KeyboardState;
struct AppPaths;

/**
 * What the command line asks for. A project path may come as one quoted argument or as
 * several arguments split at its blanks; a switch x, e or s comes first, as "-x" or "/x".
 */
struct CommandLine
{
    enum class Action { Run, Help, Version, Check, RenderPng, Pack, Report, Error };

    Action action = Action::Run;
    QString file;
    bool autoPresent = false;  // switch x: the editor opens the presentation at once
    bool openInEditor = false; // switch e
    bool empty = true;         // no arguments at all: the Shift key is not tested
    QString outputPath;        // --render-png: the picture; --pack: the folder
    bool force = false;        // --pack may replace files in the folder
    bool yes = false;          // --pack copies files from outside the evening's folder unasked
    QSize size = kDefaultExportSize; // --size
    ReportOptions report;            // --report --csv --all
    QString error;
};

// arguments: the program's arguments without the program name.
CommandLine ParseCommandLine(const QStringList &arguments);
QString CommandLineUsage(const QString &programName);
// The lines of --version after the version: the copyright and the licence.
QString CommandLineLicence();
// The line of --help that says where the manual is, or where it was looked for.
QString CommandLineManualHint(const AppPaths &paths);

/** How a run that shows windows starts: which way of working, which file, which flags. */
struct StartupDecision
{
    enum class Way { Editor, PresentationOnly };

    Way way = Way::Editor;
    // Presentation only: the project to present. Editor: the file to open; the default project
    // beside the executable when the command line names none. A file that cannot be read
    // leaves the editor empty; it ends a presentation-only run.
    QString file;
    bool autoPresent = false;  // switch x or Shift held: the editor shows the presentation at once
    bool openInEditor = false; // switch e
};

// For a command line whose action is Run. Shift held at start counts as switch x; it is asked
// only when the command line is not empty, so a launcher that starts Vorlent with nothing
// never depends on the keyboard.
StartupDecision DecideStartup(const CommandLine &line, const KeyboardState &keyboard,
                              const QString &defaultProjectPath);

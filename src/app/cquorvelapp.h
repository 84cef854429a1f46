#pragma once

#include "playback/appstate.h"
#include "project/machinesettings.h"
#include "project/pixelrect.h"
#include "project/projectfile.h"

#include <span>

struct CommandLine;
class MessageSink;
class PresentingMessageSink;
struct StartupDecision;
class QTextStream;

/**
 * Start-up: finds the program's own files, prepares the current project and its saved copy,
 * reads the command line and runs one of the ways of working.
 */
class CQuorvelApp
{
public:
    // The process entry: creates the kind of Qt application the command line needs.
    static int main(int argc, char *argv[]);

    CQuorvelApp(const QString &executablePath, std::span<const PixelRect> monitorRects);

    AppState &state() { return m_state; }

    // What the project file code needs; the screen width converts old pixel margins (0: none).
    ProjectFileEnvironment fileEnvironment(MessageSink &messages, int primaryScreenWidth);
    // Loads a project in its own right; the saved copy follows.
    bool loadProject(const QString &path, ProjectFileEnvironment &files);

    int runCheck(const QString &projectPath, QTextStream &out, QTextStream &err);
    int runPack(const CommandLine &line, QTextStream &out, QTextStream &err);
    int runRenderPng(const CommandLine &line, QTextStream &err);
    // The ways of working with windows: presentation only, or the editor.
    int runInteractive(const CommandLine &line, QTextStream &err);

private:
    // The report of the evening's check; the exit status: 0 complete, 1 something would fail.
    int printCheck(const VorlentDataset &project, QTextStream &out);
    int runEditor(const StartupDecision &start, PresentingMessageSink &messages,
                  ProjectFileEnvironment &files, bool waylandPluginMissing);

    AppState m_state;
    MachineSettings m_settings;
};

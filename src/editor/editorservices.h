#pragma once

struct AppState;
class DesktopOpener;
class EditorPrompts;
class MachineSettings;
class MessageSink;
struct Playback;
struct ProjectFileEnvironment;

/** What the editor works with; made once by the start-up and shared by nested editors. */
struct EditorServices
{
    AppState &state;
    Playback &playback;
    ProjectFileEnvironment &files;
    MachineSettings &settings;
    EditorPrompts &prompts;
    DesktopOpener &opener;
    MessageSink &messages; // boxes of the presentation window
};

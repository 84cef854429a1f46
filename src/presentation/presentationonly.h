#pragma once

#include <QString>

#include <functional>

struct AppState;
class CWndPresentatie;
struct Playback;

// Direct mode: shows the presentation screen of the loaded project full screen on its monitor
// and runs until the presentation is closed. openEditor, when given, runs for Ctrl+E and
// returns once the editor over the window has ended.
void RunPresentationOnly(AppState &state, Playback &playback, const QString &projectPath,
                         const std::function<void(CWndPresentatie &)> &openEditor = {});

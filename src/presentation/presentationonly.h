#pragma once

#include <QString>

struct AppState;
struct Playback;

// Direct mode: shows the presentation screen of the loaded project full screen on its monitor
// and runs until the presentation is closed.
void RunPresentationOnly(AppState &state, Playback &playback, const QString &projectPath);

#pragma once

#include <QString>

class VorlentDataset;

// Direct mode: shows the presentation screen of a loaded project full screen on its monitor
// and runs until the window is closed; returns the exit code.
int RunPresentationOnly(VorlentDataset &project, const QString &projectPath);

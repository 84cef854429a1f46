#pragma once

#include <QString>

struct EditorServices;

// The presentation-only way of working: the presentation of the loaded project runs until it
// is closed, and Ctrl+E opens the editor modally over it as in the editor way.
void RunPresentationOnlyWithEditor(const EditorServices &services, const QString &projectPath);

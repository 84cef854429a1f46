#pragma once

#include <QString>

struct AppPaths;
class DesktopOpener;

// The user manual: <language tag>.pdf, Vorlent.pdf or <base name>.pdf, looked for in each of
// the program's data folders in turn (beside the executable first, then the installed place).
// The Help buttons are shown only when ManualExists is true.
bool ManualExists(const AppPaths &paths);
// The first candidate that exists, in the order the manual is opened; empty when none.
QString ManualPath(const AppPaths &paths);
// Opens ManualPath with the desktop's viewer; false when there is none to open.
bool OpenManual(const AppPaths &paths, DesktopOpener &opener);

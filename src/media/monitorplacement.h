#pragma once

#include "media/cmonitor.h"

class QScreen;
class QWidget;

// Puts a top-level window on the monitor that MonitorID names (the primary one for -1 or a
// monitor that is gone), covering all of it, and returns that monitor.
CMonitor MoveToMonitor(QWidget &window, int monitorId);

// Where a dialog opened over the presentation belongs when the audience must not see it: the
// editor's monitor, or else the primary one, or else any other; null when the presentation's
// monitor is the only one, so the dialog goes over the presentation.
QScreen *ScreenAwayFromPresentation(const QScreen *presentation, QScreen *editor);

// Centres a top-level window at its size hint on the screen's available area.
void CentreOnScreen(QWidget &window, QScreen &screen);

#pragma once

#include "media/cmonitor.h"
#include "project/pixelrect.h"

#include <QString>

class CMonitors;
class QScreen;
class QWidget;

/**
 * The monitor the presenter chose, as it was when it was chosen: a monitor unplugged and
 * plugged back is known again by its name, else by its place and size, wherever the list of
 * monitors puts it then.
 */
struct ChosenMonitor
{
    bool known = false;
    int monitorId = -1; // the MonitorID it was recorded for
    QString deviceName;
    PixelRect rect;
};

// The monitor number the presentation covers now for the project's monitorId (-1: the primary
// one). While the chosen monitor is connected that is the chosen one, and monitorId follows
// it to its number in the list; while it is not, the primary one, and monitorId stays, so that
// the chosen monitor is used again once it is back. A monitorId other than the recorded one
// is a new choice and is recorded.
int FollowChosenMonitor(const CMonitors &monitors, int &monitorId, ChosenMonitor &chosen);

// Puts a top-level window on the monitor that MonitorID names (the primary one for -1 or a
// monitor that is gone), covering all of it, and returns that monitor.
CMonitor MoveToMonitor(QWidget &window, int monitorId);

// Where a dialog opened over the presentation belongs when the audience must not see it: the
// editor's monitor, or else the primary one, or else any other; null when the presentation's
// monitor is the only one, so the dialog goes over the presentation.
QScreen *ScreenAwayFromPresentation(const QScreen *presentation, QScreen *editor);

// Centres a top-level window at its size hint on the screen's available area.
void CentreOnScreen(QWidget &window, QScreen &screen);

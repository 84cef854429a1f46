#pragma once

#include "media/cmonitor.h"

class QWidget;

// Puts a top-level window on the monitor that MonitorID names (the primary one for -1 or a
// monitor that is gone), covering all of it, and returns that monitor.
CMonitor MoveToMonitor(QWidget &window, int monitorId);

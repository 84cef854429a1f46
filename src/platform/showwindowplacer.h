#pragma once

#include <QRect>
#include <QtGlobal>

/**
 * Puts the first top-level window of a started show full screen on a monitor, once the show
 * opens it. One show is looked after at a time: a new one replaces the last.
 */
class ShowWindowPlacer
{
public:
    virtual ~ShowWindowPlacer() = default;
    // The window is the first new one of pid or of a process it started, or one that names no
    // process; when none of those comes, a new window in the first seconds, as an application
    // that runs once per desktop opens the file in its running instance. monitor is in the
    // display's own pixels.
    virtual void placeFirstWindow(qint64 pid, const QRect &monitor) = 0;
};

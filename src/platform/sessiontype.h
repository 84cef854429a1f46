#pragma once

#include <QByteArray>
#include <QtGlobal>

// Whether this program runs in a Wayland session, by its environment.
inline bool IsWaylandSession()
{
    return qgetenv("XDG_SESSION_TYPE") == "wayland" ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

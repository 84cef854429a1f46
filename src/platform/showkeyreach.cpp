#include "platform/showkeyreach.h"

#include "platform/sessiontype.h"

#include <QByteArray>
#include <QtGlobal>

bool ShowKeysCanBeTaken()
{
    const bool waylandSession = IsWaylandSession();
    // In a Wayland session the program is an X client only when told to be; outside any
    // session (a terminal far from the projector) the evening will be presented under X11.
    return !waylandSession || qgetenv("QT_QPA_PLATFORM").startsWith("xcb");
}

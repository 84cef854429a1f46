#include "platform/showplacement.h"

#include "platform/fullscreenplayers.h"
#include "platform/logging.h"
#include "platform/sessiontype.h"
#include "platform/x11windowmanager.h"

namespace {

// Only a living window manager is there to obey the requests.
bool livingXWindowManager()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return false;
    int screen = 0;
    xcb_connection_t *connection = xcb_connect(nullptr, &screen);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return false;
    }
    xcb_ewmh_connection_t ewmh{};
    bool living = false;
    if (xcb_ewmh_init_atoms_replies(&ewmh, xcb_ewmh_init_atoms(connection, &ewmh), nullptr)) {
        living = NamesItself(ewmh, CheckWindowOf(ewmh, ewmh.screens[screen]->root));
        xcb_ewmh_connection_wipe(&ewmh);
    }
    xcb_disconnect(connection);
    return living;
}

} // namespace

ShowPlacement ChooseShowPlacement(const SessionOffer &offer)
{
    if (!offer.wayland)
        return ShowPlacement::XDisplay;
    // sway's own X window manager keeps a window where sway puts it, so its IPC comes first.
    if (!offer.swaySocket.isEmpty())
        return ShowPlacement::SwayIpc;
    if (offer.xWindowManager)
        return ShowPlacement::XClients;
    return ShowPlacement::OutputOnly;
}

SessionOffer ThisSession()
{
    SessionOffer offer;
    offer.wayland = IsWaylandSession();
    if (!offer.wayland)
        return offer;
    offer.swaySocket = SessionSwaySocket();
    // Asked only where it decides: GNOME starts its Xwayland when a client first connects.
    if (offer.swaySocket.isEmpty())
        offer.xWindowManager = livingXWindowManager();
    qCDebug(lcPlatform) << "Wayland session; sway socket" << offer.swaySocket << "X window manager"
                        << offer.xWindowManager;
    return offer;
}

QString SessionSwaySocket()
{
    const QString sway = qEnvironmentVariable("SWAYSOCK");
    return sway.isEmpty() ? qEnvironmentVariable("I3SOCK") : sway;
}

bool ShowCanBePlaced(ShowPlacement placement, QStringView desktopId)
{
    switch (placement) {
    case ShowPlacement::XDisplay:
    case ShowPlacement::SwayIpc:
        return true;
    case ShowPlacement::XClients:
        // A program started directly is moved where it opens X windows, as wine's do.
        return desktopId.isEmpty() || NamesItsOutput(desktopId) || RunsAsX11Client(desktopId);
    case ShowPlacement::OutputOnly:
        break;
    }
    return !desktopId.isEmpty() && NamesItsOutput(desktopId);
}

QString ShowPlacementName(ShowPlacement placement)
{
    switch (placement) {
    case ShowPlacement::XDisplay:
        return QStringLiteral("through the X display");
    case ShowPlacement::XClients:
        return QStringLiteral("viewers as X clients under Xwayland");
    case ShowPlacement::SwayIpc:
        return QStringLiteral("through sway's IPC");
    case ShowPlacement::OutputOnly:
        break;
    }
    return QStringLiteral("only players that name their output");
}

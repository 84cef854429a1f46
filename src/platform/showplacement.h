#pragma once

#include <QString>
#include <QStringView>

/** How this desktop lets the window of a show started outside reach the presentation monitor. */
enum class ShowPlacement
{
    XDisplay,   // an X11 session: every show's window is moved through the X display
    XClients,   // Wayland with an X window manager that obeys EWMH (GNOME, KDE): the viewers
                // run as X clients under Xwayland and are moved there
    SwayIpc,    // sway (or i3): its IPC moves any window, Wayland or X
    OutputOnly, // any other Wayland desktop: only a player that names its output gets there
};

/** What a session offers for placing a window, as ChooseShowPlacement reads it. */
struct SessionOffer
{
    bool wayland = false;
    QString swaySocket;          // $SWAYSOCK, or $I3SOCK; empty: none
    bool xWindowManager = false; // an X display whose window manager's check window lives
};

ShowPlacement ChooseShowPlacement(const SessionOffer &offer);

// The session this program runs in: the environment, and the X display asked once.
SessionOffer ThisSession();
// The sway (or i3) socket of this session; empty for none. Read from the environment alone.
QString SessionSwaySocket();

// Whether a show opened with the application of desktopId (empty: a program or script started
// directly) reaches the presentation monitor with the way of placing given.
bool ShowCanBePlaced(ShowPlacement placement, QStringView desktopId);

QString ShowPlacementName(ShowPlacement placement);

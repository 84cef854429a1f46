#pragma once

#include <QString>

// What decides whether Qt, in a Wayland session, fell back to X11 for want of its Wayland
// plug-in: under Xwayland the compositor need not put our windows on the projector.
struct WaylandPluginFacts
{
    bool waylandSession = false;
    QString platformName;        // the platform Qt runs on
    bool platformChosen = false; // QT_QPA_PLATFORM names one: the user's choice stands
    bool pluginInstalled = false;
};

bool WaylandPluginMissing(const WaylandPluginFacts &facts);

// The facts of this run; the application object must exist.
WaylandPluginFacts CurrentWaylandPluginFacts();

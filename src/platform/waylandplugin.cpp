/*
 * Gathers the facts about the running session and decides from them whether Qt runs on another
 * platform in a Wayland session because its Wayland plug-in is not installed.
 */
#include "platform/waylandplugin.h"

#include "platform/sessiontype.h"

#include <QDir>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QtGlobal>

bool WaylandPluginMissing(const WaylandPluginFacts &facts)
{
    return facts.waylandSession && !facts.platformChosen && !facts.pluginInstalled &&
           facts.platformName != QLatin1String("wayland");
}

// After the early return pluginInstalled is false without the folder having been read;
// WaylandPluginMissing still answers false, since another of its conditions fails.
WaylandPluginFacts CurrentWaylandPluginFacts()
{
    WaylandPluginFacts facts;
    facts.waylandSession = IsWaylandSession();
    facts.platformName = QGuiApplication::platformName();
    facts.platformChosen = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    // The plug-ins' folder is read only where the answer can matter, not at every start.
    if (!facts.waylandSession || facts.platformChosen ||
        facts.platformName == QLatin1String("wayland"))
        return facts;
    const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                         QStringLiteral("/platforms"));
    facts.pluginInstalled =
        !platforms.entryList({QStringLiteral("libqwayland*.so")}, QDir::Files).isEmpty();
    return facts;
}

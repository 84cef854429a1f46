#include "platform/waylandplugin.h"

#include <QDir>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QtGlobal>

bool WaylandPluginMissing(const WaylandPluginFacts &facts)
{
    return facts.waylandSession && !facts.platformChosen && !facts.pluginInstalled &&
           facts.platformName != QLatin1String("wayland");
}

WaylandPluginFacts CurrentWaylandPluginFacts()
{
    WaylandPluginFacts facts;
    facts.waylandSession =
        qgetenv("XDG_SESSION_TYPE") == "wayland" || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    facts.platformName = QGuiApplication::platformName();
    facts.platformChosen = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                         QStringLiteral("/platforms"));
    facts.pluginInstalled =
        !platforms.entryList({QStringLiteral("libqwayland*.so")}, QDir::Files).isEmpty();
    return facts;
}

/*
 * Looks a desktop id up in a fixed table and copies out the arguments of the first entry that
 * matches. The ids in the table are whole names, or prefixes when they end in '*'.
 */
#include "platform/fullscreenplayers.h"

#include <initializer_list>

namespace {

// The lists do not own their elements. The arrays behind them live for the whole run because the
// table has static storage.
struct KnownPlayer
{
    const char *desktopId; // a trailing '*' matches every entry of that family
    std::initializer_list<const char *> arguments;
};

// The players and viewers that default applications usually are, by the ids under which the
// distributions and Flathub install them.
constexpr KnownPlayer kKnownPlayers[] = {
    {"mpv.desktop", {"--fs"}},
    {"io.mpv.Mpv.desktop", {"--fs"}},
    {"vlc.desktop", {"--fullscreen"}},
    {"org.videolan.VLC.desktop", {"--fullscreen"}},
    {"io.github.celluloid_player.Celluloid.desktop", {"--mpv-fs"}},
    {"org.gnome.Totem.desktop", {"--fullscreen"}},
    {"smplayer.desktop", {"-fullscreen"}},
    {"org.gnome.Evince.desktop", {"--presentation"}},
    {"atril.desktop", {"--presentation"}},
    {"org.kde.okular.desktop", {"--presentation"}},
    {"okularApplication_*", {"--presentation"}},
    {"libreoffice-impress.desktop", {"--show"}},
    {"org.libreoffice.LibreOffice.impress.desktop", {"--show"}},
    {"org.gnome.eog.desktop", {"--fullscreen"}},
    {"org.kde.gwenview.desktop", {"--fullscreen"}},
    {"org.xfce.ristretto.desktop", {"--fullscreen"}},
    {"feh.desktop", {"--fullscreen"}},
};

// "okularApplication_*" loses its star and matches "okularApplication_pdf.desktop". Without a star
// the whole id must be equal, upper and lower case included, so "mpv.desktop" does not match
// "io.mpv.Mpv.desktop".
bool matches(const char *pattern, QStringView desktopId)
{
    const QLatin1StringView id(pattern);
    if (id.endsWith(u'*'))
        return desktopId.startsWith(id.chopped(1));
    return desktopId == id;
}

} // namespace

QStringList FullScreenArgumentsFor(QStringView desktopId)
{
    // The first match wins, so a family pattern placed above a more precise id would hide it.
    for (const KnownPlayer &player : kKnownPlayers) {
        if (!matches(player.desktopId, desktopId))
            continue;
        QStringList arguments;
        for (const char *argument : player.arguments)
            arguments.append(QLatin1StringView(argument));
        return arguments;
    }
    return {};
}

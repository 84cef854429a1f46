#include "platform/fullscreenplayers.h"

#include "platform/presenterstop.h"

#include <initializer_list>

namespace {

// How a player is told to end on the presenter's stop keys.
enum class StopKeys
{
    None, // no option of its own does it: the keys are taken from it while it shows
    MpvBindings,
    VlcHotkeys,
};

// What a player draws its window with, which decides how it becomes an X client under Xwayland.
enum class Toolkit
{
    Native,  // left as it is: it names its output itself (mpv), or the desktop reaches it over
             // D-Bus, where no environment of ours arrives (Celluloid)
    X11Only, // an X client wherever it runs
    Gtk,
    Qt,
    GtkOrQt, // LibreOffice, whose window plug-in follows the desktop
};

struct KnownPlayer
{
    const char *desktopId; // a trailing '*' matches every entry of that family
    std::initializer_list<const char *> fullScreen;
    StopKeys stopKeys;
    Toolkit toolkit;
    // Names the monitor to be full screen on, followed by its name (what works under Wayland),
    // and opens the window over the monitor's area (what works under X11, whatever the
    // monitors are called): the player then opens there at its full size at once, instead of
    // growing there from a small window over the desktop.
    const char *outputOption = nullptr;
    const char *areaOption = nullptr;
};

// The players and viewers that default applications usually are, by the ids under which the
// distributions and Flathub install them. Celluloid splits what it hands on to mpv at every
// blank, so our bindings cannot reach mpv through it; its entry is reached over D-Bus anyway.
constexpr KnownPlayer kKnownPlayers[] = {
    {"mpv.desktop",
     {"--fs"},
     StopKeys::MpvBindings,
     Toolkit::Native,
     "--fs-screen-name=",
     "--geometry="},
    {"io.mpv.Mpv.desktop",
     {"--fs"},
     StopKeys::MpvBindings,
     Toolkit::Native,
     "--fs-screen-name=",
     "--geometry="},
    {"vlc.desktop", {"--fullscreen"}, StopKeys::VlcHotkeys, Toolkit::Qt},
    {"org.videolan.VLC.desktop", {"--fullscreen"}, StopKeys::VlcHotkeys, Toolkit::Qt},
    {"io.github.celluloid_player.Celluloid.desktop", {"--mpv-fs"}, StopKeys::None, Toolkit::Native},
    {"org.gnome.Totem.desktop", {"--fullscreen"}, StopKeys::None, Toolkit::Gtk},
    {"smplayer.desktop", {"-fullscreen"}, StopKeys::None, Toolkit::Qt},
    {"org.gnome.Evince.desktop", {"--presentation"}, StopKeys::None, Toolkit::Gtk},
    {"atril.desktop", {"--presentation"}, StopKeys::None, Toolkit::Gtk},
    {"org.kde.okular.desktop", {"--presentation"}, StopKeys::None, Toolkit::Qt},
    {"okularApplication_*", {"--presentation"}, StopKeys::None, Toolkit::Qt},
    {"libreoffice-impress.desktop", {"--show"}, StopKeys::None, Toolkit::GtkOrQt},
    {"org.libreoffice.LibreOffice.impress.desktop", {"--show"}, StopKeys::None, Toolkit::GtkOrQt},
    {"org.gnome.eog.desktop", {"--fullscreen"}, StopKeys::None, Toolkit::Gtk},
    {"org.kde.gwenview.desktop", {"--fullscreen"}, StopKeys::None, Toolkit::Qt},
    {"org.xfce.ristretto.desktop", {"--fullscreen"}, StopKeys::None, Toolkit::Gtk},
    {"feh.desktop", {"--fullscreen"}, StopKeys::None, Toolkit::X11Only},
};

// The remote's stop keys as mpv names them; "." would step one frame and freeze the film.
constexpr const char *kMpvStopKeys[] = {"ESC", "b", "B", "q", "Q"};
constexpr const char *kMpvIgnoredKeys[] = {"."};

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

const KnownPlayer *knownPlayer(QStringView desktopId)
{
    for (const KnownPlayer &player : kKnownPlayers) {
        if (matches(player.desktopId, desktopId))
            return &player;
    }
    return nullptr;
}

QString mpvBindings()
{
    QString bindings;
    for (const char *key : kMpvStopKeys)
        bindings += QStringLiteral("%1 quit %2\n")
                        .arg(QLatin1StringView(key))
                        .arg(kStoppedByPresenterExitCode);
    for (const char *key : kMpvIgnoredKeys)
        bindings += QStringLiteral("%1 ignore\n").arg(QLatin1StringView(key));
    return bindings;
}

QStringList stopKeyArguments(StopKeys stopKeys)
{
    switch (stopKeys) {
    case StopKeys::MpvBindings:
        // Given in the argument itself: no file to write and remove, and a player in a sandbox
        // reads it as well. It stands for the user's own input.conf; mpv's defaults stay.
        return {QStringLiteral("--input-conf=memory://") + mpvBindings()};
    case StopKeys::VlcHotkeys:
        // A key does one thing: Escape and b are freed from leaving full screen and from
        // cycling the audio track. VLC ends with status 0 whatever ended it.
        return {QStringLiteral("--key-quit=Esc\tb\tShift+b\tq\tShift+q"),
                QStringLiteral("--key-leave-fullscreen="), QStringLiteral("--key-audio-track=")};
    case StopKeys::None:
        break;
    }
    return {};
}

} // namespace

QStringList PresentationArgumentsFor(QStringView desktopId, const QString &output,
                                     const QRect &area)
{
    const KnownPlayer *player = knownPlayer(desktopId);
    if (!player)
        return {};
    QStringList arguments;
    for (const char *argument : player->fullScreen)
        arguments.append(QLatin1StringView(argument));
    if (player->outputOption && !output.isEmpty())
        arguments.append(QLatin1StringView(player->outputOption) + output);
    if (player->areaOption && !area.isEmpty())
        arguments.append(QStringLiteral("%1%2x%3+%4+%5")
                             .arg(QLatin1StringView(player->areaOption))
                             .arg(area.width())
                             .arg(area.height())
                             .arg(area.x())
                             .arg(area.y()));
    return arguments + stopKeyArguments(player->stopKeys);
}

bool EndsOnRemoteKeys(QStringView desktopId)
{
    const KnownPlayer *player = knownPlayer(desktopId);
    return player && player->stopKeys != StopKeys::None;
}

bool NamesItsOutput(QStringView desktopId)
{
    const KnownPlayer *player = knownPlayer(desktopId);
    return player && player->outputOption;
}

bool RunsAsX11Client(QStringView desktopId)
{
    const KnownPlayer *player = knownPlayer(desktopId);
    return player && player->toolkit != Toolkit::Native;
}

QStringList X11ClientEnvironmentFor(QStringView desktopId)
{
    const KnownPlayer *player = knownPlayer(desktopId);
    if (!player)
        return {};
    // Each toolkit falls back to Wayland when it was built without X11: the show then opens
    // where it opens rather than not at all.
    const QString gtk = QStringLiteral("GDK_BACKEND=x11,wayland");
    const QString qt = QStringLiteral("QT_QPA_PLATFORM=xcb;wayland");
    switch (player->toolkit) {
    case Toolkit::Gtk:
        return {gtk};
    case Toolkit::Qt:
        return {qt};
    case Toolkit::GtkOrQt:
        return {gtk, qt};
    case Toolkit::Native:
    case Toolkit::X11Only:
        break;
    }
    return {};
}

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

struct KnownPlayer
{
    const char *desktopId; // a trailing '*' matches every entry of that family
    std::initializer_list<const char *> fullScreen;
    StopKeys stopKeys;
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
    {"mpv.desktop", {"--fs"}, StopKeys::MpvBindings, "--fs-screen-name=", "--geometry="},
    {"io.mpv.Mpv.desktop", {"--fs"}, StopKeys::MpvBindings, "--fs-screen-name=", "--geometry="},
    {"vlc.desktop", {"--fullscreen"}, StopKeys::VlcHotkeys},
    {"org.videolan.VLC.desktop", {"--fullscreen"}, StopKeys::VlcHotkeys},
    {"io.github.celluloid_player.Celluloid.desktop", {"--mpv-fs"}, StopKeys::None},
    {"org.gnome.Totem.desktop", {"--fullscreen"}, StopKeys::None},
    {"smplayer.desktop", {"-fullscreen"}, StopKeys::None},
    {"org.gnome.Evince.desktop", {"--presentation"}, StopKeys::None},
    {"atril.desktop", {"--presentation"}, StopKeys::None},
    {"org.kde.okular.desktop", {"--presentation"}, StopKeys::None},
    {"okularApplication_*", {"--presentation"}, StopKeys::None},
    {"libreoffice-impress.desktop", {"--show"}, StopKeys::None},
    {"org.libreoffice.LibreOffice.impress.desktop", {"--show"}, StopKeys::None},
    {"org.gnome.eog.desktop", {"--fullscreen"}, StopKeys::None},
    {"org.kde.gwenview.desktop", {"--fullscreen"}, StopKeys::None},
    {"org.xfce.ristretto.desktop", {"--fullscreen"}, StopKeys::None},
    {"feh.desktop", {"--fullscreen"}, StopKeys::None},
};

// The remote's stop keys as mpv names them; "." would step one frame and freeze the film.
constexpr const char *kMpvStopKeys[] = {"ESC", "b", "B", "q", "Q"};
constexpr const char *kMpvIgnoredKeys[] = {"."};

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

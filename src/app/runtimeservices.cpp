#include "app/runtimeservices.h"

#include "platform/logging.h"
#include "platform/sessiontype.h"
#include "platform/swayshowwindowplacer.h"
#include "platform/x11showwindowplacer.h"

namespace {

// The placer follows from the environment alone; under X11 and under Xwayland alike the X one.
std::unique_ptr<ShowWindowPlacer> placerOfSession()
{
    const QString sway = SessionSwaySocket();
    if (IsWaylandSession() && !sway.isEmpty())
        return std::make_unique<SwayShowWindowPlacer>(SwayIpc(sway));
    // Elsewhere on Wayland only X clients can be moved at all, and only through Xwayland.
    return std::make_unique<X11ShowWindowPlacer>();
}

ShowPlacement placementOfSession()
{
    const ShowPlacement placement = ChooseShowPlacement(ThisSession());
    qCDebug(lcPlatform) << "shows are placed" << ShowPlacementName(placement);
    return placement;
}

} // namespace

RuntimeServices::RuntimeServices(MessageSink &messages, PictureViewer *viewer,
                                 ScreenBlanker *blanker)
    : m_processes(placementOfSession), m_music(m_audioDevice), m_sounds(m_audioDevice),
      m_showWindowPlacer(placerOfSession()), m_showWindows(*m_showWindowPlacer),
      m_services{m_clock,  m_processes, m_music,        m_sounds,             m_keyboard,
                 messages, viewer,      &m_showWindows, RunningOrderFolder(), blanker,
                 &m_showKeys}
{
}

RuntimeServices::~RuntimeServices() = default;

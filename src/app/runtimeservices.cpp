#include "app/runtimeservices.h"

#include "platform/logging.h"
#include "platform/swayshowwindowplacer.h"
#include "platform/x11showwindowplacer.h"

namespace {

std::unique_ptr<ShowWindowPlacer> placerFor(ShowPlacement placement, const SessionOffer &session)
{
    if (placement == ShowPlacement::SwayIpc)
        return std::make_unique<SwayShowWindowPlacer>(SwayIpc(session.swaySocket));
    // Elsewhere on Wayland only X clients can be moved at all, and only through Xwayland.
    return std::make_unique<X11ShowWindowPlacer>();
}

} // namespace

RuntimeServices::RuntimeServices(MessageSink &messages, PictureViewer *viewer,
                                 ScreenBlanker *blanker)
    : m_session(ThisSession()), m_placement(ChooseShowPlacement(m_session)),
      m_processes(m_placement), m_music(m_audioDevice), m_sounds(m_audioDevice),
      m_showWindowPlacer(placerFor(m_placement, m_session)), m_showWindows(*m_showWindowPlacer),
      m_services{m_clock,  m_processes, m_music,        m_sounds,             m_keyboard,
                 messages, viewer,      &m_showWindows, RunningOrderFolder(), blanker,
                 &m_showKeys}
{
    qCDebug(lcPlatform) << "shows are placed" << ShowPlacementName(m_placement);
}

RuntimeServices::~RuntimeServices() = default;

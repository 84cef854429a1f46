#include "app/runtimeservices.h"

RuntimeServices::RuntimeServices(MessageSink &messages, PictureViewer *viewer,
                                 ScreenBlanker *blanker)
    : m_music(m_audioDevice), m_sounds(m_audioDevice), m_showWindows(m_showWindowPlacer),
      m_services{m_clock,  m_processes, m_music,        m_sounds,             m_keyboard,
                 messages, viewer,      &m_showWindows, RunningOrderFolder(), blanker,
                 &m_showKeys}
{
}

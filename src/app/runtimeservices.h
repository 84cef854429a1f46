#pragma once

#include "media/showwindowsonmonitor.h"
#include "platform/keyboardstate.h"
#include "platform/showplacement.h"
#include "platform/systemprocesslauncher.h"
#include "platform/x11showkeygrab.h"
#include "playback/playbackservices.h"
#include "playback/runningorderfile.h"
#include "playback/sdlaudiodevice.h"
#include "playback/sdlmusicengine.h"
#include "playback/sdlsoundeffects.h"
#include "project/clock.h"

#include <memory>

class ShowWindowPlacer;

/**
 * The real outside world of one run: the clock, the processes of the shows and their windows,
 * the sound card and the keyboard. Made once by the start-up and handed to playback as
 * PlaybackServices.
 */
class RuntimeServices
{
public:
    RuntimeServices(MessageSink &messages, PictureViewer *viewer, ScreenBlanker *blanker);
    ~RuntimeServices();

    const PlaybackServices &services() const { return m_services; }

private:
    SystemClock m_clock;
    SystemProcessLauncher m_processes;
    SdlAudioDevice m_audioDevice;
    SdlMusicEngine m_music;
    SdlSoundEffects m_sounds;
    SystemKeyboardState m_keyboard;
    std::unique_ptr<ShowWindowPlacer> m_showWindowPlacer;
    ShowWindowsOnMonitor m_showWindows;
    X11ShowKeyGrab m_showKeys;
    PlaybackServices m_services;
};

#pragma once

#include "playback/audiocontrols.h"
#include "playback/externallauncher.h"
#include "playback/gong.h"
#include "playback/runningorder.h"
#include "playback/playbackservices.h"
#include "playback/serieshosts.h"
#include "playback/seriesplayer.h"
#include "playback/serieswatch.h"
#include "playback/soundnotices.h"
#include "playback/systemvolume.h"

struct AppState;
struct ProjectFileEnvironment;

/**
 * Everything that plays series, wired together once for the run: the application makes one
 * over its state and hands its parts to the windows. The watch ticks by itself and the windows
 * follow its signals; the presentation's LeaveLevel calls player.leaveLevels(); the Gong
 * buttons call volume.set(0) and gong.play(), the presenter's keys gong.beep(); the audio keys
 * use audioControls.
 */
struct Playback
{
    Playback(AppState &app, ProjectFileEnvironment &files, const PlaybackServices &given);
    Playback(const Playback &) = delete;
    Playback &operator=(const Playback &) = delete;

    PlaybackServices services;
    SeriesHosts hosts;    // the windows register themselves here
    SoundNotices notices; // what a missing sound device changed, told to the editor
    SystemVolume volume;  // SetSystemVolume
    Gong gong;
    ExternalLauncher launcher; // LaunchExternal
    SeriesWatch watch;
    RunningOrder runningOrder; // follows the watch
    SeriesPlayer player;
    AudioControls audioControls;
};

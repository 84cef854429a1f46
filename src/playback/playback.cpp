/*
 * Builds the playback parts and connects them by handing the earlier ones to the later.
 */
#include "playback/playback.h"

#include "playback/appstate.h"

// Members are built in the order the header declares them, and each uses only those above it.
Playback::Playback(AppState &app, ProjectFileEnvironment &files, const PlaybackServices &given)
    : services(given), notices(hosts), volume(app.current, services.processes),
      gong(app.current, services.sounds, services.keyboard, notices),
      launcher(services.processes, services.messages), watch(app, services, volume),
      runningOrder(app, services, watch),
      player(app, files, services, hosts, notices, watch, volume, gong, launcher),
      audioControls(services.audio, app.audio, watch)
{
}

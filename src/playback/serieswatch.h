#pragma once

#include <QtGlobal>

struct AppState;
struct PlaybackServices;
struct SeriesHosts;
class SystemVolume;
struct SeriesEntry;

/**
 * Watches the running series (started programs, the image viewer, the audio engine), keeps
 * their duration texts and ends them. Only the series shown on the presentation screen, the
 * first AantalRijen - 2, are watched.
 */
class SeriesWatch
{
public:
    SeriesWatch(AppState &app, const PlaybackServices &services, const SeriesHosts &hosts,
                SystemVolume &volume);

    // Ends series index (any of the 20) if it runs and fixes its duration with " *". True when
    // it ran.
    bool StopSeries(int index);
    void stopAll();
    // Refreshes the duration texts of the running series; true when any text changed.
    bool UpdateRunningDurations();
    // Notices the series that have ended and moves audio lists on; true while any still runs.
    bool PollSeries();
    // True while a series runs; otherwise the system volume returns to the base volume.
    bool AnyRunning();

    // One tick of watch timer 111, from the editor or, where there is none, from the
    // presentation window. Returns false when the timer must stop: no series runs any more,
    // the volume is back at the base volume and a hidden presentation window is shown again.
    bool tick();

private:
    bool anyWatchedRunning() const;
    bool audioRuns(int index);
    qint64 elapsedSeconds(const SeriesEntry &entry) const;

    AppState &m_app;
    const PlaybackServices &m_services;
    const SeriesHosts &m_hosts;
    SystemVolume &m_volume;
};

#pragma once

#include "playback/runningorderfile.h"

#include <QObject>
#include <QtGlobal>

struct AppState;
struct PlaybackServices;
class QTimer;
class SystemVolume;
struct SeriesEntry;

/**
 * Watches the running series (started programs, the image viewer, the audio engine), keeps
 * their duration texts and ends them. Only the series shown on the presentation screen, the
 * first AantalRijen - 2, are watched.
 *
 * It owns the one watch timer (111): a start arms it, and every 100 ms a tick updates the
 * durations and notices the shows that ended, until nothing watched runs any more. The windows
 * do not tick it; they follow its signals.
 */
class SeriesWatch : public QObject
{
    Q_OBJECT

public:
    SeriesWatch(AppState &app, const PlaybackServices &services, SystemVolume &volume);

    // Ends series index (any of the 20) if it runs and fixes its duration with " *", telling
    // runStateChanged and seriesEnded with how. True when it ran.
    bool StopSeries(int index, ShowEnd how = ShowEnd::Stopped);
    void stopAll(ShowEnd how = ShowEnd::Stopped);
    // Ends the series whose sound plays as stopped by the presenter. False when the sound
    // belongs to no running series of the project in hand.
    bool stopAudioSeries();
    // Refreshes the duration texts of the running series; true when any text changed.
    bool UpdateRunningDurations();
    // Notices the series that have ended and moves audio lists on; true while any still runs.
    bool PollSeries();
    // True while a series runs; otherwise the system volume returns to the base volume.
    bool AnyRunning();

    // A series was started: tick until nothing watched runs any more.
    void startWatching();
    // Series index was started and runs: the running order takes it down.
    void seriesRunning(int index);
    // Ticks no more; what runs goes on running, unwatched.
    void stopWatching();

    // One tick of the watch. Returns false when nothing watched runs any more: the volume is
    // back at the base volume, the timer has stopped and showsEnded has been emitted.
    bool tick();

signals:
    // Durations or the running series changed.
    void runStateChanged();
    // Nothing watched runs any more, also after a start that started nothing. Emitted after the
    // timer stopped, so that a listener may start the next series.
    void showsEnded();
    void seriesStarted(int index);
    // Series index ended by itself (in a tick) or was stopped; its DurationText is final.
    void seriesEnded(int index, ShowEnd how);

private slots:
    void onWatchTick();

private:
    bool anyWatchedRunning() const;
    bool audioRuns(int index);
    qint64 elapsedSeconds(const SeriesEntry &entry) const;

    AppState &m_app;
    const PlaybackServices &m_services;
    SystemVolume &m_volume;
    QTimer *m_watchTimer;
};

/*
 * Follows the running series from a timer and ends them, on request or once their pictures, sound
 * or process are found to be over. StopSeries ends one at once and PollSeries notices an end in a
 * tick; both set the entry to Idle before they emit seriesEnded. startWatching arms the timer, and
 * a tick that finds nothing running stops it again and emits showsEnded. The state is kept in the
 * project's entries and in the audio state of AppState, not here.
 */
#include "playback/serieswatch.h"

#include "platform/logging.h"
#include "platform/presenterstop.h"
#include "platform/processlauncher.h"
#include "playback/appstate.h"
#include "playback/audioengine.h"
#include "playback/durationtext.h"
#include "playback/filekinds.h"
#include "playback/pictureviewer.h"
#include "playback/playbackservices.h"
#include "playback/seriespaths.h"
#include "playback/systemvolume.h"
#include "project/clock.h"

#include <QTimer>

namespace {

constexpr int kWatchIntervalMs = 100;

// A player that runs with our key bindings tells by its exit status that the presenter
// stopped it; any other end is the show's own.
ShowEnd endOfProcess(const ProcessLauncher::Exit &exit)
{
    // The code counts only for a process that exited: another kind of end with the same number
    // stays ByItself.
    const bool byPresenter = exit.kind == ProcessLauncher::Exit::Kind::Exited &&
                             exit.code == kStoppedByPresenterExitCode;
    return byPresenter ? ShowEnd::Stopped : ShowEnd::ByItself;
}

} // namespace

SeriesWatch::SeriesWatch(AppState &app, const PlaybackServices &services, SystemVolume &volume)
    : m_app(app), m_services(services), m_volume(volume), m_watchTimer(new QTimer(this))
{
    // Named, so that tests find it and call it instead of waiting for it.
    m_watchTimer->setObjectName(QStringLiteral("watchTimer"));
    m_watchTimer->setInterval(kWatchIntervalMs);
    connect(m_watchTimer, &QTimer::timeout, this, &SeriesWatch::onWatchTick);
}

qint64 SeriesWatch::elapsedSeconds(const SeriesEntry &entry) const
{
    // Both times are cut to whole seconds before the subtraction: a start at 100.9 s, asked about
    // at 101.1 s, gives 1.
    return m_services.clock.now().toSecsSinceEpoch() - entry.StartTime;
}

bool SeriesWatch::StopSeries(int index, ShowEnd how)
{
    // False means that nothing was stopped and no signal sent, so stopAll can call this for idle
    // rows as well.
    if (index < 0 || index >= Limits::kSeriesCount)
        return false;
    SeriesEntry &entry = m_app.current.series[size_t(index)];
    switch (entry.state) {
    case SeriesState::Idle:
        return false;
    case SeriesState::Viewer:
    case SeriesState::Audio:
        if (m_services.viewer)
            m_services.viewer->closePictures();
        if (m_services.audio.hasSound() && m_services.audio.isAvailable()) {
            m_services.audio.stop();
            m_app.audio.clear();
        }
        break;
    case SeriesState::Process:
        m_services.processes.terminate(entry.processId);
        break;
    }
    // Taken afresh from the clock, as the text shown last may be a tick old.
    entry.DurationText = DurationText(elapsedSeconds(entry), true);
    qCDebug(lcPlayback) << "series" << index + 1 << "stopped after" << entry.DurationText;
    // Reset before the signals, so that a slot which asks to stop this row again finds it Idle and
    // gets false.
    entry.state = SeriesState::Idle;
    entry.processId = 0;
    emit seriesEnded(index, how);
    // Whoever stopped it (the close text, a capture), the windows show the final duration.
    emit runStateChanged();
    return true;
}

bool SeriesWatch::stopAudioSeries()
{
    const int index = m_app.audio.series;
    // The audio state may name a row that is no longer playing sound, so the row's own state
    // decides too.
    if (index < 0 || index >= Limits::kSeriesCount ||
        m_app.current.series[size_t(index)].state != SeriesState::Audio)
        return false;
    return StopSeries(index, ShowEnd::Stopped);
}

void SeriesWatch::stopAll(ShowEnd how)
{
    // Goes over all rows, not just the shown ones that the ticks look at, so a running row outside
    // the shown range is stopped as well.
    for (int i = 0; i < Limits::kSeriesCount; ++i)
        StopSeries(i, how);
}

bool SeriesWatch::UpdateRunningDurations()
{
    bool changed = false;
    const int watched = m_app.current.shownSeriesCount();
    for (int i = 0; i < watched; ++i) {
        SeriesEntry &entry = m_app.current.series[size_t(i)];
        if (!entry.isRunning())
            continue;
        const QString text = DurationText(elapsedSeconds(entry));
        // Only a changed text counts, so that ticks within the same displayed time do not make the
        // windows redraw.
        if (text != entry.DurationText) {
            entry.DurationText = text;
            changed = true;
        }
    }
    return changed;
}

// The audio series runs on while its sound plays, or while its list has a next file.
bool SeriesWatch::audioRuns(int index)
{
    AudioEngine &audio = m_services.audio;
    if (audio.isAvailable() && audio.hasSound() && !audio.isFinished())
        return true;
    AudioPlayState &state = m_app.audio;
    // The position counts from 0: in a list of three files, positions 0 and 1 lead on to the next
    // file and position 2 ends the series.
    const bool advance = audio.isAvailable() && audio.hasSound() && state.series == index &&
                         state.listLength > 1 && state.listPosition < state.listLength - 1;
    if (!advance)
        return false;
    ++state.listPosition;
    const SeriesEntry &entry = m_app.current.series[size_t(index)];
    const QString next =
        LocalSeriesPath(m_app.current, ElementAt(entry.file, state.listPosition, u';'));
    // The volume chosen at the start of the series is applied again to each further file. These
    // files play without looping, and a failed play is not reported here: the next tick judges by
    // the sound then held.
    if (audio.play(next, false, false) && state.volume < 1.0f)
        audio.setVolume(state.volume);
    return true;
}

bool SeriesWatch::PollSeries()
{
    bool anyRuns = false;
    const int watched = m_app.current.shownSeriesCount();
    for (int i = 0; i < watched; ++i) {
        SeriesEntry &entry = m_app.current.series[size_t(i)];
        bool runs = false;
        ShowEnd how = ShowEnd::ByItself;
        switch (entry.state) {
        case SeriesState::Idle:
            continue;
        case SeriesState::Viewer:
            runs = m_services.viewer && m_services.viewer->isShowing();
            break;
        case SeriesState::Audio:
            runs = audioRuns(i);
            if (!runs)
                m_app.audio.clear();
            break;
        case SeriesState::Process:
            // No exit yet means that the process still runs.
            if (const std::optional<ProcessLauncher::Exit> exit =
                    m_services.processes.exitOf(entry.processId))
                how = endOfProcess(*exit);
            else
                runs = true;
            break;
        }
        if (runs) {
            anyRuns = true;
            continue;
        }
        // Noticed in a tick, also when the presenter stopped the player with its own key: the
        // duration is the one last shown, marked as final.
        entry.DurationText = EndedDurationText(entry.DurationText);
        qCDebug(lcPlayback) << "series" << i + 1
                            << (how == ShowEnd::Stopped ? "stopped in its player after"
                                                        : "ended by itself after")
                            << entry.DurationText;
        entry.state = SeriesState::Idle;
        entry.processId = 0;
        emit seriesEnded(i, how);
    }
    return anyRuns;
}

bool SeriesWatch::anyWatchedRunning() const
{
    const int watched = m_app.current.shownSeriesCount();
    for (int i = 0; i < watched; ++i) {
        if (m_app.current.series[size_t(i)].isRunning())
            return true;
    }
    return false;
}

bool SeriesWatch::AnyRunning()
{
    if (anyWatchedRunning())
        return true;
    // More than a question: when no shown series runs, the volume is set to 0 as well.
    m_volume.set(0);
    return false;
}

void SeriesWatch::startWatching()
{
    // Starting a running timer begins its interval anew. It is armed even when a start left
    // nothing running; the next tick then finds no series, stops the timer and emits showsEnded.
    m_watchTimer->start();
}

void SeriesWatch::seriesRunning(int index)
{
    emit seriesStarted(index);
}

void SeriesWatch::stopWatching()
{
    m_watchTimer->stop();
}

void SeriesWatch::onWatchTick()
{
    tick();
}

bool SeriesWatch::tick()
{
    // Comes before PollSeries, which makes the text shown last the final one, so an ending series
    // keeps the time of this tick.
    if (UpdateRunningDurations())
        emit runStateChanged();
    // Read before PollSeries sets ended rows to Idle; afterwards it could no longer be told that
    // the last series ended in this very tick.
    const bool ranBefore = anyWatchedRunning();
    if (!ranBefore)
        m_volume.set(0);
    if (PollSeries())
        return true;
    if (ranBefore) {
        emit runStateChanged();
        // Unless it was just done above, in this same tick.
        m_volume.set(0);
    }
    // Stopped before the signal: a slot that starts another series arms the timer again, and
    // stopping it afterwards would leave that series unwatched.
    m_watchTimer->stop();
    emit showsEnded();
    return false;
}

#include "playback/seriesplayer.h"

#include "platform/logging.h"
#include "platform/showkeygrab.h"
#include "playback/appstate.h"
#include "playback/audioengine.h"
#include "playback/durationtext.h"
#include "playback/externallauncher.h"
#include "playback/filekinds.h"
#include "playback/gong.h"
#include "playback/pictureviewer.h"
#include "playback/plannedlength.h"
#include "playback/playbackservices.h"
#include "playback/serieshosts.h"
#include "playback/seriespaths.h"
#include "playback/serieswatch.h"
#include "playback/showwindows.h"
#include "playback/soundnotices.h"
#include "playback/systemvolume.h"
#include "playback/waitcursor.h"
#include "project/clock.h"
#include "project/keycommand.h"
#include "project/leadingnumber.h"
#include "project/projectfile.h"
#include "project/seriescommand.h"
#include "project/settingchoices.h"

namespace {

constexpr int kMillisecondsPerSecond = 1000;

bool startsWithLetter(const QString &text, QChar letter)
{
    return !text.isEmpty() && text[0].toLower() == letter;
}

} // namespace

SeriesPlayer::SeriesPlayer(AppState &app, ProjectFileEnvironment &files,
                           const PlaybackServices &services, const SeriesHosts &hosts,
                           SoundNotices &notices, SeriesWatch &watch, SystemVolume &volume,
                           Gong &gong, ExternalLauncher &launcher)
    : m_app(app), m_files(files), m_services(services), m_hosts(hosts), m_notices(notices),
      m_watch(watch), m_volume(volume), m_gong(gong), m_launcher(launcher)
{
}

SeriesState SeriesPlayer::StartSeries(int index)
{
    if (repeatsLastStart(index)) {
        qCDebug(lcPlayback) << "series" << index + 1 << "asked for again at once: ignored";
        return m_app.current.series[size_t(index)].state;
    }
    const WaitCursor waitCursor;
    // The gong key stops the show; a row, even an empty one, is the next one chosen.
    m_watch.stopAll(index < 0 ? ShowEnd::Stopped : ShowEnd::NextRow);
    if (index < 0) {
        m_gong.play(false);
        return SeriesState::Idle;
    }
    if (index >= Limits::kSeriesCount)
        return SeriesState::Idle;
    if (runCommand(index))
        return SeriesState::Idle;
    const SeriesState state = startByKind(index);
    finishStart(index, state);
    return m_app.current.series[size_t(index)].state;
}

// Measured from the last asking, not from the last start: a held key keeps asking. A row that
// was changed in between (in the editor, by a project opened in place) holds another show.
bool SeriesPlayer::repeatsLastStart(int index)
{
    if (index < 0 || index >= Limits::kSeriesCount)
        return false;
    const SeriesEntry &entry = m_app.current.series[size_t(index)];
    const QDateTime now = m_services.clock.now();
    const qint64 sinceLast = m_lastStartedAt.isValid() ? m_lastStartedAt.msecsTo(now) : -1;
    const bool again = index == m_lastStartedRow && entry.file == m_lastStartedFile &&
                       entry.arguments == m_lastStartedArguments && sinceLast >= 0 &&
                       sinceLast < kRepeatedStartMs;
    m_lastStartedRow = index;
    m_lastStartedFile = entry.file;
    m_lastStartedArguments = entry.arguments;
    m_lastStartedAt = now;
    return again;
}

bool SeriesPlayer::runCommand(int index)
{
    const SeriesEntry &entry = m_app.current.series[size_t(index)];
    // Copies, because leaving a level or opening a project can overwrite the entry while the
    // command is still being carried out.
    const QString file = entry.file;
    const QString arguments = entry.arguments;
    PresentationHost *presentation = m_hosts.presentation;
    switch (CommandOf(file)) {
    case SeriesCommand::None:
        return false;
    case SeriesCommand::Back:
        if (presentation)
            presentation->LeaveLevel(LeadingNumber(arguments));
        break;
    case SeriesCommand::Exit:
        // With an empty back stack leaveLevels() answers that the presentation should close, so
        // this ends it from any depth.
        m_app.backStack.clear();
        if (presentation)
            presentation->LeaveLevel(1);
        break;
    case SeriesCommand::Gong:
        m_volume.set(entry.volume);
        m_gong.play(false);
        break;
    case SeriesCommand::Open:
        openFromCommand(arguments);
        break;
    }
    // True even when the command had nothing to do, so its text is not tried as a file by
    // startByKind().
    return true;
}

SeriesState SeriesPlayer::startByKind(int index)
{
    SeriesEntry &entry = m_app.current.series[size_t(index)];
    if (entry.file.isEmpty())
        return SeriesState::Idle;
    const VorlentDataset &project = m_app.current;
    const QString path = firstLocalPath(entry);

    qCDebug(lcPlayback) << "series" << index + 1 << "names" << entry.file << "found as" << path;
    if (goesToViewer(path))
        return showPictures(index, path);
    // The device is opened only for a sound to play: a film or a slide show never waits for it.
    if (project.InterneAudio && IsAudioFile(path) && FileExists(path)) {
        if (m_services.audio.isAvailable())
            return playAudio(index, path);
        m_notices.musicThroughDesktop();
    }
    if (project.InterneVRL && IsProjectFile(path)) {
        openProject(index, path, entry.arguments);
        return SeriesState::Idle;
    }
    m_volume.set(entry.volume);
    const bool fullScreen = project.VoorstellingenSchermvullend != 0;
    ProcessLauncher::Presentation presentation;
    if (fullScreen)
        presentation = m_services.showWindows
                           ? m_services.showWindows->fullScreenOn(project.MonitorID)
                           : ProcessLauncher::Presentation{true, {}, {}};
    const qint64 pid = m_launcher.launch(path, entry.arguments, presentation);
    if (pid <= 1)
        return SeriesState::Idle;
    if (fullScreen && m_services.showWindows)
        m_services.showWindows->placeOnPresentationMonitor(pid, project.MonitorID);
    // In front of the audience the remote's stop and black keys must reach us whatever the
    // show does with them.
    const PresentationHost *screen = m_hosts.presentation;
    if (m_services.showKeys && screen && screen->isScreenShown())
        m_services.showKeys->watchShow(pid,
                                       KeysTakenFromShows(project.PresenterEigenToetsen,
                                                          project.SerieRemoteToestaan != 0),
                                       KeysTakenFromStoppedShows());
    entry.processId = pid;
    entry.state = SeriesState::Process;
    return entry.state;
}

// Has the viewer prepare the first picture of a row before it is started. It uses the same path
// and the same goesToViewer() test as startByKind(), so both agree on what is a picture row; for
// any other row, or an index out of range, the earlier preparation is dropped.
void SeriesPlayer::PrepareSeries(int index)
{
    PictureViewer *viewer = m_services.viewer;
    if (!viewer)
        return;
    const VorlentDataset &project = m_app.current;
    if (index < 0 || index >= project.shownSeriesCount()) {
        viewer->forgetPreparedPicture();
        return;
    }
    const SeriesEntry &entry = project.series[size_t(index)];
    const QString path = firstLocalPath(entry);
    if (goesToViewer(path))
        viewer->prepareFirstPicture(path, entry.arguments);
    else
        viewer->forgetPreparedPicture();
}

QString SeriesPlayer::firstLocalPath(const SeriesEntry &entry) const
{
    return LocalSeriesPath(m_app.current, ElementAt(entry.file, 0, u';'));
}

// Pictures go to the viewer by the first file of the series; an empty one is no picture.
bool SeriesPlayer::goesToViewer(const QString &firstPath) const
{
    return m_app.current.InternAfbeeldingen && IsPictureFile(firstPath);
}

void SeriesPlayer::ForgetPreparedSeries()
{
    if (PictureViewer *viewer = m_services.viewer)
        viewer->forgetPreparedPicture();
}

SeriesState SeriesPlayer::showPictures(int index, const QString &path)
{
    SeriesEntry &entry = m_app.current.series[size_t(index)];
    PictureViewer *viewer = m_services.viewer;
    // Without a viewer the row stays Idle; it is not passed on to the launcher.
    if (!viewer)
        return SeriesState::Idle;
    // A single picture uses the path already resolved by the caller. A list is resolved element by
    // element, up to kMaxListFiles.
    if (CountElements(entry.file, u';') == 1) {
        viewer->showPicture(path, entry.arguments);
    } else {
        const LocalSeriesPaths local(m_app.current);
        QStringList paths;
        for (const QString &stored : SplitList(entry.file, u';', Limits::kMaxListFiles))
            paths.append(local(stored));
        viewer->showPictureList(paths, entry.arguments);
    }
    entry.state = SeriesState::Viewer;
    return entry.state;
}

SeriesState SeriesPlayer::playAudio(int index, const QString &path)
{
    AudioEngine &audio = m_services.audio;
    SeriesEntry &entry = m_app.current.series[size_t(index)];
    const VorlentDataset &project = m_app.current;
    if (audio.hasSound() && !audio.isFinished())
        audio.stop();
    m_app.audio.clear();
    const bool looped = LoopsAudio(entry.arguments);
    // Loaded paused, so that the volume below is set before anything is heard;
    // SdlMusicEngine::play() itself puts the volume at full.
    if (!audio.play(path, looped, true))
        return SeriesState::Idle;
    // Just the first file is started here; the number of files in the row is kept with the audio
    // state.
    m_app.audio.listLength = CountElements(entry.file, u';');
    m_app.audio.series = index;
    if (project.AdvancedOptions && project.VolumeVeranderenPerSerie) {
        // The engine takes a fraction: 50 percent becomes 0.5.
        const int percent = VolumePercent(entry.volume, project.VolumeStandaardWaarde);
        m_app.audio.volume = float(percent) / 100.0f;
        audio.setVolume(m_app.audio.volume);
    }
    audio.setPaused(false);
    entry.state = SeriesState::Audio;
    return entry.state;
}

void SeriesPlayer::openProject(int index, const QString &path, const QString &arguments)
{
    if (!FileExists(path))
        return;
    m_app.rememberCurrentInHistory();
    // The arguments still refer to the row inside m_app.current, so they are read before the load
    // replaces it. A leading r, in either case, replaces the project without adding a level to go
    // back to; otherwise the row's index is kept for the return.
    if (startsWithLetter(arguments, u'r')) {
        if (loadInPlace(path, false))
            projectReplaced(-1);
    } else {
        OpenNested(path, index);
    }
}

void SeriesPlayer::openFromCommand(const QString &arguments)
{
    // Needs the advanced options and a path; otherwise the command does nothing. The back stack is
    // left as it is, so GoBack() still leads to the level below.
    if (!m_app.current.AdvancedOptions || arguments.isEmpty())
        return;
    const QString path = LocalSeriesPath(m_app.current, arguments);
    // Only a project: whatever is opened here is where the editor saves to.
    if (!FileExists(path) || !IsProjectFile(path))
        return;
    m_app.rememberCurrentInHistory();
    if (loadInPlace(path, false))
        projectReplaced(-1);
}

void SeriesPlayer::finishStart(int index, SeriesState state)
{
    VorlentDataset &project = m_app.current;
    SeriesEntry &entry = project.series[size_t(index)];
    if (state != SeriesState::Idle) {
        project.LastStarted = index;
        entry.StartTime = m_services.clock.now().toSecsSinceEpoch();
        entry.DurationText = DurationText(0);
    }
    m_watch.startWatching();
    if (state != SeriesState::Idle)
        m_watch.seriesRunning(index);
    if (EditorHost *editor = m_hosts.editor)
        editor->selectStartedSeries(index);
    // A presentation the user has hidden (to work in the preview, say) takes no part in the
    // show: no capture of the screen, no hiding it once more.
    PresentationHost *presentation = m_hosts.presentation;
    if (!presentation || !presentation->isScreenShown())
        return;
    if (project.CaptureMode) {
        // A hand-edited delay is held in the range the options take.
        const SettingRange delays = RangeOf(&ProjectSettings::CaptureDelay);
        const int interval = IsChoice(project.CaptureSoort, CaptureKind::OneImage)
                                 ? qBound(delays.minimum, project.CaptureDelay, delays.maximum)
                                 : 1;
        project.CaptureInterval = interval;
        project.CaptureElapsed = interval;
        project.CaptureFile = entry.file;
        project.CaptureRow = index;
        presentation->startCaptureTimer(interval * kMillisecondsPerSecond);
    }
    // Only another program's window needs the menu out of its way; music and pictures are
    // ours, and the menu's keys go on working under them.
    if (project.PresentatieschermVerbergen && state == SeriesState::Process)
        presentation->startHideTimer();
}

void SeriesPlayer::OpenNested(const QString &path, int openedFrom)
{
    // Pushed before loading, because a successful load overwrites ProjectPath; a failed one takes
    // the level off again.
    m_app.backStack.prepend({m_app.current.ProjectPath, openedFrom});
    if (loadInPlace(path, false))
        projectReplaced(-1);
    else
        m_app.backStack.removeFirst(); // still in the project we were in
}

void SeriesPlayer::GoBack()
{
    if (m_app.backStack.isEmpty())
        return;
    // A level whose project can no longer be read is dropped; we stay where we are.
    const NestedLevel level = m_app.backStack.takeFirst();
    // The row that opened the nested project becomes LastStarted again: after a return to row
    // index 4 the search for the next row begins at 5.
    if (loadInPlace(level.path, true))
        projectReplaced(level.openedFrom);
}

bool SeriesPlayer::isNested() const
{
    return !m_app.backStack.isEmpty();
}

// Returns true when the caller should close the presentation: for a negative count, or when there
// is no level to leave. Zero counts as one. With two levels on the stack a count of 3 goes back
// twice and returns false.
bool SeriesPlayer::leaveLevels(int count)
{
    if (count == 0)
        count = 1;
    if (count < 0 || m_app.backStack.isEmpty())
        return true;
    // GoBack() takes a level off the stack even when its project cannot be loaded, so the loop
    // ends in any case.
    for (int level = 0; level < count && !m_app.backStack.isEmpty(); ++level)
        GoBack();
    return false;
}

// Finds the row after LastStarted that has a file and is not a command starting with @. With
// RowModeSkip other rows are passed over; without it the first of them gives a beep and -1.
// Running past the last row gives -1 without a beep.
int SeriesPlayer::NextPlayable()
{
    const VorlentDataset &project = m_app.current;
    for (int i = project.LastStarted + 1; i < Limits::kSeriesCount; ++i) {
        const QString &file = project.series[size_t(i)].file;
        if (!file.isEmpty() && !file.startsWith(u'@'))
            return i;
        if (!project.RowModeSkip) {
            m_gong.beep();
            return -1;
        }
    }
    return -1;
}

bool SeriesPlayer::loadInPlace(const QString &path, bool topLevel)
{
    // A question box in front of the audience would hold the evening until someone at the
    // laptop answers it; the check and the editor tell of old margins before the evening.
    ProjectFileEnvironment files = m_files;
    const PresentationHost *presentation = m_hosts.presentation;
    if (presentation && presentation->isScreenShown())
        files.tellPixelMargins = false;
    return LoadProject(path, m_app.current, m_app.saved, topLevel, files);
}

void SeriesPlayer::projectReplaced(int selectedRow)
{
    // A row of the project now in hand is another row, whatever its number.
    m_lastStartedRow = -1;
    m_app.current.LastStarted = selectedRow;
    ForgetPreparedSeries();
    if (EditorHost *editor = m_hosts.editor)
        editor->reloadFromProject();
    PresentationHost *presentation = m_hosts.presentation;
    if (presentation && presentation->isScreenShown())
        presentation->repaintScreen();
}

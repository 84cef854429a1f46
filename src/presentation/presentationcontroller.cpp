#include "presentation/presentationcontroller.h"

#include "platform/logging.h"
#include "platform/showkeygrab.h"
#include "playback/playback.h"
#include "playback/screenblanker.h"
#include "playback/showwindows.h"
#include "presentation/informationtext.h"
#include "presentation/namedtimer.h"
#include "presentation/presentationmodes.h"
#include "presentation/presentationview.h"
#include "presentation/screenlayout.h"
#include "presentation/selectionmove.h"
#include "project/keycommand.h"
#include "project/messagesink.h"
#include "project/settingchoices.h"
#include "project/vorlentdataset.h"

#include <QScopedValueRollback>
#include <QTimer>

#include <limits>
#include <utility>

namespace {

constexpr int kHideIntervalMs = 50;
constexpr int kMillisecondsPerSecond = 1000;
// Long enough that walking past a row prepares nothing, short beside a presenter's pause.
constexpr int kRestBeforePreparingMs = 300;

} // namespace

PresentationController::PresentationController(VorlentDataset &project, Playback &playback,
                                               PresentationView &view, MessageSink &messages,
                                               QObject *parent)
    : QObject(parent), m_project(project), m_playback(playback), m_view(view), m_messages(messages),
      m_pointer(view, this), m_hideTimer(NamedTimer(this, "hideTimer", kHideIntervalMs)),
      m_captureTimer(NamedTimer(this, "captureTimer", 0)),
      m_restTimer(NamedTimer(this, "restTimer", kRestBeforePreparingMs))
{
    m_restTimer->setSingleShot(true);
    connect(m_restTimer, &QTimer::timeout, this, &PresentationController::onRestTick);
    connect(&m_playback.watch, &SeriesWatch::showsEnded, this,
            &PresentationController::onShowsEnded);
    connect(m_hideTimer, &QTimer::timeout, this, &PresentationController::onHideTick);
    connect(m_captureTimer, &QTimer::timeout, this, &PresentationController::onCaptureTick);
    if (ShowKeyGrab *showKeys = m_playback.services.showKeys)
        connect(showKeys, &ShowKeyGrab::keyPressed, this, &PresentationController::onShowKey);
}

void PresentationController::handleKey(int virtualKey, int keyFlags, bool shift, bool ctrl)
{
    execute(PresentationActionForKey(virtualKey, keyFlags, shift, ctrl,
                                     PresentationKeySettings::from(m_project)));
}

void PresentationController::execute(const PresentationAction &action)
{
    switch (action.command) {
    case PresentationCommand::None:
        break;
    case PresentationCommand::OpenEditor: {
        // The editor needs the pointer; afterwards it hides again once the mouse rests.
        m_pointer.reveal();
        // Whoever works in the editor looks at it: its messages are boxes over it.
        const QScopedValueRollback editing(m_editorOpen, true);
        m_view.openNestedEditor();
        m_view.repaintNow();
        m_pointer.reveal();
        m_pointer.forgetPosition();
        break;
    }
    case PresentationCommand::SwitchCaptureMode:
        SwitchCaptureMode(m_project);
        m_view.repaintNow();
        break;
    case PresentationCommand::SwitchRowMode:
    case PresentationCommand::SwitchRowModeSkipping:
        SwitchRowMode(m_project, action.command == PresentationCommand::SwitchRowModeSkipping);
        m_view.repaintNow();
        break;
    case PresentationCommand::StartRow:
        StartRow(action.row);
        break;
    case PresentationCommand::StartSelected:
        m_project.SelectionVisible = 1;
        StartRow(m_project.LastStarted);
        break;
    case PresentationCommand::Gong:
    case PresentationCommand::GongBuiltIn:
        m_playback.gong.play(action.command == PresentationCommand::GongBuiltIn);
        break;
    case PresentationCommand::PauseAudio:
        m_playback.gong.beep();
        m_playback.audioControls.togglePause();
        break;
    case PresentationCommand::LoopAudio:
        m_playback.audioControls.toggleLoop();
        break;
    case PresentationCommand::StopAudio:
        m_playback.audioControls.stop();
        break;
    case PresentationCommand::LevelBack:
        // At the top a remote's blank button would end the evening in front of the audience
        // at one press; X and the close text still end it.
        if (m_playback.player.isNested())
            LeaveLevel(1);
        break;
    case PresentationCommand::Close:
        LeaveLevel(-1);
        break;
    case PresentationCommand::SelectNext:
    case PresentationCommand::SelectPrevious:
        m_project.SelectionVisible = 1;
        MoveSelection(action.command == PresentationCommand::SelectPrevious);
        m_view.repaintNow();
        break;
    case PresentationCommand::BlackScreen:
        if (ScreenBlanker *blanker = m_playback.services.blanker)
            blanker->toggleBlack(m_project.MonitorID);
        break;
    }
}

SeriesState PresentationController::StartRow(int index)
{
    // A row that is not on the screen would play unseen and unwatched; row mode would run
    // through all such rows at once.
    if (index < 0 || index >= m_project.shownSeriesCount())
        return SeriesState::Idle;
    const SeriesState state = m_playback.player.StartSeries(index);
    if (state != SeriesState::Idle)
        m_startedRow = index;
    return state;
}

void PresentationController::MoveSelection(bool up)
{
    m_project.LastStarted = SelectionAfterMove(m_project, up);
    qCDebug(lcPresentation) << "selection on series" << m_project.LastStarted + 1;
    m_view.reportSelection(m_project.LastStarted);
    m_playback.player.ForgetPreparedSeries();
    m_restTimer->start();
}

void PresentationController::onRestTick()
{
    if (m_project.SelectionVisible != 0)
        m_playback.player.PrepareSeries(m_project.LastStarted);
}

// Capture and row mode belong to the level and the screen they were switched on for.
void PresentationController::endModes()
{
    m_captureTimer->stop();
    m_project.CaptureMode = 0;
    m_project.RowMode = 0;
    m_project.RowModeSkip = 0;
}

// The keys B and X and the commands "@back" and "@exit" leave levels with any show still
// running: a show started from a nested project may go on over the outer menu.
void PresentationController::LeaveLevel(int count)
{
    m_pointer.reveal();
    m_pointer.forgetPosition();
    endModes();
    m_view.stopClock();
    m_playback.watch.stopWatching();
    leaveLevelsOrClose(count);
}

// The close text at the bottom right is the presenter's "stop": every show ends before the
// presentation goes back one level or closes.
bool PresentationController::closeTextClicked()
{
    m_pointer.reveal();
    m_playback.watch.stopAll(ShowEnd::Closed);
    endModes();
    return leaveLevelsOrClose(1);
}

bool PresentationController::leaveLevelsOrClose(int count)
{
    if (m_playback.player.leaveLevels(count)) {
        m_view.closePresentation();
        return true;
    }
    m_view.repaintNow();
    return false;
}

bool PresentationController::HandleClick(int x, int y)
{
    const ScreenHit hit = HitTest(m_view.screenLayout(), m_project.shownSeriesCount(), x, y);
    switch (hit.target) {
    case ScreenHit::Target::Nothing:
        return false;
    case ScreenHit::Target::Row:
        m_pointer.reveal();
        StartRow(hit.row);
        return true;
    case ScreenHit::Target::Close:
        return closeTextClicked();
    case ScreenHit::Target::Information:
        m_pointer.reveal();
        showInformation();
        return true;
    case ScreenHit::Target::Gong:
        m_playback.gong.play(false);
        return true;
    }
    return false;
}

void PresentationController::showInformation()
{
    m_messages.showMessage(MessageSink::Kind::Information, InformationText(m_driveSource));
}

void PresentationController::leftButtonPressed(int x, int y)
{
    if (IsChoice(m_project.Muis, MouseStart::SingleClick))
        HandleClick(x, y);
}

void PresentationController::leftButtonDoubleClicked(int x, int y)
{
    if (IsChoice(m_project.Muis, MouseStart::DoubleClick))
        HandleClick(x, y);
}

// The hand shows only over what a click starts: an empty row starts nothing.
bool PresentationController::overClickArea(int x, int y) const
{
    const ScreenHit hit = HitTest(m_view.screenLayout(), m_project.shownSeriesCount(), x, y);
    if (hit.target == ScreenHit::Target::Row)
        return !m_project.series[size_t(hit.row)].file.isEmpty();
    return hit.target != ScreenHit::Target::Nothing;
}

void PresentationController::mouseMoved(int x, int y)
{
    m_pointer.moved(QPoint(x, y), overClickArea(x, y));
}

bool PresentationController::closeRequested()
{
    if (RemoteType(m_project.SerieRemoteType) != RemoteType::MaxxterAction)
        return false;
    m_pointer.reveal();
    endModes();
    m_view.closePresentation();
    return true;
}

void PresentationController::startHideTimer()
{
    m_hideTimer->start();
}

void PresentationController::startCaptureTimer(int intervalMs)
{
    m_captureTimer->start(intervalMs);
}

bool PresentationController::isScreenShown() const
{
    return m_view.isShown();
}

bool PresentationController::holdsTheAudience() const
{
    return (m_view.isShown() || m_hiddenForShow) && !m_editorOpen;
}

void PresentationController::showPresenterNote(const QString &text)
{
    m_view.showNote(text);
}

void PresentationController::repaintScreen()
{
    m_view.repaintNow();
}

void PresentationController::showAgain()
{
    if (!m_view.isShown())
        m_view.showWindow();
}

bool PresentationController::placeShowsAgain()
{
    ShowWindows *windows = m_playback.services.showWindows;
    if (!windows || m_project.VoorstellingenSchermvullend == 0)
        return false;
    bool placed = false;
    for (const SeriesEntry &entry : m_project.series) {
        if (entry.state != SeriesState::Process || entry.processId <= 0)
            continue;
        windows->placeOnPresentationMonitor(entry.processId, m_project.MonitorID);
        placed = true;
    }
    return placed;
}

void PresentationController::captureWritten()
{
    if (m_project.CaptureFailed == 0)
        return;
    m_project.CaptureFailed = 0;
    if (m_view.isShown())
        m_view.repaintNow();
}

void PresentationController::captureFailed(const QString &why)
{
    qCInfo(lcPresentation).noquote() << why;
    m_project.CaptureFailed = 1;
    // A series of captures that fail one after the other is told once, with the first reason.
    if (m_captureFailure.isEmpty())
        m_captureFailure = why;
    // The answer may come after the show: a single capture can end it, and a portal takes
    // its time.
    if (!m_playback.watch.AnyRunning())
        tellCaptureFailure();
    if (m_view.isShown())
        m_view.repaintNow();
}

void PresentationController::tellCaptureFailure()
{
    if (m_captureFailure.isEmpty())
        return;
    const QString why = std::exchange(m_captureFailure, QString());
    m_playback.services.messages.showMessage(MessageSink::Kind::Warning, why);
}

void PresentationController::onShowsEnded()
{
    // Only the presentation registered for the evening follows its shows.
    if (m_playback.hosts.presentation != this)
        return;
    if (ShowKeyGrab *showKeys = m_playback.services.showKeys)
        showKeys->stopWatching();
    // Only a window hidden for the show comes back; one the user hid stays away, so it never
    // covers the preview the user works in.
    if (m_hiddenForShow)
        showAgain();
    tellCaptureFailure();
    if (!m_view.isShown())
        return;

    m_hideTimer->stop();
    m_playback.volume.set(0);
    m_hiddenForShow = false;
    // The show hid the pointer over its own window (the viewer, a player); the menu shows it
    // until the mouse has rested again.
    m_pointer.reveal();
    m_pointer.forgetPosition();
    m_view.showWindow();
    m_view.repaintNow();

    if (m_project.RowMode && m_view.isShown()) {
        const int next = m_playback.player.NextPlayable();
        if (next != -1)
            StartRow(next);
    } else if (m_project.SerieRemoteAutoNext != 0 && m_project.SelectionVisible != 0) {
        MoveSelection(false);
        m_view.repaintNow();
    }
}

void PresentationController::takeCoverKey(int virtualKey)
{
    if (KeysTakenFromShows(m_project.PresenterEigenToetsen, m_project.SerieRemoteToestaan != 0)
            .contains(virtualKey))
        onShowKey(virtualKey);
}

// A key taken from a show of another program: the black screen's keys turn the projector
// black over it, the stop keys end it, and the menu comes back as after any show.
void PresentationController::onShowKey(int virtualKey)
{
    if (m_playback.hosts.presentation != this)
        return;
    const int key = ResolveOwnKey(m_project.PresenterEigenToetsen, virtualKey);
    if (key == VirtualKey::Period || key == VirtualKey::NumpadDecimal) {
        execute({PresentationCommand::BlackScreen});
        return;
    }
    qCDebug(lcPresentation) << "the presenter ends the show with key" << virtualKey;
    m_playback.watch.stopAll(ShowEnd::Stopped);
}

void PresentationController::onHideTick()
{
    m_hideTimer->stop();
    // A show that ended at once leaves the window up; the volume returns to the base level.
    if (!m_playback.watch.AnyRunning())
        return;
    if (m_project.PresentatieschermVerbergen != 0 && m_view.isShown()) {
        m_view.hideWindow();
        m_hiddenForShow = true;
    }
}

void PresentationController::onCaptureTick()
{
    if (!m_project.CaptureMode)
        return;
    m_view.captureScreen();
    if (IsChoice(m_project.CaptureSoort, CaptureKind::OneImage)) {
        m_captureTimer->stop();
        if (m_project.StopNaCapture != 0)
            m_playback.watch.StopSeries(m_startedRow);
        return;
    }
    // A show that runs for weeks must not overflow the schedule.
    constexpr int kLongestInterval = std::numeric_limits<int>::max() / kMillisecondsPerSecond;
    m_project.CaptureInterval =
        int(qMin(qint64(m_project.CaptureInterval) * 2, qint64(kLongestInterval)));
    m_project.CaptureElapsed =
        int(qMin(qint64(m_project.CaptureElapsed) + m_project.CaptureInterval,
                 qint64(std::numeric_limits<int>::max())));
    m_captureTimer->start(int(m_project.CaptureInterval * kMillisecondsPerSecond));
}

#include "presentation/presentationcontroller.h"

#include "playback/playback.h"
#include "playback/soundeffects.h"
#include "playback/version.h"
#include "presentation/presentationview.h"
#include "presentation/selectionmove.h"
#include "project/messagesink.h"
#include "project/texts.h"
#include "project/vorlentdataset.h"

#include <QCoreApplication>
#include <QTimer>

#include <limits>

namespace {

constexpr int kWatchIntervalMs = 100;
constexpr int kHideIntervalMs = 50;
constexpr int kMillisecondsPerSecond = 1000;
constexpr int kAboutTextId = 146;

QTimer *namedTimer(QObject *parent, const char *name, int intervalMs)
{
    auto *timer = new QTimer(parent);
    timer->setObjectName(QLatin1String(name));
    timer->setInterval(intervalMs);
    return timer;
}

} // namespace

PresentationController::PresentationController(VorlentDataset &project, Playback &playback,
                                               PresentationView &view, MessageSink &messages,
                                               QObject *parent)
    : QObject(parent), m_project(project), m_playback(playback), m_view(view), m_messages(messages),
      m_pointer(view, this), m_watchTimer(namedTimer(this, "watchTimer", kWatchIntervalMs)),
      m_hideTimer(namedTimer(this, "hideTimer", kHideIntervalMs)),
      m_captureTimer(namedTimer(this, "captureTimer", 0))
{
    connect(m_watchTimer, &QTimer::timeout, this, &PresentationController::onWatchTick);
    connect(m_hideTimer, &QTimer::timeout, this, &PresentationController::onHideTick);
    connect(m_captureTimer, &QTimer::timeout, this, &PresentationController::onCaptureTick);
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
    case PresentationCommand::OpenEditor:
        // The editor needs the pointer; afterwards it hides again once the mouse rests.
        m_pointer.reveal();
        m_view.openNestedEditor();
        m_view.repaintNow();
        m_pointer.reveal();
        m_pointer.forgetPosition();
        break;
    case PresentationCommand::SwitchCaptureMode:
        m_project.CaptureMode = m_project.CaptureMode ? 0 : 1;
        m_view.repaintNow();
        break;
    case PresentationCommand::SwitchRowMode:
    case PresentationCommand::SwitchRowModeSkipping:
        if (m_project.RowMode) {
            m_project.RowMode = 0;
            m_project.RowModeSkip = 0;
        } else {
            m_project.RowMode = 1;
            m_project.RowModeSkip = action.command == PresentationCommand::SwitchRowModeSkipping;
        }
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
        m_playback.services.sounds.beep();
        m_playback.audioControls.togglePause();
        break;
    case PresentationCommand::LoopAudio:
        m_playback.audioControls.toggleLoop();
        break;
    case PresentationCommand::StopAudio:
        m_playback.audioControls.stop();
        break;
    case PresentationCommand::LevelBack:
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
    m_view.reportSelection(m_project.LastStarted);
}

// Capture and row mode belong to the level and the screen they were switched on for.
void PresentationController::endModes()
{
    m_captureTimer->stop();
    m_project.CaptureMode = 0;
    m_project.RowMode = 0;
    m_project.RowModeSkip = 0;
}

void PresentationController::LeaveLevel(int count)
{
    m_pointer.reveal();
    m_pointer.forgetPosition();
    endModes();
    m_view.stopClock();
    m_watchTimer->stop();
    if (m_playback.player.LeaveLevels(count))
        m_view.closePresentation();
    else
        m_view.repaintNow();
}

bool PresentationController::HandleClick(int x, int y)
{
    const int rows = m_project.shownSeriesCount();
    for (int row = 0; row < rows; ++row) {
        if (m_project.RowAreas[size_t(row)].contains(x, y)) {
            m_pointer.reveal();
            StartRow(row);
            return true;
        }
    }
    if (m_project.CloseArea.contains(x, y)) {
        m_pointer.reveal();
        m_playback.watch.StopAll();
        endModes();
        if (m_playback.player.LeaveLevels(1)) {
            m_view.closePresentation();
            return true;
        }
        m_view.repaintNow();
        return false;
    }
    if (m_project.InfoArea.contains(x, y)) {
        m_pointer.reveal();
        showInformation();
        return true;
    }
    if (m_project.GongArea.contains(x, y)) {
        m_playback.gong.play(false);
        return true;
    }
    return false;
}

void PresentationController::showInformation()
{
    const QString paragraph = QStringLiteral("\n\n");
    m_messages.showMessage(MessageSink::Kind::Information,
                           Texts::text(kAboutTextId) + paragraph + VersionDisplayText() +
                               paragraph + QCoreApplication::applicationFilePath() + paragraph +
                               m_driveSource);
}

void PresentationController::leftButtonPressed(int x, int y)
{
    if (m_project.Muis == 0)
        HandleClick(x, y);
}

void PresentationController::leftButtonDoubleClicked(int x, int y)
{
    if (m_project.Muis == 1)
        HandleClick(x, y);
}

bool PresentationController::overClickArea(int x, int y) const
{
    const int rows = m_project.shownSeriesCount();
    for (int row = 0; row < rows; ++row) {
        if (!m_project.series[size_t(row)].file.isEmpty() &&
            m_project.RowAreas[size_t(row)].contains(x, y))
            return true;
    }
    return m_project.CloseArea.contains(x, y) || m_project.InfoArea.contains(x, y) ||
           m_project.GongArea.contains(x, y);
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

void PresentationController::startWatchTimer()
{
    m_watchTimer->start();
}

void PresentationController::startHideTimer()
{
    m_hideTimer->start();
}

void PresentationController::startCaptureTimer(int intervalMs)
{
    m_captureTimer->start(intervalMs);
}

void PresentationController::onWatchTick()
{
    // Without an editor nobody else notices that a series has ended.
    if (!m_project.MainDialog && !m_playback.watch.tick())
        m_watchTimer->stop();
    if (!m_view.isShown() || m_playback.watch.AnyRunning())
        return;

    m_watchTimer->stop();
    m_hideTimer->stop();
    m_playback.volume.set(0);
    m_hiddenForShow = false;
    m_view.showWindow();
    m_view.repaintNow();

    if (m_project.RowMode && m_view.isShown()) {
        const int next = m_playback.player.NextPlayable();
        if (next != -1)
            StartRow(next);
    } else if (m_project.SerieRemoteAutoNext == 1 && m_project.SelectionVisible == 1) {
        MoveSelection(false);
        m_view.repaintNow();
    }
}

void PresentationController::onHideTick()
{
    m_hideTimer->stop();
    const int rows = m_project.shownSeriesCount();
    bool anyRuns = false;
    for (int row = 0; row < rows && !anyRuns; ++row)
        anyRuns = m_project.series[size_t(row)].isRunning();
    if (!anyRuns) {
        m_playback.volume.set(0);
        return;
    }
    if (m_project.PresentatieschermVerbergen == 1 && m_view.isShown()) {
        m_view.hideWindow();
        m_hiddenForShow = true;
    }
}

void PresentationController::onCaptureTick()
{
    if (!m_project.CaptureMode)
        return;
    m_view.captureScreen();
    if (m_project.CaptureSoort == 0) {
        m_captureTimer->stop();
        if (m_project.StopNaCapture == 1)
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

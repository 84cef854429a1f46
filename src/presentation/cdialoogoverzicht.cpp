#include "presentation/cdialoogoverzicht.h"

#include "media/cmonitors.h"
#include "platform/logging.h"
#include "platform/virtualkeymapping.h"
#include "playback/playback.h"
#include "presentation/informationtext.h"
#include "presentation/namedtimer.h"
#include "presentation/previewgeometry.h"
#include "presentation/presentationmodes.h"
#include "presentation/screensurface.h"
#include "presentation/selectionmove.h"
#include "presentation/tokenclock.h"
#include "presentation/tokenexpander.h"
#include "project/clock.h"
#include "project/settingchoices.h"
#include "project/vorlentdataset.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace {

constexpr int kAutoNextDelayMs = 500;

} // namespace

// A tool window of the editor that opens it: the window manager keeps it above the editor,
// which the user works in beside it.
CDialoogOverzicht::CDialoogOverzicht(VorlentDataset &project, Playback &playback,
                                     const QByteArray &storedPlacement, MessageSink *messages,
                                     QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), m_project(project),
      m_playback(playback), m_clock(playback.services.clock),
      m_renderer(m_clock, ExecutableBaseName()), m_messageBoxes(this),
      m_messages(messages ? *messages : m_messageBoxes), m_tokenClock(new TokenClock(m_clock, [this] { return isVisible(); }, this)),
      m_autoNextTimer(NamedTimer(this, "autoNextTimer", kAutoNextDelayMs)),
      m_placement(storedPlacement)
{
    setWindowTitle(QStringLiteral("Vorlent"));
    // Every pixel is painted from the frame: no background erase, so nothing flickers.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    m_renderer.setRules(ScreenRules::preview());
    connect(m_tokenClock, &TokenClock::secondTurned, this, qOverload<>(&QWidget::update));
    connect(m_autoNextTimer, &QTimer::timeout, this, &CDialoogOverzicht::onAutoNextTick);
}

void CDialoogOverzicht::open()
{
    show();
    update();
}

QByteArray CDialoogOverzicht::placementToStore() const
{
    return isVisible() ? saveGeometry() : QByteArray();
}

void CDialoogOverzicht::forgetBackground()
{
    m_renderer.forgetBackground();
    if (isVisible())
        update();
}

void CDialoogOverzicht::setVisible(bool visible)
{
    if (visible && !isVisible())
        placeWindow();
    else if (!visible && isVisible())
        m_placement = saveGeometry();
    QWidget::setVisible(visible);
    if (!visible)
        m_tokenClock->stop();
}

// Where the user left it, or else the default place; a stored place that Qt cannot use
// (another Qt, a broken value) counts as none.
void CDialoogOverzicht::placeWindow()
{
    if (!m_placement.isEmpty() && restoreGeometry(m_placement))
        return;
    const CMonitor primary = CMonitors().MonitorForId(-1);
    if (primary.screen())
        setScreen(primary.screen());
    const QRect rect =
        PreviewWindowRect(primary.MonitorRect().toQRect(), m_project.NoemerPreviewVenster);
    setGeometry(rect);
    qCDebug(lcPresentation) << "preview at" << rect;
}

bool CDialoogOverzicht::clockRunning() const
{
    return m_tokenClock->isRunning();
}

void CDialoogOverzicht::paintEvent(QPaintEvent *)
{
    m_layout = PaintScreenFrame(*this, m_renderer, m_project);
    m_tokenClock->keepFor(m_renderer);
}

void CDialoogOverzicht::keyPressEvent(QKeyEvent *event)
{
    // Keys with Alt belong to the desktop, as system keys.
    if (event->modifiers().testFlag(Qt::AltModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    const WindowsKeyPress key = TranslateToWindowsKey(NativeKeyPress::fromEvent(*event));
    execute(PreviewActionForKey(key.virtualKey, key.flags,
                                event->modifiers().testFlag(Qt::ShiftModifier),
                                PresentationKeySettings::from(m_project)));
}

void CDialoogOverzicht::keyReleaseEvent(QKeyEvent *) {}

void CDialoogOverzicht::execute(const PresentationAction &action)
{
    using Command = PresentationCommand;
    switch (action.command) {
    case Command::StartRow:
        startRow(action.row);
        break;
    case Command::StartSelected:
        startRow(m_project.LastStarted);
        if (m_project.SerieRemoteAutoNext != 0)
            m_autoNextTimer->start();
        break;
    case Command::Gong:
        m_playback.gong.play(false);
        break;
    case Command::SwitchCaptureMode:
        SwitchCaptureMode(m_project);
        update();
        break;
    case Command::SwitchRowMode:
    case Command::SwitchRowModeSkipping:
        SwitchRowMode(m_project, action.command == Command::SwitchRowModeSkipping);
        update();
        break;
    case Command::SelectNext:
    case Command::SelectPrevious:
        // Here a row is worth selecting when it has a title: the preview shows what the
        // audience would see, also of rows not yet filled in.
        m_project.SelectionVisible = 1;
        m_project.LastStarted = SelectionAfterMove(
            m_project, action.command == Command::SelectPrevious, SelectableRow::WithTitle);
        update();
        break;
    case Command::Close:
        emit previewClosed();
        break;
    case Command::None:
    case Command::OpenEditor:
    case Command::GongBuiltIn:
    case Command::PauseAudio:
    case Command::LoopAudio:
    case Command::StopAudio:
    case Command::LevelBack:
    case Command::BlackScreen:
        // The preview sits beside the editor, plays no audio of its own and is seen by no
        // audience.
        break;
    }
}

// As on the presentation screen, a row that is not on the screen starts nothing.
void CDialoogOverzicht::startRow(int index)
{
    if (index < 0 || index >= m_project.shownSeriesCount())
        return;
    m_playback.player.StartSeries(index);
}

bool CDialoogOverzicht::handleClick(const QPoint &pixel)
{
    const ScreenHit hit = HitTest(m_layout, m_project.shownSeriesCount(), pixel.x(), pixel.y());
    switch (hit.target) {
    case ScreenHit::Target::Nothing:
        return false;
    case ScreenHit::Target::Row:
        startRow(hit.row);
        break;
    case ScreenHit::Target::Close:
        emit previewClosed();
        break;
    case ScreenHit::Target::Information:
        m_messages.showMessage(MessageSink::Kind::Information,
                               InformationText(m_project.ProjectPath));
        break;
    case ScreenHit::Target::Gong:
        m_playback.gong.play(false);
        break;
    }
    return true;
}

void CDialoogOverzicht::takeFocus()
{
    activateWindow();
    setFocus();
}

void CDialoogOverzicht::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    takeFocus();
    if (IsChoice(m_project.Muis, MouseStart::SingleClick) &&
        handleClick(FramePixelPosition(*this, *event)))
        return;
    startDrag(*event);
}

// The window manager moves the window as if its caption had been grabbed; where it cannot (no
// window manager, an offscreen test), the window follows the mouse by itself.
void CDialoogOverzicht::startDrag(const QMouseEvent &event)
{
    setCursor(Qt::SizeAllCursor);
    QWindow *window = windowHandle();
    if (window && window->startSystemMove())
        return;
    m_dragOffset = event.globalPosition().toPoint() - pos();
}

// The second press of a double click arrives only as this, never as a press as well.
void CDialoogOverzicht::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    takeFocus();
    if (IsChoice(m_project.Muis, MouseStart::DoubleClick))
        handleClick(FramePixelPosition(*this, *event));
}

void CDialoogOverzicht::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragOffset && event->buttons().testFlag(Qt::LeftButton)) {
        move(event->globalPosition().toPoint() - *m_dragOffset);
        return;
    }
    const QPoint pixel = FramePixelPosition(*this, *event);
    const ScreenHit hit = HitTest(m_layout, m_project.shownSeriesCount(), pixel.x(), pixel.y());
    // The hand shows only over what a click starts: an empty row starts nothing.
    const bool clickable = hit.target == ScreenHit::Target::Row
                               ? !m_project.series[size_t(hit.row)].file.isEmpty()
                               : hit.target != ScreenHit::Target::Nothing;
    setCursor(clickable ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void CDialoogOverzicht::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_dragOffset.reset();
    setCursor(Qt::ArrowCursor);
}

// The preview is closed by the editor, by B or by its close text, never by the window manager.
void CDialoogOverzicht::closeEvent(QCloseEvent *event)
{
    event->ignore();
}

// Tab is a presenter key here, not a move to another control.
bool CDialoogOverzicht::focusNextPrevChild(bool)
{
    return false;
}

// The screen looks the same with or without the keyboard focus; QWidget would paint it anew
// whole each time the window is activated, as it is just after its first paint.
void CDialoogOverzicht::focusInEvent(QFocusEvent *) {}

void CDialoogOverzicht::focusOutEvent(QFocusEvent *) {}

// Nothing is repainted for it: the new selection shows at the next paint.
void CDialoogOverzicht::onAutoNextTick()
{
    m_autoNextTimer->stop();
    const int next = NextTitledRow(m_project);
    if (next != -1)
        m_project.LastStarted = next;
}

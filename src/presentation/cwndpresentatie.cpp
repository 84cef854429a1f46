#include "presentation/cwndpresentatie.h"

#include "media/cmonitors.h"
#include "media/monitorplacement.h"
#include "media/showcover.h"
#include "platform/desktopgrab.h"
#include "platform/logging.h"
#include "platform/nativeblackbackground.h"
#include "platform/sessiondesktopgrab.h"
#include "platform/showkeygrab.h"
#include "platform/virtualkeymapping.h"
#include "playback/pictureviewer.h"
#include "playback/playback.h"
#include "playback/screenblanker.h"
#include "presentation/presenternote.h"
#include "presentation/screencapture.h"
#include "presentation/screensurface.h"
#include "presentation/tokenclock.h"
#include "project/clock.h"
#include "project/vorlentdataset.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace {

// A window manager catches up with a change of the desk in its own time: a new one takes the
// windows over one by one, and one told of a monitor plugged back learns of it beside us. What
// it is asked before passes it by, so the shows are placed and the keyboard is asked for a few
// times over.
constexpr int kFollowIntervalMs = 300;
constexpr int kFollowTicks = 10;

} // namespace

CWndPresentatie::CWndPresentatie(VorlentDataset &project, Playback &playback, MessageSink *messages,
                                 QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_project(project),
      m_playback(playback), m_clock(playback.services.clock),
      m_renderer(m_clock, ExecutableBaseName()), m_messageBoxes(this),
      m_controller(project, playback, *this, messages ? *messages : m_messageBoxes, this),
      // Hidden for a show, the clock rests; the paint that shows the window again wakes it.
      m_tokenClock(new TokenClock(
          m_clock, [this] { return !m_controller.hiddenForShow(); }, this)),
      m_cover(std::make_unique<ShowCover>()), m_followTimer(new QTimer(this))
{
    setWindowTitle(QStringLiteral("Vorlent"));
    // Every pixel is painted from the frame: no background erase, so nothing flickers.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    connect(m_tokenClock, &TokenClock::secondTurned, this, qOverload<>(&QWidget::update));
    connect(m_cover.get(), &ShowCover::keyPressed, this, &CWndPresentatie::onCoverKey);
    // The keyboard belongs to the menu while it is up.
    connect(m_cover.get(), &ShowCover::keyboardTaken, this, [this] {
        if (isVisible())
            activateWindow();
    });

    // A projector unplugged and plugged back, or another arrangement of the monitors.
    auto *application = static_cast<QGuiApplication *>(QCoreApplication::instance());
    connect(application, &QGuiApplication::screenAdded, this, &CWndPresentatie::followScreen);
    connect(application, &QGuiApplication::screenRemoved, this,
            &CWndPresentatie::onMonitorsChanged);
    for (QScreen *screen : QGuiApplication::screens())
        connect(screen, &QScreen::geometryChanged, this, &CWndPresentatie::onMonitorsChanged);

    m_followTimer->setObjectName(QStringLiteral("followTimer"));
    m_followTimer->setInterval(kFollowIntervalMs);
    connect(m_followTimer, &QTimer::timeout, this, &CWndPresentatie::onFollowTick);
    if (ShowKeyGrab *showKeys = m_playback.services.showKeys)
        connect(showKeys, &ShowKeyGrab::windowManagerChanged, this,
                &CWndPresentatie::onWindowManagerChanged);
}

CWndPresentatie::~CWndPresentatie()
{
    if (m_playback.hosts.presentation == &m_controller)
        m_playback.hosts.presentation = nullptr;
}

void CWndPresentatie::setDriveSource(const QString &path)
{
    m_renderer.setDriveSource(path);
    m_controller.setDriveSource(path);
}

void CWndPresentatie::PlaceOnMonitor()
{
    // A window closed once may be presented again; from then on it shows and closes as new.
    m_closing = false;
    m_playback.hosts.presentation = &m_controller;
    m_playback.runningOrder.beginEvening();
    moveToChosenMonitor();
    m_renderer.setDpi(ScreenDpi(*this));
    m_layout = m_renderer.place(m_project, ClientPixelSize(*this));
    showWindow();
}

void CWndPresentatie::setVisible(bool visible)
{
    // The monitor may have changed, or been unplugged, since the window was last shown. The
    // cover goes up first, so that it lies below the window.
    if (visible && !isVisible()) {
        m_cover->showOnMonitor(moveToChosenMonitor());
        // Until its first frame is drawn the window shows black, not what lay under it.
        winId();
        SetNativeBackgroundBlack(*windowHandle());
    }
    QWidget::setVisible(visible);
    if (!visible && !m_hidingForShow)
        m_cover->hide();
    // A compositor that keeps one full-screen window a workspace (sway) took the cover's from
    // it when the menu went full screen: the audience would see it framed, with its title.
    if (!visible && m_hidingForShow)
        m_cover->showOnMonitor(FollowChosenMonitor(CMonitors(), m_project.MonitorID, m_chosen));
}

int CWndPresentatie::moveToChosenMonitor()
{
    const int target = FollowChosenMonitor(CMonitors(), m_project.MonitorID, m_chosen);
    const CMonitor monitor = MoveToMonitor(*this, target);
    qCDebug(lcPresentation) << "presentation on monitor" << target << "=" << monitor.DeviceName()
                            << geometry();
    const QSize client = ClientPixelSize(*this);
    m_layout.client = {0, 0, client.width(), client.height()};
    return target;
}

void CWndPresentatie::followScreen(QScreen *screen)
{
    connect(screen, &QScreen::geometryChanged, this, &CWndPresentatie::onMonitorsChanged);
    onMonitorsChanged();
}

void CWndPresentatie::onMonitorsChanged()
{
    // Only the presentation up in front of the audience follows its monitor.
    if (m_closing || m_playback.hosts.presentation != &m_controller)
        return;
    const bool shown = isVisible();
    if (!shown && !m_controller.hiddenForShow())
        return;
    const CMonitors monitors;
    const int target = FollowChosenMonitor(monitors, m_project.MonitorID, m_chosen);
    const QRect area = monitors.MonitorForId(target).MonitorRect().toQRect();
    const QWidget &covering = shown ? static_cast<const QWidget &>(*this) : *m_cover;
    if (covering.geometry() == area)
        return;
    qCDebug(lcPresentation) << "the monitors changed: the presentation goes to monitor" << target
                            << area;
    // A full-screen window stays where it is for a window manager; shown anew it goes where
    // it is put, the cover first, as after every show.
    if (shown)
        hideWindow();
    m_cover->hide();
    if (shown)
        showWindow();
    else
        m_cover->showOnMonitor(target);
    followTheDesk();
}

void CWndPresentatie::onWindowManagerChanged()
{
    if (m_closing || m_playback.hosts.presentation != &m_controller)
        return;
    followTheDesk();
}

void CWndPresentatie::followTheDesk()
{
    m_followTicks = 0;
    m_followTimer->start();
    onFollowTick();
}

void CWndPresentatie::onFollowTick()
{
    if (++m_followTicks >= kFollowTicks)
        m_followTimer->stop();
    // A show in front of the audience keeps the keyboard, given to it by the window manager.
    if (m_controller.placeShowsAgain())
        return;
    const PictureViewer *viewer = m_playback.services.viewer;
    const ScreenBlanker *blanker = m_playback.services.blanker;
    if (!isVisible() || (viewer && viewer->isShowing()) || (blanker && blanker->isBlack()))
        return;
    activateWindow();
}

bool CWndPresentatie::clockRunning() const
{
    return m_tokenClock->isRunning();
}

void CWndPresentatie::paintEvent(QPaintEvent *)
{
    m_layout = PaintScreenFrame(*this, m_renderer, m_project);
    m_tokenClock->keepFor(m_renderer);
    m_activation.frameDrawn();
}

void CWndPresentatie::keyPressEvent(QKeyEvent *event)
{
    // Keys with Alt belong to the desktop, as system keys.
    if (event->modifiers().testFlag(Qt::AltModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    const WindowsKeyPress key = TranslateToWindowsKey(NativeKeyPress::fromEvent(*event));
    m_controller.handleKey(key.virtualKey, key.flags,
                           event->modifiers().testFlag(Qt::ShiftModifier),
                           event->modifiers().testFlag(Qt::ControlModifier));
}

// Keys that reached the cover: the menu's own while it is up, else those taken from shows.
void CWndPresentatie::onCoverKey(QKeyEvent *event)
{
    if (isVisible()) {
        keyPressEvent(event);
        return;
    }
    const WindowsKeyPress key = TranslateToWindowsKey(NativeKeyPress::fromEvent(*event));
    if (key.virtualKey != 0)
        m_controller.takeCoverKey(key.virtualKey);
}

void CWndPresentatie::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    setFocus();
    const QPoint point = FramePixelPosition(*this, *event);
    m_controller.leftButtonPressed(point.x(), point.y());
}

// The second press of a double click arrives only as this, never as a press as well.
void CWndPresentatie::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    setFocus();
    const QPoint point = FramePixelPosition(*this, *event);
    m_controller.leftButtonDoubleClicked(point.x(), point.y());
}

void CWndPresentatie::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint point = FramePixelPosition(*this, *event);
    m_controller.mouseMoved(point.x(), point.y());
}

void CWndPresentatie::closeEvent(QCloseEvent *event)
{
    if (m_closing || m_controller.closeRequested())
        event->accept();
    else
        event->ignore();
}

// Tab is a presenter key here, not a move to another control.
bool CWndPresentatie::focusNextPrevChild(bool)
{
    return false;
}

// The screen looks the same with or without the keyboard focus; QWidget would paint it anew
// whole each time the window is activated, as it is just after its first paint.
void CWndPresentatie::focusInEvent(QFocusEvent *) {}

void CWndPresentatie::focusOutEvent(QFocusEvent *) {}

bool CWndPresentatie::isShown() const
{
    return isVisible();
}

void CWndPresentatie::showWindow()
{
    // A presentation that was closed stays closed until it is placed on its monitor again.
    if (m_closing)
        return;
    setWindowState(windowState() | Qt::WindowFullScreen);
    setVisible(true);
    // The black screen the presenter asked for stays over the menu, with the keys, until the
    // presenter lifts it; it then gives the keyboard back here.
    const ScreenBlanker *blanker = m_playback.services.blanker;
    if (blanker && blanker->isBlack())
        return;
    // Back from a show the keys must come here again, not to the desktop or the show's window.
    m_activation.request();
}

void CWndPresentatie::hideWindow()
{
    m_hidingForShow = true;
    hide();
    m_hidingForShow = false;
}

void CWndPresentatie::repaintNow()
{
    update();
}

void CWndPresentatie::closePresentation()
{
    if (m_closing)
        return;
    m_closing = true;
    // A show left running keeps its keys once the evening is over.
    if (ShowKeyGrab *showKeys = m_playback.services.showKeys)
        showKeys->stopWatching();
    hide();
    m_playback.runningOrder.endEvening();
    emit presentationClosed();
}

void CWndPresentatie::stopClock()
{
    m_tokenClock->stop();
}

void CWndPresentatie::setPointer(PointerLook look)
{
    switch (look) {
    case PointerLook::Arrow:
        setCursor(Qt::ArrowCursor);
        break;
    case PointerLook::Hand:
        setCursor(Qt::PointingHandCursor);
        break;
    case PointerLook::Hidden:
        setCursor(Qt::BlankCursor);
        break;
    }
}

void CWndPresentatie::captureScreen()
{
    // The way to the screen's picture is found at the first capture: an evening without
    // captures never speaks to the session bus.
    if (!m_capture) {
        m_grab = SessionDesktopGrab();
        m_capture = std::make_unique<ScreenCapture>(*m_grab);
        connect(m_capture.get(), &ScreenCapture::written, &m_controller,
                &PresentationController::captureWritten);
        connect(m_capture.get(), &ScreenCapture::failed, &m_controller,
                &PresentationController::captureFailed);
    }
    m_capture->capture(m_project);
}

void CWndPresentatie::openNestedEditor()
{
    emit nestedEditorRequested();
    // The nested editor opened beside the editor on the laptop; closing it gives the keyboard
    // back there, not here.
    if (isVisible())
        m_activation.request();
}

void CWndPresentatie::reportSelection(int row)
{
    emit selectionMoved(row);
}

void CWndPresentatie::showNote(const QString &text)
{
    if (!m_note)
        m_note = std::make_unique<PresenterNote>();
    QScreen *away = ScreenAwayFromPresentation(screen(), nullptr);
    m_note->showNote(text, away ? away : screen());
}

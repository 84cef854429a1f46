#include "presentation/cwndpresentatie.h"

#include "media/monitorplacement.h"
#include "media/showcover.h"
#include "platform/desktopgrab.h"
#include "platform/logging.h"
#include "platform/nativeblackbackground.h"
#include "platform/sessiondesktopgrab.h"
#include "platform/showkeygrab.h"
#include "platform/virtualkeymapping.h"
#include "playback/playback.h"
#include "playback/screenblanker.h"
#include "presentation/presenternote.h"
#include "presentation/screencapture.h"
#include "presentation/screensurface.h"
#include "presentation/tokenclock.h"
#include "project/clock.h"
#include "project/vorlentdataset.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

CWndPresentatie::CWndPresentatie(VorlentDataset &project, Playback &playback, MessageSink *messages,
                                 QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_project(project),
      m_playback(playback), m_clock(playback.services.clock),
      m_renderer(m_clock, ExecutableBaseName()), m_messageBoxes(this),
      m_controller(project, playback, *this, messages ? *messages : m_messageBoxes, this),
      // Hidden for a show, the clock rests; the paint that shows the window again wakes it.
      m_tokenClock(new TokenClock(
          m_clock, [this] { return !m_controller.hiddenForShow(); }, this)),
      m_cover(std::make_unique<ShowCover>())
{
    setWindowTitle(QStringLiteral("Vorlent"));
    // Every pixel is painted from the frame: no background erase, so nothing flickers.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    connect(m_tokenClock, &TokenClock::secondTurned, this, qOverload<>(&QWidget::update));
    connect(m_cover.get(), &ShowCover::keyPressed, &m_controller,
            &PresentationController::takeCoverKey);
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
        moveToChosenMonitor();
        m_cover->showOnMonitor(m_project.MonitorID);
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
        m_cover->showOnMonitor(m_project.MonitorID);
}

void CWndPresentatie::moveToChosenMonitor()
{
    const CMonitor monitor = MoveToMonitor(*this, m_project.MonitorID);
    qCDebug(lcPresentation) << "presentation on monitor" << m_project.MonitorID << "="
                            << monitor.DeviceName() << geometry();
    const QSize client = ClientPixelSize(*this);
    m_layout.client = {0, 0, client.width(), client.height()};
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

#include "media/activationwhendrawn.h"

#include "media/keyboardhint.h"
#include "platform/logging.h"
#include "platform/swayfocus.h"
#include "platform/swayipc.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

ActivationWhenDrawn::Desktop ActivationWhenDrawn::CurrentDesktop()
{
    return QGuiApplication::platformName() == QLatin1String("wayland") ? Desktop::Wayland
                                                                       : Desktop::X11;
}

ActivationWhenDrawn::ActivationWhenDrawn(QWidget &window, Desktop desktop,
                                         std::chrono::milliseconds answerTime)
    : QObject(&window), m_window(window), m_desktop(desktop)
{
    // A zero timer runs once the paint's frame has been handed to the display server: the
    // buffer is committed in the same pass as the paint, so a request made now reaches the
    // compositor after the commit that maps the surface.
    m_afterFrameTimer.setSingleShot(true);
    m_afterFrameTimer.setInterval(0);
    connect(&m_afterFrameTimer, &QTimer::timeout, this, &ActivationWhenDrawn::onFrameShown);
    m_answerTimer.setSingleShot(true);
    m_answerTimer.setInterval(answerTime);
    connect(&m_answerTimer, &QTimer::timeout, this, &ActivationWhenDrawn::onAnswerTimeout);
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this,
            &ActivationWhenDrawn::onFocusWindowChanged);
    m_window.installEventFilter(this);
}

ActivationWhenDrawn::~ActivationWhenDrawn() = default;

void ActivationWhenDrawn::request()
{
    m_pending = true;
    m_askedCompositor = false;
    QWindow *native = m_window.windowHandle();
    if (native) {
        // The compositor, not the program, decides where a Wayland window goes; the screen
        // follows the one the surface entered.
        m_chosenScreen = native->screen() ? native->screen()->name() : QString();
        connect(native, &QWindow::screenChanged, this, &ActivationWhenDrawn::onScreenChanged,
                Qt::UniqueConnection);
    }
    if (m_desktop == Desktop::X11) {
        askForKeyboard();
        return;
    }
    // On Wayland a request before the surface is mapped is lost; one that is mapped already
    // may draw nothing new, so it waits for the compositor's answer at once.
    if (native && native->isExposed()) {
        m_pending = false;
        if (!m_window.isActiveWindow())
            askForKeyboard();
        m_answerTimer.start();
    }
}

void ActivationWhenDrawn::frameDrawn()
{
    if (!m_pending)
        return;
    if (m_desktop == Desktop::X11) {
        m_pending = false;
        if (!m_window.isActiveWindow())
            askForKeyboard();
    }
    m_afterFrameTimer.start();
}

bool ActivationWhenDrawn::hintShown() const
{
    return m_hint && m_hint->isVisible();
}

void ActivationWhenDrawn::askForKeyboard()
{
    m_window.activateWindow();
}

bool ActivationWhenDrawn::focusThroughCompositor()
{
    // Two requests (the tree, then the focus) within what one may take.
    const SwayIpc sway(qEnvironmentVariable("SWAYSOCK"), SwayIpc::kDefaultTimeout / 2);
    if (!sway.available() || !m_window.screen())
        return false;
    return FocusOwnWindow(sway, QCoreApplication::applicationPid(), m_window.windowTitle(),
                          m_window.screen()->name());
}

bool ActivationWhenDrawn::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_window && event->type() == QEvent::Hide) {
        m_pending = false;
        m_afterFrameTimer.stop();
        m_answerTimer.stop();
        hideHint();
    }
    // A key that reaches the window shows that it has the keyboard, whatever Qt thinks.
    if (watched == &m_window && event->type() == QEvent::KeyPress) {
        m_answerTimer.stop();
        hideHint();
    }
    return QObject::eventFilter(watched, event);
}

void ActivationWhenDrawn::onFrameShown()
{
    logWhereShown();
    if (m_desktop == Desktop::X11 || !m_pending)
        return;
    // A frame drawn before the surface is exposed waits in Qt for the expose to be committed;
    // the next frame asks then.
    const QWindow *native = m_window.windowHandle();
    if (!native || !native->isExposed())
        return;
    m_pending = false;
    if (!m_window.isActiveWindow())
        askForKeyboard();
    m_answerTimer.start();
}

void ActivationWhenDrawn::onAnswerTimeout()
{
    if (m_window.isActiveWindow() || !m_window.isVisible())
        return;
    // Sway's word is final: Qt may learn of the focus a moment later than the keys arrive.
    if (!m_askedCompositor) {
        m_askedCompositor = true;
        if (focusThroughCompositor())
            return;
    }
    qCDebug(lcMedia) << "window" << m_window.windowTitle()
                     << "has not got the keyboard; the presenter is asked to click on it";
    if (!m_hint)
        m_hint = std::make_unique<KeyboardHint>();
    m_hint->showAwayFrom(m_window.screen());
}

void ActivationWhenDrawn::onFocusWindowChanged(QWindow *focused)
{
    if (!focused || focused != m_window.windowHandle())
        return;
    m_answerTimer.stop();
    hideHint();
}

void ActivationWhenDrawn::onScreenChanged()
{
    if (m_window.isVisible())
        logWhereShown();
}

void ActivationWhenDrawn::logWhereShown() const
{
    const QScreen *screen = m_window.screen();
    const QString name = screen ? screen->name() : QString();
    // An X window manager puts the window where it was placed; a Wayland compositor decides
    // for itself, so there the log says where it went each time.
    if (name != m_chosenScreen)
        qCDebug(lcMedia) << "window" << m_window.windowTitle() << "is shown on" << name
                         << m_window.geometry() << "instead of the chosen" << m_chosenScreen;
    else if (m_desktop == Desktop::Wayland)
        qCDebug(lcMedia) << "window" << m_window.windowTitle() << "is shown on" << name
                         << m_window.geometry();
}

void ActivationWhenDrawn::hideHint()
{
    if (m_hint)
        m_hint->hide();
}

#include "media/blackscreen.h"

#include <QCoreApplication>

#include "platform/logging.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QWindow>

BlackScreen::BlackScreen()
    : BlackWindow(QCoreApplication::translate("BlackScreen", "Vorlent – black screen"))
{
    setObjectName(QStringLiteral("blackScreen"));
    setFocusPolicy(Qt::StrongFocus);
}

void BlackScreen::toggleBlack(int monitorId)
{
    if (isBlack()) {
        lift();
        return;
    }
    qCDebug(lcMedia) << "black screen on monitor" << monitorId;
    m_hadTheKeyboard = QGuiApplication::focusWindow();
    showOnMonitor(monitorId);
    raise();
    activateWindow();
}

bool BlackScreen::isBlack() const
{
    return isVisible();
}

// Alt and its keys stay the desktop's; every other key lifts the black, but not the repeats of
// the key that brought it, still held.
void BlackScreen::keyPressEvent(QKeyEvent *event)
{
    if (event->modifiers().testFlag(Qt::AltModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (!event->isAutoRepeat())
        lift();
}

void BlackScreen::mousePressEvent(QMouseEvent *)
{
    lift();
}

bool BlackScreen::focusNextPrevChild(bool)
{
    return false;
}

void BlackScreen::lift()
{
    hide();
    // Another program's window (a film) gets the keyboard back from the window manager.
    if (m_hadTheKeyboard && m_hadTheKeyboard->isVisible())
        m_hadTheKeyboard->requestActivate();
    m_hadTheKeyboard.clear();
}

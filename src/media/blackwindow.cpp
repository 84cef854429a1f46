#include "media/blackwindow.h"

#include "media/monitorplacement.h"
#include "platform/nativeblackbackground.h"

#include <QPainter>

BlackWindow::BlackWindow(const QString &title)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
{
    setWindowTitle(title);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setCursor(Qt::BlankCursor);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
}

void BlackWindow::showOnMonitor(int monitorId)
{
    MoveToMonitor(*this, monitorId);
    winId(); // the native window, which the background belongs to
    SetNativeBackgroundBlack(*windowHandle());
    // Not showFullScreen(), which would also ask for the keyboard.
    setWindowState(windowState() | Qt::WindowFullScreen);
    show();
}

void BlackWindow::paintEvent(QPaintEvent *event)
{
    QPainter(this).fillRect(event->rect(), Qt::black);
}

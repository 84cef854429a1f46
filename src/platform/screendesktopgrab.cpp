#include "platform/screendesktopgrab.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

namespace {

QImage grabArea(const QRect &area)
{
    if (area.isEmpty() || !qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return {};
    QScreen *screen = QGuiApplication::screenAt(area.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    // A grab of the whole screen counts its offset from the screen's own corner.
    const QPoint origin = screen->geometry().topLeft();
    return screen
        ->grabWindow(0, area.x() - origin.x(), area.y() - origin.y(), area.width(), area.height())
        .toImage();
}

} // namespace

int ScreenDesktopGrab::grab(const QRect &area)
{
    const int request = ++m_lastRequest;
    // The picture is of this moment; only the answer waits until the caller has the number.
    const QImage picture = grabArea(area);
    QMetaObject::invokeMethod(
        this,
        [this, request, picture] {
            if (picture.isNull())
                emit failed(request, GrabFailure::NoPicture);
            else
                emit grabbed(request, picture);
        },
        Qt::QueuedConnection);
    return request;
}

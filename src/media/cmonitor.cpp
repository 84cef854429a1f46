/*
 * Takes a snapshot of a Qt screen, or of values given by hand, and works out the pixel size from
 * the rectangle and its scale.
 */
#include "media/cmonitor.h"

#include <QGuiApplication>
#include <QScreen>

CMonitor::CMonitor()
    : CMonitor(qobject_cast<QGuiApplication *>(QCoreApplication::instance())
                   ? QGuiApplication::primaryScreen()
                   : nullptr)
{
}

namespace {

QSize physicalSize(const PixelRect &rect, double devicePixelRatio)
{
    // Rounded since a fractional ratio can miss whole pixels: 1707 wide at 1.5 is 2560.5, stored
    // as 2561.
    return QSize(qRound(rect.width() * devicePixelRatio), qRound(rect.height() * devicePixelRatio));
}

} // namespace

CMonitor::CMonitor(QScreen *screen) : m_screen(screen)
{
    // Without a screen the name stays empty and the monitor does not count as primary.
    if (!screen)
        return;
    m_deviceName = screen->name();
    m_rect = PixelRect::fromQRect(screen->geometry());
    m_pixelSize = physicalSize(m_rect, screen->devicePixelRatio());
    m_primary = screen == QGuiApplication::primaryScreen();
}

CMonitor::CMonitor(const QString &deviceName, const PixelRect &rect, bool primary,
                   double devicePixelRatio)
    : m_deviceName(deviceName), m_rect(rect), m_pixelSize(physicalSize(rect, devicePixelRatio)),
      m_primary(primary)
{
}

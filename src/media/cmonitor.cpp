#include "media/cmonitor.h"

#include <QGuiApplication>
#include <QScreen>

CMonitor::CMonitor()
    : CMonitor(qobject_cast<QGuiApplication *>(QCoreApplication::instance())
                   ? QGuiApplication::primaryScreen()
                   : nullptr)
{
}

CMonitor::CMonitor(QScreen *screen) : m_screen(screen)
{
    if (!screen)
        return;
    m_deviceName = screen->name();
    m_rect = PixelRect::fromQRect(screen->geometry());
    m_primary = screen == QGuiApplication::primaryScreen();
}

CMonitor::CMonitor(const QString &deviceName, const PixelRect &rect, bool primary)
    : m_deviceName(deviceName), m_rect(rect), m_primary(primary)
{
}

#pragma once

#include "project/pixelrect.h"

#include <QPointer>
#include <QScreen>
#include <QString>

/**
 * One display monitor as it was when the list was made: its full rectangle in virtual-screen
 * coordinates, its device name and whether it is the primary one. Copied by value. A default
 * CMonitor is the primary monitor.
 */
class CMonitor
{
public:
    CMonitor();
    explicit CMonitor(QScreen *screen);
    // A monitor described by hand, for tests and for machines without a screen.
    CMonitor(const QString &deviceName, const PixelRect &rect, bool primary);

    // The full rectangle, panels included: a presentation covers them.
    PixelRect MonitorRect() const { return m_rect; }
    bool IsPrimary() const { return m_primary; }
    QString DeviceName() const { return m_deviceName; }
    // The screen to place a window on; null for a monitor described by hand or one that has
    // gone since.
    QScreen *screen() const { return m_screen; }

private:
    QPointer<QScreen> m_screen;
    QString m_deviceName;
    PixelRect m_rect;
    bool m_primary = false;
};

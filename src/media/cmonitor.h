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
    CMonitor(const QString &deviceName, const PixelRect &rect, bool primary,
             double devicePixelRatio = 1.0);

    // The full rectangle, panels included: a presentation covers them. In the desktop's
    // coordinates, which a scaled monitor counts in units larger than its pixels.
    PixelRect MonitorRect() const { return m_rect; }
    // The monitor's own pixels: a 4K projector at 200 % is 3840 x 2160.
    QSize PixelSize() const { return m_pixelSize; }
    bool IsPrimary() const { return m_primary; }
    QString DeviceName() const { return m_deviceName; }
    // The screen to place a window on; null for a monitor described by hand or one that has
    // gone since.
    QScreen *screen() const { return m_screen; }

private:
    QPointer<QScreen> m_screen;
    QString m_deviceName;
    PixelRect m_rect;
    QSize m_pixelSize;
    bool m_primary = false;
};

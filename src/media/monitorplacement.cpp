/*
 * Works out which monitor a window belongs on and puts it there. FollowChosenMonitor carries its
 * memory in the caller's monitorId and record, so both must be passed back unchanged on the next
 * call. MoveToMonitor knows nothing of that record: it looks the number up in a monitor list built
 * at each call. ScreenAwayFromPresentation only picks a screen, and its result needs a null check
 * before CentreOnScreen.
 */
#include "media/monitorplacement.h"

#include "media/cmonitors.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QStyle>
#include <QWidget>

int FollowChosenMonitor(const CMonitors &monitors, int &monitorId, ChosenMonitor &chosen)
{
    if (monitorId < 0) {
        chosen = {};
        return -1;
    }
    if (chosen.known && chosen.monitorId == monitorId) {
        const int index = monitors.IndexMatching(chosen.deviceName, chosen.rect);
        if (index < 0)
            return -1;
        // Both numbers move together: a monitor recorded as 2 and now found at 1 sets both to 1.
        // Were only one changed, the next call would take the difference for a new choice.
        monitorId = index;
        chosen.monitorId = index;
        return index;
    }
    // The projector of the club, chosen there, is not known by the one at home.
    if (monitorId >= monitors.MonitorCount()) {
        // monitorId itself stays, so once the list is long enough the monitor at that number is
        // recorded as a new choice.
        chosen = {};
        return -1;
    }
    const CMonitor monitor = monitors.MonitorAt(monitorId);
    chosen = {true, monitorId, monitor.DeviceName(), monitor.MonitorRect()};
    return monitorId;
}

CMonitor MoveToMonitor(QWidget &window, int monitorId)
{
    const CMonitor monitor = CMonitors().MonitorForId(monitorId);
    if (monitor.screen())
        window.setScreen(monitor.screen());
    const PixelRect rect = monitor.MonitorRect();
    if (!rect.isEmpty())
        window.setGeometry(rect.toQRect());
    return monitor;
}

QScreen *ScreenAwayFromPresentation(const QScreen *presentation, QScreen *editor)
{
    if (editor && editor != presentation)
        return editor;
    QScreen *primary = QGuiApplication::primaryScreen();
    if (primary && primary != presentation)
        return primary;
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen != presentation)
            return screen;
    }
    return nullptr;
}

void CentreOnScreen(QWidget &window, QScreen &screen)
{
    window.setScreen(&screen);
    const QRect area = screen.availableGeometry();
    // A hint larger than the available area is cut to it, so the window never reaches past its
    // edges.
    const QSize size = window.sizeHint().boundedTo(area.size());
    window.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, area));
}

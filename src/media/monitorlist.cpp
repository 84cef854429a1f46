/*
 * Builds the rows, the enabled flag and the selected index of a monitor list from the connected
 * monitors and the project's MonitorID. The default row with value -1 comes first, connected
 * monitors follow, and a chosen id beyond the connected count is added last. The selection is
 * searched for by value at the end, so it does not matter which branch added the row.
 */
#include "media/monitorlist.h"

#include "media/cmonitors.h"
#include "project/texts.h"
#include "project/vorlentdataset.h"

#include <QCoreApplication>

namespace {

QString monitorText(const CMonitor &monitor)
{
    const QSize pixels = monitor.PixelSize();
    QString text = QStringLiteral("%1 (%2 x %3)")
                       .arg(monitor.DeviceName())
                       .arg(pixels.width())
                       .arg(pixels.height());
    if (monitor.IsPrimary())
        text += QStringLiteral(" (*)");
    return text;
}

QString notConnectedText(int monitorId)
{
    return QCoreApplication::translate("MonitorList", "Monitor %1 (not connected)")
        .arg(monitorId + 1);
}

} // namespace

MonitorList FillMonitorList(const CMonitors &monitors, VorlentDataset &project)
{
    MonitorList list;
    list.entries.push_back({Texts::text(TextId::DefaultMonitorEntry), -1});
    project.rebuildMonitorTable(monitors.rects());
    const int count = monitors.MonitorCount();
    list.enabled = count >= 2;
    if (list.enabled) {
        for (int i = 0; i < count; ++i)
            list.entries.push_back({monitorText(monitors.MonitorAt(i)), i});
    } else if (project.MonitorID >= 0 && project.MonitorID < count) {
        list.entries.push_back(
            {monitorText(monitors.MonitorAt(project.MonitorID)), project.MonitorID});
    }
    // The projector of the club, chosen there, stays chosen on the laptop at home; the window
    // goes to the primary monitor meanwhile.
    if (project.MonitorID >= count)
        list.entries.push_back({notConnectedText(project.MonitorID), project.MonitorID});
    // Row and id differ because of the default row: with two monitors and MonitorID 3 the values
    // are -1, 0, 1, 3, so row 3 is selected.
    for (size_t i = 0; i < list.entries.size(); ++i) {
        if (list.entries[i].value == project.MonitorID)
            list.selectedIndex = int(i);
    }
    return list;
}

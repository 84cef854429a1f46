#include "media/monitorlist.h"

#include "media/cmonitors.h"
#include "project/texts.h"
#include "project/vorlentdataset.h"

MonitorList FillMonitorList(const CMonitors &monitors, VorlentDataset &project)
{
    MonitorList list;
    list.entries.push_back({Texts::text(144), -1});
    project.rebuildMonitorTable(monitors.rects());
    const int count = monitors.MonitorCount();
    if (count < 2) {
        list.selectedIndex = 0;
        return list;
    }
    for (int i = 0; i < count; ++i) {
        const CMonitor monitor = monitors.MonitorAt(i);
        const QSize pixels = monitor.PixelSize();
        QString text = QStringLiteral("%1 (%2 x %3)")
                           .arg(monitor.DeviceName())
                           .arg(pixels.width())
                           .arg(pixels.height());
        if (monitor.IsPrimary())
            text += QStringLiteral(" (*)");
        list.entries.push_back({text, i});
    }
    list.enabled = true;
    const int wanted = project.MonitorID + 1;
    list.selectedIndex = wanted >= 0 && wanted < int(list.entries.size()) ? wanted : -1;
    return list;
}

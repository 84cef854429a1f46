#pragma once

#include <QString>

#include <vector>

class CMonitors;
class VorlentDataset;

/** One choice of the editor's monitor list: its text and the MonitorID it stands for. */
struct MonitorListEntry
{
    QString text;
    int value = -1;
};

/** What the editor's monitor list shows; the editor puts it into its combo box. */
struct MonitorList
{
    std::vector<MonitorListEntry> entries;
    bool enabled = false;
    int selectedIndex = -1; // the entry of MonitorID
};

// Fills the list from the monitors and records their rectangles in the project's monitor
// table. A chosen monitor that is not connected keeps its entry, marked so, and stays the
// choice. With fewer than two monitors there is nothing to choose and the list is disabled.
MonitorList FillMonitorList(const CMonitors &monitors, VorlentDataset &project);

#include "project/vorlentdataset.h"

#include <tuple>

VorlentDataset::VorlentDataset()
{
    ApplySettingDefaults(*this, SettingDefaults::Construction);
}

void VorlentDataset::ResetDefaults(std::span<const PixelRect> monitorRects)
{
    for (SeriesEntry &entry : series)
        entry.volume = 0;
    ApplySettingDefaults(*this, SettingDefaults::NewProject);
    rebuildMonitorTable(monitorRects);
}

void VorlentDataset::rebuildMonitorTable(std::span<const PixelRect> monitorRects)
{
    // MonitorID stays: the projector chosen at the club is kept while a laptop is at home.
    if (monitorRects.size() < 2) {
        MonitorCount = 0;
        return;
    }
    MonitorCount = int(monitorRects.size());
    for (size_t i = 0; i < monitorRects.size() && i < MonitorRectTable.size(); ++i)
        MonitorRectTable[i] = monitorRects[i];
}

void VorlentDataset::CopyFrom(const VorlentDataset &source)
{
    if (&source == this)
        return;
    // The settings the table does not copy stay, and so does what belongs to this instance,
    // to the machine or to the running process.
    ProjectSettings settings = *this;
    CopySettings(source, settings, SettingUse::Copied);
    const QString projectPath = ProjectPath;
    const QString volumeHelperPath = VolumeHelperPath;
    const int volumeHelperFound = VolumeHelperFound;
    const int openInEditor = OpenInEditor;
    const int autoPresent = AutoPresent;
    const auto monitorRectTable = MonitorRectTable;
    const int monitorCount = MonitorCount;
    const int captureInterval = CaptureInterval;
    const int captureElapsed = CaptureElapsed;
    const int captureRow = CaptureRow;

    *this = source;

    static_cast<ProjectSettings &>(*this) = std::move(settings);
    ProjectPath = projectPath;
    VolumeHelperPath = volumeHelperPath;
    VolumeHelperFound = volumeHelperFound;
    OpenInEditor = openInEditor;
    AutoPresent = autoPresent;
    MonitorRectTable = monitorRectTable;
    MonitorCount = monitorCount;
    CaptureInterval = captureInterval;
    CaptureElapsed = captureElapsed;
    CaptureRow = captureRow;
}

namespace {

// Compared besides the settings the table marks: the monitor, a machine setting, and the row
// mode.
auto comparedState(const VorlentDataset &d)
{
    return std::tie(d.MonitorID, d.RowMode, d.RowModeSkip);
}

bool sameSavedFields(const SeriesEntry &a, const SeriesEntry &b)
{
    return a.title == b.title && a.file == b.file && a.arguments == b.arguments &&
           a.volume == b.volume;
}

} // namespace

bool VorlentDataset::IsUnchanged(const VorlentDataset &savedCopy) const
{
    if (!SameSettings(*this, savedCopy, SettingUse::Compared) ||
        comparedState(*this) != comparedState(savedCopy))
        return false;
    for (int i = 0; i < Limits::kSeriesCount; ++i) {
        if (!sameSavedFields(series[i], savedCopy.series[i]))
            return false;
    }
    return true;
}

int VorlentDataset::shownSeriesCount() const
{
    return Limits::SeriesForRows(qBound(Limits::kMinRows, AantalRijen, Limits::kMaxRows));
}

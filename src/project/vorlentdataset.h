#pragma once

#include "project/limits.h"
#include "project/pixelrect.h"
#include "project/projectsettings.h"
#include "project/seriesentry.h"

#include <QString>

#include <array>
#include <span>

/**
 * Everything the program knows about the project in hand: the settings of the project file
 * (ProjectSettings, with the own key codes), the 20 series, the per-user values mirrored from
 * the machine settings, and the run-time state of the evening.
 *
 * A plain record: every subsystem reads and writes the fields it needs. The application keeps
 * two of them, the current project and the copy of the last load or save; IsUnchanged()
 * compares the two to tell whether there are unsaved changes. Flags are ints used as 0 or 1,
 * as the project file stores them.
 */
class VorlentDataset : public ProjectSettings
{
public:
    // The construction values differ from the start values in a few fields; the start-up
    // reset (ResetDefaults) follows at once.
    VorlentDataset();

    void ResetDefaults(std::span<const PixelRect> monitorRects);
    void rebuildMonitorTable(std::span<const PixelRect> monitorRects);
    void CopyFrom(const VorlentDataset &source);
    bool IsUnchanged(const VorlentDataset &savedCopy) const;

    // The rows shown on the presentation screen: the first AantalRijen - 2 series.
    int shownSeriesCount() const;

    std::array<SeriesEntry, Limits::kSeriesCount> series;

    // Per-user machine setting, kept here but stored only in the machine settings.
    int MonitorID = -1;

    // Identity and environment.
    QString ProjectPath;
    QString BestandVersie;
    QString BestandEigenLocatie;
    QString VolumeHelperPath; // the volume helper beside the executable
    int VolumeHelperFound = 0;
    QString GongWavPath;
    int OpenInEditor = 0;
    int AutoPresent = 0;

    // Run-time state of the evening.
    int LastStarted = -1;
    int RowMode = 0;
    int RowModeSkip = 0;
    int SelectionVisible = 0;
    int CaptureMode = 0;
    int CaptureInterval = 0; // seconds to the next capture
    int CaptureElapsed = 0;  // seconds since the start at the next capture
    QString CaptureFile;
    int CaptureRow = -1;
    int CaptureFailed = 0; // the last capture gave no file

    // Monitors recorded at the last reset; MonitorCount is 0 when there is only one.
    std::array<PixelRect, Limits::kMonitorTableSize> MonitorRectTable{};
    int MonitorCount = 0;
};

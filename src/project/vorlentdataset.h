#pragma once

#include "project/limits.h"
#include "project/pixelrect.h"
#include "project/seriesentry.h"

#include <QString>

#include <array>
#include <span>

/**
 * Everything the program knows about the project in hand: the presentation settings under
 * their file keys, the 20 series, the own key codes, the per-user values mirrored from the
 * machine settings, and the run-time state of the evening.
 *
 * A plain record: every subsystem reads and writes the fields it needs. The application keeps
 * two of them, the current project and the copy of the last load or save; IsUnchanged()
 * compares the two to tell whether there are unsaved changes. Flags are ints used as 0 or 1,
 * as the project file stores them.
 */
class VorlentDataset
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

    // Presentation settings, saved in the project file under these keys; their start values
    // are set by ResetDefaults.
    QString Titel;
    int AantalRijen = 0;
    int Muis = 0;
    int RGB1 = 0;
    int RGB2 = 0;
    int RGB3 = 0;
    int TitelBalk = 0;
    int TitelVet = 0;
    int TitelCursief = 0;
    int TitelOnderlijnen = 0;
    int TitelDoorhalen = 0;
    int StatusBalk = 0;
    QString StatusLinks;
    QString StatusMidden;
    QString StatusRechts;
    int Presentatiedatum = 0;
    int SluitknopVerbergen = 0;
    QString Font;
    int FontXL = 0;
    int FontHiRes = 0;
    QString Achtergrond;
    int AchtergrondAfbeeldingUitvullen = 0;
    int AchtergrondAfbeeldingDonker = 0;
    int AchtergrondHelderheid = 0;
    int AchtergrondMaskeren_RGB = 0;
    int Uitlijning = 0;
    int Marge = 0;
    int Titel_Uitlijning = 0;
    int Titel_Marge = 0;
    int Titel_RGB1 = 0;
    int Titel_RGB2 = 0;
    int ToonBestandsnamen = 0;
    int CheatProjectiedatum = 0;
    int NegeerSchijfletters = 0;
    int ToonPadnaam = 0;
    int AdvancedOptions = 0;
    int ToonKlikgebieden = 0;
    int SerieRemoteToestaan = 0;
    int SerieRemoteType = 0;
    int SerieRemoteAutoNext = 0;
    int AutomatischToepassen = 0;
    int NoemerPreviewVenster = 0;
    int AlternatieveLayout = 0;
    int CaptureSoort = 0;
    int CaptureDelay = 0;
    int StopNaCapture = 0;
    int InternAfbeeldingen = 0;
    int PresentatieschermVerbergen = 0;
    int VolumeVeranderenPerSerie = 0;
    int VolumeStandaardWaarde = 0;
    int InterneVRL = 0;
    int InterneAudio = 0;
    int VolumeAudioBestanden = 0;
    std::array<int, Limits::kKeySlotCount> PresenterEigenToetsen{};

    // Per-user machine setting, kept here but stored only in the machine settings.
    int MonitorID = -1;

    // Identity and environment.
    QString ProjectPath;
    QString BestandVersie;
    QString BestandEigenLocatie;
    QString NirCmdPath; // the volume helper beside the executable
    int NirCmdFound = 0;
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

    // Monitors recorded at the last reset; MonitorCount is 0 when there is only one.
    std::array<PixelRect, Limits::kMonitorTableSize> MonitorRectTable{};
    int MonitorCount = 0;

private:
    void setStartValues();
};

#include "project/vorlentdataset.h"

#include "project/fillmode.h"
#include "project/texts.h"

#include <tuple>

VorlentDataset::VorlentDataset()
{
    setStartValues();
    RGB1 = 12606556;
    TitelBalk = 0;
    StatusBalk = 0;
    Presentatiedatum = 0;
    StatusLinks.clear();
    StatusMidden.clear();
    StatusRechts.clear();
}

void VorlentDataset::setStartValues()
{
    for (SeriesEntry &entry : series)
        entry.volume = 0;
    AantalRijen = 12;
    Muis = 0;
    RGB1 = 0;
    RGB2 = 12632256;
    RGB3 = 6052956;
    TitelBalk = 1;
    StatusBalk = 1;
    StatusLinks = QStringLiteral("Vorlent");
    StatusMidden.clear();
    StatusRechts = Texts::text(138);
    Presentatiedatum = 1;
    SluitknopVerbergen = 0;
    Font = QStringLiteral("Verdana");
    FontXL = 0;
    FontHiRes = 0;
    Achtergrond.clear();
    AchtergrondAfbeeldingUitvullen = int(FillMode::FillNormal);
    AchtergrondAfbeeldingDonker = 0;
    AchtergrondHelderheid = 50;
    Uitlijning = 1;
    Marge = 0;
    Titel_Uitlijning = 1;
    Titel_Marge = 0;
    Titel_RGB1 = 6052956;
    Titel_RGB2 = 1820644;
    ToonBestandsnamen = 0;
    CheatProjectiedatum = 0;
    NegeerSchijfletters = 0;
    ToonPadnaam = 1;
    AdvancedOptions = 0;
    ToonKlikgebieden = 0;
    SerieRemoteToestaan = 1;
    SerieRemoteType = 0;
    SerieRemoteAutoNext = 1;
    AutomatischToepassen = 0;
    NoemerPreviewVenster = 2;
    AlternatieveLayout = 0;
    CaptureSoort = 0;
    CaptureDelay = 5;
    StopNaCapture = 0;
    InternAfbeeldingen = 0;
    PresentatieschermVerbergen = 0;
    VolumeVeranderenPerSerie = 0;
    VolumeStandaardWaarde = -6;
    InterneVRL = 0;
    InterneAudio = 0;
    VolumeAudioBestanden = 100;
    PresenterEigenToetsen.fill(0);
}

void VorlentDataset::ResetDefaults(std::span<const PixelRect> monitorRects)
{
    // The title, its style and the layer colour survive a reset.
    setStartValues();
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
    // What belongs to this instance, to the machine or to the running process stays.
    const QString projectPath = ProjectPath;
    const QString nirCmdPath = NirCmdPath;
    const int nirCmdFound = NirCmdFound;
    const int openInEditor = OpenInEditor;
    const int autoPresent = AutoPresent;
    const int toonKlikgebieden = ToonKlikgebieden;
    const auto monitorRectTable = MonitorRectTable;
    const int monitorCount = MonitorCount;
    const int captureInterval = CaptureInterval;
    const int captureElapsed = CaptureElapsed;
    const int captureRow = CaptureRow;

    *this = source;

    ProjectPath = projectPath;
    NirCmdPath = nirCmdPath;
    NirCmdFound = nirCmdFound;
    OpenInEditor = openInEditor;
    AutoPresent = autoPresent;
    ToonKlikgebieden = toonKlikgebieden;
    MonitorRectTable = monitorRectTable;
    MonitorCount = monitorCount;
    CaptureInterval = captureInterval;
    CaptureElapsed = captureElapsed;
    CaptureRow = captureRow;
}

namespace {

// The fields whose difference counts as an unsaved change. AantalRijen and ToonKlikgebieden
// are left out on purpose: neither is a change the user must be asked to save.
auto comparedFields(const VorlentDataset &d)
{
    return std::tie(
        d.Titel, d.Muis, d.RGB1, d.RGB2, d.RGB3, d.TitelBalk, d.TitelVet, d.TitelCursief,
        d.TitelOnderlijnen, d.TitelDoorhalen, d.StatusBalk, d.StatusLinks, d.StatusMidden,
        d.StatusRechts, d.Presentatiedatum, d.SluitknopVerbergen, d.Font, d.FontXL, d.FontHiRes,
        d.Achtergrond, d.AchtergrondAfbeeldingUitvullen, d.AchtergrondAfbeeldingDonker,
        d.AchtergrondHelderheid, d.AchtergrondMaskeren_RGB, d.Uitlijning, d.Marge,
        d.Titel_Uitlijning, d.Titel_Marge, d.Titel_RGB1, d.Titel_RGB2, d.ToonBestandsnamen,
        d.CheatProjectiedatum, d.NegeerSchijfletters, d.ToonPadnaam, d.AdvancedOptions,
        d.SerieRemoteToestaan, d.SerieRemoteType, d.SerieRemoteAutoNext, d.MonitorID,
        d.AutomatischToepassen, d.NoemerPreviewVenster, d.AlternatieveLayout, d.CaptureDelay,
        d.CaptureSoort, d.StopNaCapture, d.InternAfbeeldingen, d.RowMode, d.RowModeSkip,
        d.PresentatieschermVerbergen, d.VolumeVeranderenPerSerie, d.VolumeStandaardWaarde,
        d.InterneVRL, d.InterneAudio, d.VolumeAudioBestanden, d.PresenterEigenToetsen);
}

bool sameSavedFields(const SeriesEntry &a, const SeriesEntry &b)
{
    return a.title == b.title && a.file == b.file && a.arguments == b.arguments &&
           a.volume == b.volume;
}

} // namespace

bool VorlentDataset::IsUnchanged(const VorlentDataset &savedCopy) const
{
    if (comparedFields(*this) != comparedFields(savedCopy))
        return false;
    for (int i = 0; i < Limits::kSeriesCount; ++i) {
        if (!sameSavedFields(series[i], savedCopy.series[i]))
            return false;
    }
    return true;
}

int VorlentDataset::shownSeriesCount() const
{
    return qBound(Limits::kMinRows, AantalRijen, Limits::kMaxRows) - 2;
}

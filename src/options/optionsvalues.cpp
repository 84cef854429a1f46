#include "options/optionsvalues.h"

#include "project/colorref.h"
#include "project/fillmode.h"
#include "project/texts.h"
#include "project/vorlentdataset.h"

namespace {

constexpr int kCloseText = 138;

// One list of the fields the dialog edits, so reading and applying cannot drift apart.
template <typename From, typename To> void copyFields(const From &from, To &to)
{
    to.Muis = from.Muis;
    to.RGB1 = from.RGB1;
    to.RGB2 = from.RGB2;
    to.RGB3 = from.RGB3;
    to.Achtergrond = from.Achtergrond;
    to.AchtergrondAfbeeldingUitvullen = from.AchtergrondAfbeeldingUitvullen;
    to.AchtergrondAfbeeldingDonker = from.AchtergrondAfbeeldingDonker;
    to.AchtergrondMaskeren_RGB = from.AchtergrondMaskeren_RGB;
    to.AchtergrondHelderheid = from.AchtergrondHelderheid;
    to.Font = from.Font;
    to.FontXL = from.FontXL;
    to.FontHiRes = from.FontHiRes;
    to.Uitlijning = from.Uitlijning;
    to.Marge = from.Marge;
    to.AdvancedOptions = from.AdvancedOptions;
    to.VolumeVeranderenPerSerie = from.VolumeVeranderenPerSerie;
    to.VolumeStandaardWaarde = from.VolumeStandaardWaarde;
    to.ToonKlikgebieden = from.ToonKlikgebieden;
    to.SerieRemoteToestaan = from.SerieRemoteToestaan;
    to.SerieRemoteType = from.SerieRemoteType;
    to.SerieRemoteAutoNext = from.SerieRemoteAutoNext;
    to.AutomatischToepassen = from.AutomatischToepassen;
    to.PresentatieschermVerbergen = from.PresentatieschermVerbergen;
    to.InternAfbeeldingen = from.InternAfbeeldingen;
    to.InterneAudio = from.InterneAudio;
    to.InterneVRL = from.InterneVRL;
    to.CaptureSoort = from.CaptureSoort;
    to.CaptureDelay = from.CaptureDelay;
    to.StopNaCapture = from.StopNaCapture;
    to.Titel_Uitlijning = from.Titel_Uitlijning;
    to.Titel_Marge = from.Titel_Marge;
    to.TitelVet = from.TitelVet;
    to.TitelCursief = from.TitelCursief;
    to.TitelOnderlijnen = from.TitelOnderlijnen;
    to.TitelDoorhalen = from.TitelDoorhalen;
    to.Titel_RGB1 = from.Titel_RGB1;
    to.Titel_RGB2 = from.Titel_RGB2;
    to.TitelBalk = from.TitelBalk;
    to.StatusLinks = from.StatusLinks;
    to.StatusMidden = from.StatusMidden;
    to.StatusRechts = from.StatusRechts;
    to.Presentatiedatum = from.Presentatiedatum;
    to.SluitknopVerbergen = from.SluitknopVerbergen;
    to.StatusBalk = from.StatusBalk;
    to.ToonBestandsnamen = from.ToonBestandsnamen;
    to.PresenterEigenToetsen = from.PresenterEigenToetsen;
}

} // namespace

OptionsValues OptionsValues::fromProject(const VorlentDataset &project)
{
    OptionsValues values;
    copyFields(project, values);
    return values;
}

void OptionsValues::applyTo(VorlentDataset &project) const
{
    copyFields(*this, project);
}

void OptionsValues::resetToDefaults()
{
    const int grey92 = ColorRef::fromRgb(92, 92, 92);
    Muis = 0;
    TitelBalk = 1;
    StatusBalk = 1;
    Presentatiedatum = 1;
    TitelVet = 0;
    TitelCursief = 0;
    TitelOnderlijnen = 0;
    TitelDoorhalen = 0;
    SluitknopVerbergen = 0;
    StatusLinks = QStringLiteral("Vorlent");
    StatusMidden.clear();
    StatusRechts = Texts::text(kCloseText);
    RGB1 = ColorRef::fromRgb(0, 0, 0);
    RGB2 = ColorRef::fromRgb(192, 192, 192);
    RGB3 = grey92;
    Titel_RGB1 = grey92;
    Titel_RGB2 = ColorRef::fromRgb(228, 199, 27);
    Font = QStringLiteral("Verdana");
    Achtergrond.clear();
    AchtergrondAfbeeldingUitvullen = int(FillMode::FillStretch);
    AchtergrondAfbeeldingDonker = 0;
    AchtergrondHelderheid = 50;
    AchtergrondMaskeren_RGB = ColorRef::fromRgb(0, 0, 0);
    Uitlijning = 1;
    Titel_Uitlijning = 1;
    Marge = 0;
    Titel_Marge = 0;
    ToonBestandsnamen = 0;
    AdvancedOptions = 0;
    SerieRemoteToestaan = 1;
    SerieRemoteType = 0;
    SerieRemoteAutoNext = 0;
    FontXL = 0;
    FontHiRes = 0;
    AutomatischToepassen = 0;
    CaptureSoort = 0;
    CaptureDelay = 5;
    StopNaCapture = 0;
    InternAfbeeldingen = 0;
    PresentatieschermVerbergen = 0;
    VolumeVeranderenPerSerie = 0;
    InterneVRL = 0;
    InterneAudio = 0;
    VolumeStandaardWaarde = -6;
}

int SeriesWithArguments(const VorlentDataset &project)
{
    const int shown = qBound(0, project.shownSeriesCount(), Limits::kSeriesCount);
    int count = 0;
    for (int i = 0; i < shown; ++i) {
        if (!project.series[size_t(i)].arguments.isEmpty())
            ++count;
    }
    return count;
}

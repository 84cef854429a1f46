#pragma once

#include "project/limits.h"

#include <QString>

#include <array>

class VorlentDataset;

/**
 * What the options dialog edits, held apart from the project until it is applied: the
 * presentation's look and behaviour under the project's field names, and the own key codes.
 * The dialog's controls read into and write from this record; applying copies it into the
 * project in one step, so an unapplied choice never reaches the screens.
 */
struct OptionsValues
{
    int Muis = 0;
    int RGB1 = 0;
    int RGB2 = 0;
    int RGB3 = 0;
    QString Achtergrond;
    int AchtergrondAfbeeldingUitvullen = 0;
    int AchtergrondAfbeeldingDonker = 0;
    int AchtergrondMaskeren_RGB = 0;
    int AchtergrondHelderheid = 0;
    QString Font;
    int FontXL = 0;
    int FontHiRes = 0;
    int Uitlijning = 0;
    int Marge = 0;
    int AdvancedOptions = 0;
    int VolumeVeranderenPerSerie = 0;
    int VolumeStandaardWaarde = 0;
    int ToonKlikgebieden = 0;
    int SerieRemoteToestaan = 0;
    int SerieRemoteType = 0;
    int SerieRemoteAutoNext = 0;
    int AutomatischToepassen = 0;
    int PresentatieschermVerbergen = 0;
    int InternAfbeeldingen = 0;
    int InterneAudio = 0;
    int InterneVRL = 0;
    int CaptureSoort = 0;
    int CaptureDelay = 0;
    int StopNaCapture = 0;
    int Titel_Uitlijning = 0;
    int Titel_Marge = 0;
    int TitelVet = 0;
    int TitelCursief = 0;
    int TitelOnderlijnen = 0;
    int TitelDoorhalen = 0;
    int Titel_RGB1 = 0;
    int Titel_RGB2 = 0;
    int TitelBalk = 0;
    QString StatusLinks;
    QString StatusMidden;
    QString StatusRechts;
    int Presentatiedatum = 0;
    int SluitknopVerbergen = 0;
    int StatusBalk = 0;
    int ToonBestandsnamen = 0; // no control; kept, reset by the defaults and applied back
    std::array<int, Limits::kKeySlotCount> PresenterEigenToetsen{};

    static OptionsValues fromProject(const VorlentDataset &project);
    void applyTo(VorlentDataset &project) const;

    // The defaults of the dialog's "Default" button. The right status text is the "Close"
    // of the user's language. The click areas and the own keys are left as they are.
    void resetToDefaults();

    friend bool operator==(const OptionsValues &, const OptionsValues &) = default;
};

// The number of shown series whose start arguments are not empty: what switching the
// advanced options off would empty.
int SeriesWithArguments(const VorlentDataset &project);

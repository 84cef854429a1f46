#pragma once

#include "project/limits.h"

#include <QFlags>
#include <QString>

#include <array>
#include <climits>
#include <span>
#include <variant>

using OwnKeyCodes = std::array<int, Limits::kKeySlotCount>;

/**
 * The settings a project file holds, each under the file key of its own name. VorlentDataset
 * carries them, and so does the options dialog's working copy (OptionsValues).
 *
 * Every field has its row in the settings table (projectsettings.cpp), which gives its place
 * in the file and says how it is read, written, copied, compared, started and reset; adding a
 * field means adding its row. The texts come first here, then the numbers, then the own key
 * codes. Flags are ints used as 0 or 1, as the project file stores them.
 */
struct ProjectSettings
{
    QString Titel;
    QString StatusLinks;
    QString StatusMidden;
    QString StatusRechts;
    QString Font;
    QString Achtergrond;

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
    int Presentatiedatum = 0;
    int SluitknopVerbergen = 0;
    int FontXL = 0;
    int FontHiRes = 0;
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
    int VoorstellingenSchermvullend = 0;

    OwnKeyCodes PresenterEigenToetsen{};
};

using IntSetting = int ProjectSettings::*;
using TextSetting = QString ProjectSettings::*;
// The own keys are one setting of 20 codes, written as one file line per code that is set.
using KeyCodesSetting = OwnKeyCodes ProjectSettings::*;
using SettingField = std::variant<IntSetting, TextSetting, KeyCodesSetting>;

enum class TextId : int; // project/textid.h names them; a default only holds one

/** The values a number setting may take, both ends included. */
struct SettingRange
{
    int minimum = INT_MIN;
    int maximum = INT_MAX;

    constexpr bool contains(int value) const { return value >= minimum && value <= maximum; }
};

/** A default of a setting: a number, a text, a numbered text of the user's language, or none. */
struct SettingDefault
{
    enum class Kind
    {
        Kept, // the setting keeps the value it has
        Number,
        Text,
        NumberedText, // Texts::text(textId), in the language of the moment
    };

    Kind kind = Kind::Kept;
    int number = 0;
    const char *text = "";
    TextId textId{};

    constexpr SettingDefault() = default;
    // Implicit, so that a table row can give a number as it is.
    constexpr SettingDefault(int value) : kind(Kind::Number), number(value) {}
    constexpr explicit SettingDefault(const char *value) : kind(Kind::Text), text(value) {}
    constexpr explicit SettingDefault(TextId id) : kind(Kind::NumberedText), textId(id) {}

    constexpr bool isKept() const { return kind == Kind::Kept; }
    QString toText() const;
};

enum class SettingUse : unsigned
{
    Compared = 1 << 0,              // a difference is an unsaved change (IsUnchanged)
    Copied = 1 << 1,                // CopyFrom takes it from the source
    InOptions = 1 << 2,             // the options dialog edits it and applies it back
    ClampedOnLoad = 1 << 4,         // a loaded value is held within its range
    OnlyTopLevel = 1 << 5,          // a project opened from a series keeps the caller's value
    MachinePresenterFirst = 1 << 6, // the file's value is read only where the machine's
                                    // settings allow no presenter
};
Q_DECLARE_FLAGS(SettingUses, SettingUse)
Q_DECLARE_OPERATORS_FOR_FLAGS(SettingUses)

/** One row of the settings table: a setting and every rule that concerns it. */
struct SettingDescriptor
{
    const char *key;
    SettingField field;
    SettingRange range; // the valid values of a number; unused for texts and key codes
    SettingDefault newProject;
    SettingDefault optionsStandard; // the options dialog's "Standaard" button
    SettingUses uses;
    SettingDefault construction; // where a constructed project differs from a new one
    // What the setting is, in English: the glossary of the file's Dutch keys.
    const char *description = "";

    constexpr SettingDescriptor constructedAs(SettingDefault value) const
    {
        SettingDescriptor row = *this;
        row.construction = value;
        return row;
    }
    constexpr SettingDescriptor describedAs(const char *text) const
    {
        SettingDescriptor row = *this;
        row.description = text;
        return row;
    }
    constexpr bool has(SettingUse use) const { return uses.testFlag(use); }
};

enum class SettingDefaults
{
    NewProject,      // ResetDefaults: a new project
    Construction,    // a VorlentDataset just made, before its reset
    OptionsStandard, // the options dialog's "Standaard"
};

// The table, in the order in which a project file holds the settings.
std::span<const SettingDescriptor> ProjectSettingTable();
// The row of a file key; nullptr for a key that is not a setting.
const SettingDescriptor *FindSetting(QStringView key);
// The range of a number setting of the table.
SettingRange RangeOf(IntSetting field);

// Sets every setting that has a default of that kind; the others keep their value.
void ApplySettingDefaults(ProjectSettings &settings, SettingDefaults which);
// Copies the settings with that use.
void CopySettings(const ProjectSettings &from, ProjectSettings &to, SettingUse use);
// Whether the settings with that use are equal; texts compare exactly, case included.
bool SameSettings(const ProjectSettings &a, const ProjectSettings &b, SettingUse use);
// Holds every setting that is clamped on load within its range.
void ClampLoadedSettings(ProjectSettings &settings);

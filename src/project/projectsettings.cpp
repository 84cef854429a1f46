#include "project/projectsettings.h"

#include "project/colorref.h"
#include "project/fillmode.h"
#include "project/settingchoices.h"
#include "project/texts.h"

#include <string_view>
#include <type_traits>

namespace {

using S = ProjectSettings;
using enum SettingUse;

constexpr SettingRange kFlag{0, 1};
constexpr SettingRange kColour{0, 0xffffff};
constexpr SettingRange kAnyNumber{};
constexpr SettingRange choices(int count)
{
    return {0, count - 1};
}
// The ranges the program holds a value in: the row count on load, the rest in the options.
constexpr SettingRange kRows{Limits::kMinRows, Limits::kMaxRows};
constexpr SettingRange kMarginPercent{-100, 100};
constexpr SettingRange kLayerPercent{0, 100};
// A capture timer needs a positive interval; the capture's player holds a hand-edited value in
// the same range.
constexpr SettingRange kCaptureSeconds{1, 3600};
constexpr SettingRange kVolumeDb{-20, 0};

constexpr SettingDefault kKept{};
constexpr SettingDefault text(const char *value)
{
    return SettingDefault(value);
}
constexpr SettingDefault numberedText(TextId id)
{
    return SettingDefault(id);
}

constexpr int kGrey92 = ColorRef::fromRgb(92, 92, 92);

// Saved in the file and part of the project: compared and copied.
constexpr SettingUses kSaved = Compared | Copied;
// Saved, and edited in the options dialog too.
constexpr SettingUses kEdited = kSaved | InOptions;

constexpr SettingDescriptor row(const char *key, IntSetting field, SettingRange range,
                                SettingDefault newProject, SettingDefault optionsStandard,
                                SettingUses uses)
{
    return {key, field, range, newProject, optionsStandard, uses, kKept};
}
// Texts and key codes have no range.
template <typename Value, typename = std::enable_if_t<!std::is_same_v<Value, int>>>
constexpr SettingDescriptor row(const char *key, Value ProjectSettings::*field,
                                SettingDefault newProject, SettingDefault optionsStandard,
                                SettingUses uses)
{
    return {key, field, kAnyNumber, newProject, optionsStandard, uses, kKept};
}

// The settings in the order in which a project file holds them. BestandSoort, BestandVersie and
// BestandEigenLocatie come before them and the series lines after them; the reader and writer
// handle those apart. Columns: file key, field, valid values, the value of a new project (kKept:
// a reset leaves it), the value of the options' "Standaard" (kKept: the button leaves it), uses;
// constructedAs gives the value of a VorlentDataset just made where it differs from a new
// project's, which the start-up reset then replaces.
constexpr SettingDescriptor kSettings[] = {
    // Not compared: the rows follow the series, and are no change the user must be asked to
    // save.
    row("AantalRijen", &S::AantalRijen, kRows, Limits::kGridFormRows, kKept, Copied | ClampedOnLoad)
        .describedAs("rows of the menu screen: the series shown plus the title and status rows"),
    // The title survives a reset.
    row("Titel", &S::Titel, kKept, kKept, kSaved)
        .describedAs("title of the evening at the top of the menu screen"),
    row("Muis", &S::Muis, choices(kMouseStartCount), 0, 0, kEdited)
        .describedAs("mouse: a single click (0) or a double click (1) starts a row"),
    row("RGB1", &S::RGB1, kColour, ColorRef::fromRgb(0, 0, 0), ColorRef::fromRgb(0, 0, 0), kEdited)
        .constructedAs(ColorRef::fromRgb(92, 92, 192))
        .describedAs("background colour of the menu screen"),
    row("RGB2", &S::RGB2, kColour, ColorRef::fromRgb(192, 192, 192),
        ColorRef::fromRgb(192, 192, 192), kEdited)
        .describedAs("text colour of the rows"),
    row("RGB3", &S::RGB3, kColour, kGrey92, kGrey92, kEdited)
        .describedAs("accent colour of the rows: those without a file are drawn in it"),
    row("TitelBalk", &S::TitelBalk, kFlag, 1, 1, kEdited)
        .constructedAs(0)
        .describedAs("title bar: its background filled"),
    // The title's style survives a reset, but not the options' "Standaard".
    row("TitelVet", &S::TitelVet, kFlag, kKept, 0, kEdited).describedAs("title in bold"),
    row("TitelCursief", &S::TitelCursief, kFlag, kKept, 0, kEdited).describedAs("title in italics"),
    row("TitelOnderlijnen", &S::TitelOnderlijnen, kFlag, kKept, 0, kEdited)
        .describedAs("title underlined"),
    row("TitelDoorhalen", &S::TitelDoorhalen, kFlag, kKept, 0, kEdited)
        .describedAs("title struck through"),
    row("StatusBalk", &S::StatusBalk, kFlag, 1, 1, kEdited)
        .constructedAs(0)
        .describedAs("status bar: its background filled"),
    row("StatusLinks", &S::StatusLinks, text("Vorlent"), text("Vorlent"), kEdited)
        .constructedAs(text(""))
        .describedAs("left status text, with tokens"),
    row("StatusMidden", &S::StatusMidden, text(""), text(""), kEdited)
        .describedAs("middle status text, with tokens"),
    row("StatusRechts", &S::StatusRechts, numberedText(TextId::CloseText),
        numberedText(TextId::CloseText), kEdited)
        .constructedAs(text(""))
        .describedAs("right status text, which is also the close button of the menu screen"),
    row("SluitknopVerbergen", &S::SluitknopVerbergen, kFlag, 0, 0, kEdited)
        .describedAs("close button: the right status text hidden"),
    row("Presentatiedatum", &S::Presentatiedatum, kFlag, 1, 1, kEdited)
        .constructedAs(0)
        .describedAs("presentation date: the middle status text gives way to the date"),
    row("Font", &S::Font, text("Verdana"), text("Verdana"), kEdited)
        .describedAs("face name of the screen font"),
    row("Achtergrond", &S::Achtergrond, text(""), text(""), kEdited)
        .describedAs("background: the picture's path, empty for none"),
    row("Uitlijning", &S::Uitlijning, choices(kStoredAlignmentCount), 1, 1, kEdited)
        .describedAs("alignment of the rows: left, centre, right"),
    row("Marge", &S::Marge, kMarginPercent, 0, 0, kEdited)
        .describedAs("margin of the rows, in percent of the screen width"),
    row("Titel_Uitlijning", &S::Titel_Uitlijning, choices(kStoredAlignmentCount), 1, 1, kEdited)
        .describedAs("alignment of the title: left, centre, right"),
    row("Titel_Marge", &S::Titel_Marge, kMarginPercent, 0, 0, kEdited)
        .describedAs("margin of the title, in percent of the screen width"),
    row("Titel_RGB1", &S::Titel_RGB1, kColour, kGrey92, kGrey92, kEdited)
        .describedAs("background colour of the title bar"),
    row("Titel_RGB2", &S::Titel_RGB2, kColour, ColorRef::fromRgb(228, 199, 27),
        ColorRef::fromRgb(228, 199, 27), kEdited)
        .describedAs("text colour of the title"),
    // The options have no control for it, but carry it, reset it and apply it back.
    row("ToonBestandsnamen", &S::ToonBestandsnamen, kFlag, 0, 0, kEdited)
        .describedAs("show file names on the menu screen"),
    row("CheatProjectiedatum", &S::CheatProjectiedatum, kFlag, 0, kKept, kSaved)
        .describedAs("kept and saved; nothing depends on it"),
    row("NegeerSchijfletters", &S::NegeerSchijfletters, kFlag, 0, kKept, kSaved)
        .describedAs("ignore drive letters: the portable setting"),
    row("ToonPadnaam", &S::ToonPadnaam, kFlag, 1, kKept, kSaved)
        .describedAs("show path names: the editor shows whole paths"),
    row("AdvancedOptions", &S::AdvancedOptions, kFlag, 0, 0, kEdited)
        .describedAs("advanced options: start arguments, @open and a volume per series"),
    // The click areas belong to the screens of this instance: neither compared nor copied,
    // and left alone by the options' "Standaard".
    row("ToonKlikgebieden", &S::ToonKlikgebieden, kFlag, 0, kKept, InOptions)
        .describedAs("show the click areas outlined on the screen"),
    row("SerieRemoteToestaan", &S::SerieRemoteToestaan, kFlag, 1, 1,
        kEdited | MachinePresenterFirst)
        .describedAs("series remote allowed: a presenter remote is used"),
    row("SerieRemoteType", &S::SerieRemoteType, choices(4), 0, 0, kEdited | MachinePresenterFirst)
        .describedAs("which presenter remote"),
    // A new project has "Automatic next" on; "Standaard" switches it off.
    row("SerieRemoteAutoNext", &S::SerieRemoteAutoNext, kFlag, 1, 0,
        kEdited | MachinePresenterFirst)
        .describedAs("automatic next: after a series the next one is selected"),
    // Every code 0; "Standaard" leaves the own keys as they are.
    row("PresenterEigenToetsen", &S::PresenterEigenToetsen, 0, kKept, kEdited)
        .describedAs("the presenter's own keys, one code per command slot"),
    // A new project shows its picture whole; "Standaard" stretches it over the screen.
    row("AchtergrondAfbeeldingUitvullen", &S::AchtergrondAfbeeldingUitvullen, choices(3),
        int(FillMode::FillNormal), int(FillMode::FillStretch), kEdited)
        .describedAs("how the background picture fills: whole, stretched or zoomed"),
    row("AchtergrondAfbeeldingDonker", &S::AchtergrondAfbeeldingDonker, kFlag, 0, 0, kEdited)
        .describedAs("a colour layer darkens the background picture"),
    row("AchtergrondHelderheid", &S::AchtergrondHelderheid, kLayerPercent, 50, 50, kEdited)
        .describedAs("strength of the colour layer, in percent"),
    // The layer colour survives a reset, but not the options' "Standaard".
    row("AchtergrondMaskeren_RGB", &S::AchtergrondMaskeren_RGB, kColour, kKept,
        ColorRef::fromRgb(0, 0, 0), kEdited)
        .describedAs("colour of the layer over the background picture"),
    row("FontXL", &S::FontXL, kFlag, 0, 0, kEdited).describedAs("a larger screen font"),
    row("FontHiRes", &S::FontHiRes, kFlag, 0, 0, kEdited)
        .describedAs("font sizes for high resolutions"),
    row("AutomatischToepassen", &S::AutomatischToepassen, kFlag, 0, 0, kEdited)
        .describedAs("apply at once: the options take effect as they are changed"),
    row("NoemerPreviewVenster", &S::NoemerPreviewVenster, kAnyNumber, 2, kKept, kSaved)
        .describedAs("the preview is the screen size divided by this"),
    row("AlternatieveLayout", &S::AlternatieveLayout, kFlag, 0, kKept, kSaved)
        .describedAs("alternative layout: the editor lists the series instead of its grid of ten"),
    row("CaptureSoort", &S::CaptureSoort, choices(kCaptureKindCount), 0, 0, kEdited)
        .describedAs("capture kind: one picture (0) or doubling intervals (1)"),
    row("CaptureDelay", &S::CaptureDelay, kCaptureSeconds, 5, 5, kEdited)
        .describedAs("seconds from a series' start to its one capture"),
    row("StopNaCapture", &S::StopNaCapture, kFlag, 0, 0, kEdited)
        .describedAs("stop the series after its capture"),
    row("InternAfbeeldingen", &S::InternAfbeeldingen, kFlag, 0, 0, kEdited)
        .describedAs("show pictures in the program's own viewer"),
    row("PresentatieschermVerbergen", &S::PresentatieschermVerbergen, kFlag, 0, 0, kEdited)
        .describedAs("hide the presentation screen while an outside show plays"),
    row("VolumeVeranderenPerSerie", &S::VolumeVeranderenPerSerie, kFlag, 0, 0, kEdited)
        .describedAs("change the volume per series"),
    row("VolumeStandaardWaarde", &S::VolumeStandaardWaarde, kVolumeDb, -6, -6, kEdited)
        .describedAs("base volume in dB, added to every series' volume"),
    row("InterneVRL", &S::InterneVRL, kFlag, 0, 0, kEdited | OnlyTopLevel)
        .describedAs("open the projects of a series inside the program"),
    row("InterneAudio", &S::InterneAudio, kFlag, 0, 0, kEdited)
        .describedAs("play sounds with the program's own audio"),
    row("VolumeAudioBestanden", &S::VolumeAudioBestanden, kAnyNumber, 100, kKept, kSaved)
        .describedAs("volume of sound files in the options; playback does not use it"),
    // Outside shows are put full screen on the presentation monitor; a club whose shows place
    // themselves switches it off.
    row("VoorstellingenSchermvullend", &S::VoorstellingenSchermvullend, kFlag, 1, 1, kEdited)
        .describedAs(
            "shows full screen: outside shows are put full screen on the presentation monitor"),
};

// What the table's users rely on: one row a key; "Standaard" only for settings the options
// edit; a load clamp only for a number.
constexpr bool rowsAreConsistent()
{
    for (std::size_t i = 0; i < std::size(kSettings); ++i) {
        const SettingDescriptor &setting = kSettings[i];
        for (std::size_t j = 0; j < i; ++j) {
            if (std::string_view(setting.key) == kSettings[j].key)
                return false;
        }
        const bool options = setting.has(InOptions);
        if (!setting.optionsStandard.isKept() && !options)
            return false;
        if (setting.has(ClampedOnLoad) && !std::holds_alternative<IntSetting>(setting.field))
            return false;
    }
    return true;
}
static_assert(rowsAreConsistent());

const SettingDefault &defaultOf(const SettingDescriptor &setting, SettingDefaults which)
{
    switch (which) {
    case SettingDefaults::NewProject:
        break;
    case SettingDefaults::Construction:
        if (!setting.construction.isKept())
            return setting.construction;
        break;
    case SettingDefaults::OptionsStandard:
        return setting.optionsStandard;
    }
    return setting.newProject;
}

void setTo(ProjectSettings &settings, const SettingField &field, const SettingDefault &value)
{
    if (const auto *number = std::get_if<IntSetting>(&field))
        settings.*(*number) = value.number;
    else if (const auto *text = std::get_if<TextSetting>(&field))
        settings.*(*text) = value.toText();
    else
        (settings.*std::get<KeyCodesSetting>(field)).fill(value.number);
}

} // namespace

QString SettingDefault::toText() const
{
    return kind == Kind::NumberedText ? Texts::text(textId) : QString::fromUtf8(text);
}

std::span<const SettingDescriptor> ProjectSettingTable()
{
    return kSettings;
}

const SettingDescriptor *FindSetting(QStringView key)
{
    for (const SettingDescriptor &setting : kSettings) {
        if (key == QLatin1String(setting.key))
            return &setting;
    }
    return nullptr;
}

SettingRange RangeOf(IntSetting field)
{
    for (const SettingDescriptor &setting : kSettings) {
        if (setting.field == SettingField(field))
            return setting.range;
    }
    Q_ASSERT_X(false, "RangeOf", "a field without a row in the settings table");
    return kAnyNumber;
}

void ApplySettingDefaults(ProjectSettings &settings, SettingDefaults which)
{
    for (const SettingDescriptor &setting : kSettings) {
        const SettingDefault &value = defaultOf(setting, which);
        if (!value.isKept())
            setTo(settings, setting.field, value);
    }
}

void CopySettings(const ProjectSettings &from, ProjectSettings &to, SettingUse use)
{
    for (const SettingDescriptor &setting : kSettings) {
        if (setting.has(use))
            std::visit([&from, &to](auto field) { to.*field = from.*field; }, setting.field);
    }
}

bool SameSettings(const ProjectSettings &a, const ProjectSettings &b, SettingUse use)
{
    for (const SettingDescriptor &setting : kSettings) {
        if (setting.has(use) &&
            !std::visit([&a, &b](auto field) { return a.*field == b.*field; }, setting.field))
            return false;
    }
    return true;
}

void ClampLoadedSettings(ProjectSettings &settings)
{
    for (const SettingDescriptor &setting : kSettings) {
        if (setting.has(ClampedOnLoad)) {
            int &value = settings.*std::get<IntSetting>(setting.field);
            value = qBound(setting.range.minimum, value, setting.range.maximum);
        }
    }
}

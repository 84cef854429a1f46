/*
 * Edits a project's options on a working copy. The copy, m_values, is filled from the project,
 * shown in the controls, read back from them, and written to the project by ApplyOptions once its
 * questions and checks are passed. Changes made by the user mostly run through applyChange, which
 * takes its steps in a fixed order and ends in OptionChanged, where "apply at once" carries them
 * on to the project. Enabling and the sample work largely from m_values, so the controls must be
 * read first. The decoded m_picture has to change together with the path in m_values.
 */
#include "options/cdlg_opties.h"

#include "options/cdlgeigentoetsen.h"
#include "options/cfontpreviewcombo.h"
#include "options/optionsbindings.h"
#include "options/optionsform.h"
#include "options/optionsprompts.h"
#include "options/optionssample.h"
#include "options/smallbackground.h"
#include "platform/fileexists.h"
#include "playback/manual.h"
#include "playback/seriespaths.h"
#include "playback/storedpaths.h"
#include "presentation/driveletterrule.h"
#include "project/colorref.h"
#include "project/filedialogfilters.h"
#include "project/settingchoices.h"
#include "project/texts.h"
#include "project/vorlentdataset.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>

#include <initializer_list>

namespace {

// The sample is small; a picture larger than this is decoded smaller to open the dialog fast.
constexpr int kSampleDecodeLimit = 1280;

// The context string is the key under which translations are looked up; with no translation the
// English text itself comes back.
QString label(const char *text)
{
    return QCoreApplication::translate("CDlg_Opties", text);
}

void enableAll(std::initializer_list<QWidget *> widgets, bool enabled)
{
    for (QWidget *widget : widgets)
        widget->setEnabled(enabled);
}

// An integer as the field holds it; nothing for text that is not one (or too large for one).
std::optional<int> fieldNumber(const QLineEdit *edit)
{
    bool ok = false;
    const int value = edit->text().trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// A JPEG is as often named .jpeg as .jpg here.
const QStringList &backgroundPictureSuffixes()
{
    // Kept in lower case, because isAcceptedPictureType lowers a file's suffix before it looks
    // here. The same list feeds the file dialog's filter, so a type added here is both offered and
    // accepted.
    static const QStringList suffixes{QStringLiteral("jpg"), QStringLiteral("jpeg"),
                                      QStringLiteral("bmp")};
    return suffixes;
}

// Judges by the name's last suffix and not by the content: "a.JPEG" passes, "a.jpg.png" does not.
bool isAcceptedPictureType(const QString &path)
{
    return backgroundPictureSuffixes().contains(QFileInfo(path).suffix().toLower());
}

// The stored filter names .jpg and .bmp only: its first entry lists every type taken here, in
// either letter case, since a camera or Windows names them in capitals.
QString backgroundPictureFilter()
{
    // Entries are separated by ";;" and the first is rebuilt from its name, the part before " (".
    // Its patterns become "*.jpg *.JPG *.jpeg *.JPEG *.bmp *.BMP"; further entries stay as they
    // are.
    QStringList filters =
        qtFileDialogFilter(Texts::text(TextId::BackgroundFilter)).split(QStringLiteral(";;"));
    QStringList patterns;
    for (const QString &suffix : backgroundPictureSuffixes())
        patterns << QStringLiteral("*.") + suffix << QStringLiteral("*.") + suffix.toUpper();
    const QString name = filters.first().section(QStringLiteral(" ("), 0, 0);
    filters.first() = QStringLiteral("%1 (%2)").arg(name, patterns.join(u' '));
    return filters.join(QStringLiteral(";;"));
}

// Gives the size to decode at, with the proportions kept: 4000 by 3000 becomes 1280 by 960, while
// 1280 by 1000 is within the limit and stays whole.
QSize sampleDecodeSize(const QSize &whole)
{
    if (whole.width() <= kSampleDecodeLimit && whole.height() <= kSampleDecodeLimit)
        return whole;
    return whole.scaled(kSampleDecodeLimit, kSampleDecodeLimit, Qt::KeepAspectRatio);
}

} // namespace

/** A number edit and the setting it fills, within the setting's range. */
struct CDlg_Opties::NumberField
{
    QLineEdit *edit;
    IntSetting member;
    bool rangeChecked; // the layer strength has its own message, given after reading

    // Without the range check every integer is accepted here; ApplyOptions tests the layer
    // strength later, and only while the layer is on.
    bool accepts(int number) const { return !rangeChecked || RangeOf(member).contains(number); }
};

// The project is not touched while the members are set up; m_values is what the dialog edits.
// BindOptionsForm needs a finished form, and members are initialised in the order of their
// declaration, so m_form must be declared before m_bindings.
CDlg_Opties::CDlg_Opties(VorlentDataset &project, const OptionsEnvironment &environment,
                         QWidget *parent)
    : QDialog(parent), m_project(project), m_environment(environment),
      m_values(OptionsValues::fromProject(project)), m_form(std::make_unique<OptionsForm>(this)),
      m_bindings(BindOptionsForm(*m_form))
{
    setWindowTitle(label("Options"));
    if (m_environment.fontFamilies.isEmpty())
        m_form->font->FillFontList();
    else
        m_form->font->FillFontList(m_environment.fontFamilies);
    // The lists need their entries before writeControls can select one in them. loadPicture and
    // applyEnabling come later because they work from the values that writeControls has settled.
    fillLists();
    writeControls();
    loadPicture();
    m_form->help->setVisible(ManualExists(m_environment.paths));
    // Only the captions grow; the controls inside keep the dialog's font. A font that merely
    // equals the inherited one would still follow the group's, so it is marked as set in full.
    QFont controls = font();
    controls.setResolveMask(QFont::AllPropertiesResolved);
    QFont caption = font();
    caption.setPointSizeF(caption.pointSizeF() * 2);
    for (QGroupBox *group : {m_form->generalGroup, m_form->titleGroup, m_form->statusGroup}) {
        // Direct children are enough: widgets deeper down inherit their font from these.
        for (QWidget *child : group->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            child->setFont(controls);
        group->setFont(caption);
    }
    m_form->sample->setSource([this](const QSize &inside) { return sampleBackground(inside); });
    applyEnabling();
    applyAutoApplyButtons();
    connectControls();
    // With "apply at once" the opening applies the unchanged values, and may ask already.
    OptionChanged();
}

// Defined here because deleting the form through its unique_ptr needs the complete OptionsForm.
CDlg_Opties::~CDlg_Opties() = default;

// Every entry carries its number as item data, so a choice can be recognised without its
// translated text. The numbers must not shift when an entry is added or moved.
void CDlg_Opties::fillLists()
{
    QComboBox *fill = m_form->fillMode;
    fill->addItem(Texts::text(TextId::FillNormal), 0);
    fill->addItem(Texts::text(TextId::FillStretch), 1);
    fill->addItem(Texts::text(TextId::FillZoom), 2);

    QComboBox *presenter = m_form->presenterType;
    presenter->addItem(Texts::text(TextId::LogitechFullPresenter), 0);
    presenter->addItem(Texts::text(TextId::LogitechSafePresenter), 1);
    presenter->addItem(Texts::text(TextId::KensingtonPresenter), 2);
    // Only the Dutch texts name the fourth remote; an empty entry would be unreadable.
    const QString fourth = Texts::text(TextId::MaxxterPresenter);
    presenter->addItem(fourth.isEmpty() ? label("Maxxter / Action") : fourth, 3);
}

// Ties the controls to the steps their change needs. The signals clicked, activated and
// editingFinished come from what the user does, not from setChecked, setCurrentIndex or setText,
// so writeControls can fill these controls without starting a new round of changes.
void CDlg_Opties::connectControls()
{
    OptionsForm &f = *m_form;
    // No steps are needed where nothing else in the dialog depends on the control. Unless changes
    // are applied at once, the new value then simply waits in its control until the next
    // readControls.
    const auto onChange = [this] { applyChange({}); };
    for (QAbstractButton *button : std::initializer_list<QAbstractButton *>{
             f.titleFill,        f.statusFill,       f.hideCloseText,  f.titleBold,
             f.titleItalic,      f.titleUnderline,   f.titleStrikeOut, f.clickAreas,
             f.internalPictures, f.fontXL,           f.autoNext,       f.hidePresentation,
             f.showsFullScreen,  f.internalProjects, f.internalAudio,  f.singleClick,
             f.doubleClick,      f.titleLeft,        f.titleCentre,    f.titleRight})
        connect(button, &QAbstractButton::clicked, this, onChange);
    for (QLineEdit *edit : {f.statusLeft, f.statusMiddle, f.statusRight, f.margin, f.titleMargin})
        connect(edit, &QLineEdit::editingFinished, this, onChange);
    connect(f.volume, &QSpinBox::editingFinished, this, onChange);
    // The face is taken here, on the user's choice, because readControls leaves it alone.
    connect(f.font, &QComboBox::activated, this, [this] {
        applyChange({}, [this] { m_values.Font = m_form->font->selectedFontName(); });
    });
    connect(f.presenterType, &QComboBox::activated, this, onChange);
    for (QRadioButton *radio : {f.alignLeft, f.alignCentre, f.alignRight}) {
        connect(radio, &QRadioButton::clicked, this,
                [this] { applyChange({}, [this] { m_form->margin->setEnabled(true); }); });
    }
    // The sample is drawn from m_values, so the controls are read first; otherwise it would still
    // show the previous fill mode or layer strength.
    const auto readAndRefreshSample = [this] {
        applyChange(OptionsStep::ReadControls | OptionsStep::Sample);
    };
    connect(f.fillMode, &QComboBox::activated, this, readAndRefreshSample);
    connect(f.layerPercent, &QLineEdit::editingFinished, this, readAndRefreshSample);
    // The same holds for enabling: applyEnabling looks at m_values, which must already hold the
    // new state of the clicked box.
    const auto readEnableChange = [this] {
        applyChange(OptionsStep::ReadControls | OptionsStep::Enabling);
    };
    for (QAbstractButton *button : std::initializer_list<QAbstractButton *>{
             f.presentationDate, f.layer, f.presenter, f.advanced, f.volumePerSeries, f.captureOne,
             f.captureSeveral})
        connect(button, &QAbstractButton::clicked, this, readEnableChange);
    connect(f.autoApply, &QCheckBox::clicked, this,
            [this] { applyChange(OptionsStep::ReadControls | OptionsStep::AutoApplyButtons); });

    connect(f.backgroundColour, &QPushButton::clicked, this,
            [this] { chooseColour(ColourField::Background); });
    connect(f.textColour, &QPushButton::clicked, this, [this] { chooseColour(ColourField::Text); });
    connect(f.accentColour, &QPushButton::clicked, this,
            [this] { chooseColour(ColourField::Accent); });
    connect(f.titleBackgroundColour, &QPushButton::clicked, this,
            [this] { chooseColour(ColourField::TitleBackground); });
    connect(f.titleTextColour, &QPushButton::clicked, this,
            [this] { chooseColour(ColourField::TitleText); });
    const std::pair<ColourSwatch *, ColourField> swatches[] = {
        {f.backgroundSwatch, ColourField::Background},
        {f.textSwatch, ColourField::Text},
        {f.accentSwatch, ColourField::Accent},
        {f.titleBackgroundSwatch, ColourField::TitleBackground},
        {f.titleTextSwatch, ColourField::TitleText}};
    for (const auto &[swatch, field] : swatches) {
        // The field is copied into the lambda, since the loop's array is gone by the time a click
        // comes.
        connect(swatch, &ColourSwatch::clicked, this,
                [this, field = field] { onColourSwatchClicked(field); });
    }
    connect(f.layerSwatch, &ColourSwatch::clicked, this, &CDlg_Opties::onLayerSwatchClicked);
    connect(f.sample, &SamplePreview::clicked, this, &CDlg_Opties::chooseBackgroundPicture);
    connect(f.choosePicture, &QPushButton::clicked, this, &CDlg_Opties::chooseBackgroundPicture);
    connect(f.clearPicture, &QPushButton::clicked, this, &CDlg_Opties::clearBackgroundPicture);
    connect(f.keys, &QPushButton::clicked, this, &CDlg_Opties::editOwnKeys);
    connect(f.defaults, &QPushButton::clicked, this, &CDlg_Opties::restoreDefaults);
    connect(f.apply, &QPushButton::clicked, this, &CDlg_Opties::applyNow);
    connect(f.help, &QPushButton::clicked, this, &CDlg_Opties::openHelp);
    connect(f.ok, &QPushButton::clicked, this, &CDlg_Opties::accept);
    connect(f.cancel, &QPushButton::clicked, this, &CDlg_Opties::reject);
}

// Brings the form and m_values into agreement. Numbers are shown without a range check: a stored
// margin outside its range appears as it is, readControls refuses it and so leaves it in m_values,
// and readNumbers reports it when the options are applied.
void CDlg_Opties::writeControls()
{
    for (const OptionBinding &binding : m_bindings)
        binding.show(m_values);
    m_form->picturePath->setText(m_values.Achtergrond);
    m_form->font->SelectFontByName(m_values.Font);
    for (const NumberField &field : numberFields())
        field.edit->setText(QString::number(m_values.*field.member));
    // A value a control cannot hold (a volume beyond the box's range, a remote type the list
    // does not have) becomes what the control shows, as it will be applied.
    readControls();
}

// The font is taken when the user picks one: a stored face that is not installed here stays
// the project's face instead of becoming the first one of the list.
void CDlg_Opties::readControls()
{
    for (const OptionBinding &binding : m_bindings)
        binding.take(m_values);
    // A number being typed keeps the last good value until it is one; applying tells.
    for (const NumberField &field : numberFields()) {
        const std::optional<int> number = fieldNumber(field.edit);
        if (number && field.accepts(*number))
            m_values.*field.member = *number;
    }
}

// The one list of number edits, shared by writeControls, readControls and readNumbers. Its order
// is the order in which readNumbers complains, and the array's size has to grow with a new field.
std::array<CDlg_Opties::NumberField, 4> CDlg_Opties::numberFields() const
{
    return {{
        {m_form->margin, &ProjectSettings::Marge, true},
        {m_form->layerPercent, &ProjectSettings::AchtergrondHelderheid, false},
        {m_form->captureDelay, &ProjectSettings::CaptureDelay, true},
        {m_form->titleMargin, &ProjectSettings::Titel_Marge, true},
    }};
}

// The strict counterpart of readControls: it stops at the first field that does not hold an
// acceptable number, says so and selects the text for retyping. Fields before it are already in
// m_values by then, but the project is still unchanged.
bool CDlg_Opties::readNumbers()
{
    for (const NumberField &field : numberFields()) {
        const std::optional<int> number = fieldNumber(field.edit);
        if (number && field.accepts(*number)) {
            m_values.*field.member = *number;
            continue;
        }
        const SettingRange range = RangeOf(field.member);
        m_environment.prompts.showWarning(
            this, field.rangeChecked ? label("Please enter an integer between %1 and %2.")
                                           .arg(range.minimum)
                                           .arg(range.maximum)
                                     : label("Please enter an integer."));
        field.edit->setFocus();
        field.edit->selectAll();
        return false;
    }
    return true;
}

// The one place where the dialog writes to the project. Every refusal returns false before
// applyTo, so the project gets the whole set of values or none of them. The caller uses the result
// to decide whether to close or repaint.
bool CDlg_Opties::ApplyOptions()
{
    OptionsPrompts &prompts = m_environment.prompts;
    if (m_form->statusRight->text().isEmpty() &&
        !prompts.askYesNo(this, Texts::text(TextId::EmptyCloseTextQuestion)))
        return false;
    // Compares the project's present setting with the check box, so the question comes only when
    // advanced options are being switched off and there are series whose arguments are at stake.
    // The cheap tests stand first; the series are counted only if those pass.
    if (m_project.AdvancedOptions != 0 && !m_form->advanced->isChecked() &&
        SeriesWithArguments(m_project) > 0 &&
        !prompts.askYesNo(this, Texts::text(TextId::AdvancedOptionsLostQuestion)))
        return false;
    // An emptied margin counts as 0 and an emptied layer strength as 50. This must precede the
    // reading, because empty text is no number and readNumbers would stop at it, as it does for an
    // emptied capture delay.
    for (QLineEdit *edit : {m_form->margin, m_form->titleMargin}) {
        if (edit->text().isEmpty())
            edit->setText(QStringLiteral("0"));
    }
    if (m_form->layerPercent->text().isEmpty())
        m_form->layerPercent->setText(QStringLiteral("50"));
    // Reads everything quietly first, then lets readNumbers go over the number edits again:
    // readControls passes over a bad number without a word, and the old value would otherwise be
    // applied as if it had been typed.
    readControls();
    if (!readNumbers())
        return false;
    // The strength matters only with the layer on, so a number outside the range does not hold up
    // the other options while the layer is off.
    if (m_values.AchtergrondAfbeeldingDonker != 0 &&
        !RangeOf(&ProjectSettings::AchtergrondHelderheid)
             .contains(m_values.AchtergrondHelderheid)) {
        prompts.showWarning(this, Texts::text(TextId::LayerRangeMessage));
        return false;
    }
    m_values.applyTo(m_project);
    return true;
}

// The order is fixed whatever the flags. Reading comes before the change, or old control contents
// could overwrite it; writing comes after, so that the controls show it. Enabling and the buttons
// follow because they look at check boxes as well. The change runs before this returns, which is
// why callers may capture their locals by reference.
void CDlg_Opties::applyChange(OptionsSteps steps, const std::function<void()> &change)
{
    if (steps.testFlag(OptionsStep::ReadControls))
        readControls();
    if (change)
        change();
    if (steps.testFlag(OptionsStep::WriteControls))
        writeControls();
    // applyEnabling ends by refreshing the sample itself, so a separate refresh is needed only
    // without it.
    if (steps.testFlag(OptionsStep::Enabling))
        applyEnabling();
    else if (steps.testFlag(OptionsStep::Sample))
        refreshSample();
    if (steps.testFlag(OptionsStep::AutoApplyButtons))
        applyAutoApplyButtons();
    OptionChanged();
}

void CDlg_Opties::OptionChanged()
{
    if (!m_form->autoApply->isChecked())
        return;
    // Read here as well, because ApplyOptions may stop at one of its questions before it gets to
    // its own reading; m_values then still follows the controls.
    readControls();
    if (ApplyOptions() && m_environment.repaintScreens)
        m_environment.repaintScreens();
}

void CDlg_Opties::accept()
{
    // A refused question or a bad number keeps the dialog open, so the user can correct it.
    if (ApplyOptions())
        QDialog::accept();
}

void CDlg_Opties::applyNow()
{
    if (ApplyOptions() && m_environment.repaintScreens)
        m_environment.repaintScreens();
}

// Expects m_values and the controls to agree: most conditions come from m_values, but the one for
// the volume per series comes from the check box itself.
void CDlg_Opties::applyEnabling()
{
    OptionsForm &f = *m_form;
    const OptionsValues &v = m_values;
    f.statusMiddle->setEnabled(v.Presentatiedatum == 0);
    enableAll({f.captureDelay, f.stopAfterCapture},
              IsChoice(v.CaptureSoort, CaptureKind::OneImage));
    f.volumePerSeries->setEnabled(f.advanced->isChecked());
    applyVolumeEnabling();
    enableAll({f.autoNext, f.presenterType, f.keys}, v.SerieRemoteToestaan != 0);
    // Also sets the controls that depend on the picture, through applySampleEnabling.
    refreshSample();
}

void CDlg_Opties::applyVolumeEnabling()
{
    OptionsForm &f = *m_form;
    // Both settings must be on. With advanced options off the volume stays disabled even if volume
    // per series is still ticked, since that box keeps its tick when it is disabled.
    enableAll({f.volume, f.volumeLabel, f.volumeUnit},
              m_values.VolumeVeranderenPerSerie != 0 && m_values.AdvancedOptions != 0);
}

void CDlg_Opties::applyAutoApplyButtons()
{
    const bool atOnce = m_form->autoApply->isChecked();
    // With changes applied at once there is nothing left for Cancel to withhold or Apply to add.
    // The OK button is then named as a close button but still runs accept, which applies once more
    // and can refuse to close.
    m_form->cancel->setEnabled(!atOnce);
    m_form->apply->setEnabled(!atOnce);
    m_form->ok->setText(atOnce ? Texts::text(TextId::CloseButton) : label("OK"));
}

// Turns the stored form into a path on this computer: first the project's rule for drive letters,
// then the resolver for the project. Code that opens or compares the stored picture has to go
// through here, as m_values keeps the stored form.
QString CDlg_Opties::localPicturePath(const QString &stored) const
{
    const QString path =
        ApplyDriveLetterRule(stored, m_project.NegeerSchijfletters != 0, QString());
    return ProjectPathResolver(m_project).toLocalPath(path);
}

bool CDlg_Opties::isStoredPicture(const QString &localPath) const
{
    if (m_values.Achtergrond.isEmpty())
        return false;
    // Canonical paths compare the files themselves, so a link or a ".." in one of the paths makes
    // no difference. A file that does not exist gives an empty canonical path; without the test
    // for empty, two missing files would count as the same one.
    const QString stored = QFileInfo(localPicturePath(m_values.Achtergrond)).canonicalFilePath();
    return !stored.isEmpty() && stored == QFileInfo(localPath).canonicalFilePath();
}

bool CDlg_Opties::pictureFileExists() const
{
    return !m_values.Achtergrond.isEmpty() && FileExists(localPicturePath(m_values.Achtergrond));
}

void CDlg_Opties::loadPicture()
{
    if (m_values.Achtergrond.isEmpty()) {
        // Without this the sample would go on holding the picture of the previous path.
        m_picture.Release();
        return;
    }
    m_picture.LoadFile(localPicturePath(m_values.Achtergrond), sampleDecodeSize);
}

// Checks the disk each time, so a file that has since been moved away disables its controls too.
// The fill mode and the layer box need the file; the layer's colour and strength need the layer
// switched on as well. Returns whether the file is there.
bool CDlg_Opties::applySampleEnabling()
{
    OptionsForm &f = *m_form;
    const bool exists = pictureFileExists();
    enableAll({f.fillModeLabel, f.fillMode, f.layer}, exists);
    enableAll({f.layerSwatch, f.layerPercent}, exists && m_values.AchtergrondAfbeeldingDonker);
    return exists;
}

// The sample's source, set in the constructor. It repeats the enabling, so the controls beside the
// sample match what is found on disk at that moment.
std::optional<QImage> CDlg_Opties::sampleBackground(const QSize &inside)
{
    if (!applySampleEnabling())
        return std::nullopt;
    return RenderSampleBackground(m_values, m_picture, inside);
}

void CDlg_Opties::refreshSample()
{
    applySampleEnabling();
    m_form->sample->update();
}

// Returns a reference into m_values, so that chooseColour can both read the present colour and
// store the new one through it. The layer's colour is returned after the switch, which gives the
// function a result on every path.
int &CDlg_Opties::colourOf(ColourField field)
{
    switch (field) {
    case ColourField::Background:
        return m_values.RGB1;
    case ColourField::Text:
        return m_values.RGB2;
    case ColourField::Accent:
        return m_values.RGB3;
    case ColourField::TitleBackground:
        return m_values.Titel_RGB1;
    case ColourField::TitleText:
        return m_values.Titel_RGB2;
    case ColourField::Layer:
        break;
    }
    return m_values.AchtergrondMaskeren_RGB;
}

void CDlg_Opties::chooseColour(ColourField field)
{
    int &colour = colourOf(field);
    const std::optional<QColor> chosen =
        m_environment.prompts.chooseColour(this, ColorRef::toQColor(colour));
    // The title bar's colours change nothing when the choice is cancelled.
    const bool titleColour =
        field == ColourField::TitleBackground || field == ColourField::TitleText;
    if (!chosen && titleColour)
        return;
    // A cancelled choice of one of the other colours still goes through these steps, with the
    // colour left as it was.
    applyChange(OptionsStep::WriteControls | OptionsStep::Sample, [&colour, &chosen] {
        if (chosen)
            colour = ColorRef::fromQColor(*chosen);
    });
}

void CDlg_Opties::onColourSwatchClicked(ColourField field)
{
    chooseColour(field);
    const bool titleColour =
        field == ColourField::TitleBackground || field == ColourField::TitleText;
    // Every click on the surface ends with a change; the title colours' own end may not.
    if (titleColour)
        applyChange({});
}

void CDlg_Opties::onLayerSwatchClicked()
{
    // The layer's colour can be chosen only when there is a decoded picture to lie over and the
    // layer is on. A file that exists but could not be decoded therefore opens no chooser; the
    // click just ends as a change without steps.
    if (m_picture.IsLoaded() && m_values.AchtergrondAfbeeldingDonker != 0)
        chooseColour(ColourField::Layer);
    else
        applyChange({});
}

void CDlg_Opties::chooseBackgroundPicture()
{
    const QString initial =
        m_values.Achtergrond.isEmpty() ? QString() : localPicturePath(m_values.Achtergrond);
    const QString chosen = m_environment.prompts.chooseExistingFile(
        this, initial, backgroundPictureFilter(),
        qtDefaultSuffix(Texts::text(TextId::BackgroundSuffix)));
    if (chosen.isEmpty())
        return;
    // The filter only narrows what the file dialog lists, so the type is tested again on the name
    // that comes back.
    if (!isAcceptedPictureType(chosen)) {
        m_environment.prompts.showWarning(this, Texts::text(TextId::BackgroundTypeMessage));
        return;
    }
    // Beside or below the project the picture is kept relative, so the evening can move. The
    // stored picture chosen again keeps its form, Windows's backslashes included.
    const QString path =
        isStoredPicture(chosen)
            ? m_values.Achtergrond
            : StoredFormOf(chosen, m_project.ProjectPath, IsProjectRelative(m_values.Achtergrond));
    applyChange(OptionsStep::WriteControls | OptionsStep::Sample, [this, &path] {
        // The same picture chosen again is not decoded a second time and brings no second message
        // about its size; the steps after the change still run.
        if (path == m_values.Achtergrond)
            return;
        // The path goes first because loadPicture reads it from m_values, and the size warning
        // then judges the newly loaded picture.
        m_values.Achtergrond = path;
        loadPicture();
        warnIfSmallerThanScreen();
    });
}

void CDlg_Opties::warnIfSmallerThanScreen()
{
    const QScreen *display = screen();
    // A screen's geometry is in device-independent pixels; times the ratio it gives real ones, so
    // 1280 by 720 at 1.5 is compared as 1920 by 1080. The message only informs: the picture stays
    // chosen.
    if (display &&
        IsBlownUpOnScreen(m_picture, display->geometry().size() * display->devicePixelRatio()))
        m_environment.prompts.showInformation(this, Texts::text(TextId::SmallBackgroundMessage));
}

void CDlg_Opties::clearBackgroundPicture()
{
    applyChange(OptionsStep::WriteControls | OptionsStep::Sample, [this] {
        // Path and picture go together: the empty path makes applySampleEnabling switch off the
        // fill mode and layer controls, and the release drops the decoded pixels.
        m_values.Achtergrond.clear();
        m_picture.Release();
    });
}

void CDlg_Opties::restoreDefaults()
{
    // Writing must come before the other two steps, since applyEnabling and applyAutoApplyButtons
    // look at check boxes that may still show the old options. The project itself changes only
    // when the options are applied.
    applyChange(OptionsStep::WriteControls | OptionsStep::Enabling | OptionsStep::AutoApplyButtons,
                [this] {
                    m_values.resetToDefaults();
                    m_picture.Release();
                });
}

void CDlg_Opties::editOwnKeys()
{
    CDlgEigenToetsen keys(m_environment.keyCapture, this);
    // The codes go in before the dialog runs and are taken back unless it was rejected, so
    // cancelling leaves the project's own keys in m_values alone.
    keys.KeyCodes = m_values.PresenterEigenToetsen;
    if (keys.exec() == QDialog::Rejected)
        return;
    applyChange({}, [this, &keys] { m_values.PresenterEigenToetsen = keys.KeyCodes; });
}

void CDlg_Opties::openHelp()
{
    OpenManual(m_environment.paths, m_environment.opener);
}

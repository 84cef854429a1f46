/*
 * Carries the option values to the dialog's controls and back through one table. BindOptionsForm
 * pairs each setting, as a pointer to a member, with a control kind and its widgets; show writes
 * the setting into the widgets and take reads it back. Both first pick out text settings by the
 * type of the field and then switch on the control kind for the integer ones. Some values do not
 * survive the round trip unchanged, because a control can hold less than an int.
 */
#include "options/optionsbindings.h"

#include "options/optionsform.h"
#include "options/optionssample.h"
#include "options/optionsvalues.h"
#include "project/colorref.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

namespace {

// The cast is unchecked: the control kind in the table must match the widget's real class, and the
// list must not be empty.
template <typename Widget> Widget *only(const QList<QWidget *> &widgets)
{
    return static_cast<Widget *>(widgets.first());
}

} // namespace

// Qt's setters emit their change signals, such as toggled or valueChanged, when the state really
// changes, so slots connected to those run during this call.
void OptionBinding::show(const OptionsValues &values) const
{
    // The field's type decides here, not control. values.**text first dereferences the pointer
    // that get_if returns and then applies the member pointer found there.
    if (const auto *text = std::get_if<TextSetting>(&field)) {
        only<QLineEdit>(widgets)->setText(values.**text);
        return;
    }
    // Text has returned above; std::get would throw if the field held anything but an IntSetting.
    const int value = values.*std::get<IntSetting>(field);
    switch (control) {
    case Control::CheckBox:
        // Any value but 0 shows as checked, and take then gives 1: a stored 2 comes back as 1.
        only<QCheckBox>(widgets)->setChecked(value != 0);
        break;
    case Control::RadioButtons:
        // A value beyond the buttons checks none.
        if (value >= 0 && value < widgets.size())
            static_cast<QRadioButton *>(widgets[value])->setChecked(true);
        break;
    case Control::ListChoice:
    case Control::ListChoiceOrNone: {
        QComboBox *list = only<QComboBox>(widgets);
        // findData gives -1 for a value that no entry carries, and index -1 leaves nothing
        // selected. With an unknown 7, take then keeps the 7 for ListChoice but writes -1 for
        // ListChoiceOrNone.
        list->setCurrentIndex(list->findData(value));
        break;
    }
    case Control::SpinBox:
        // setValue clamps to the box's range, so a value outside it comes back from take as the
        // nearest limit.
        only<QSpinBox>(widgets)->setValue(value);
        break;
    case Control::ColourSwatch:
        only<ColourSwatch>(widgets)->setColour(ColorRef::toQColor(value));
        break;
    // Present only to complete the switch, as text fields have been handled before it.
    case Control::TextField:
        break;
    }
}

// Writes only the binding's own setting, so the order in which bindings are taken does not matter.
void OptionBinding::take(OptionsValues &values) const
{
    if (const auto *text = std::get_if<TextSetting>(&field)) {
        values.**text = only<QLineEdit>(widgets)->text();
        return;
    }
    // A reference into values, so a branch that assigns nothing leaves the setting as it was.
    int &value = values.*std::get<IntSetting>(field);
    switch (control) {
    case Control::CheckBox:
        value = only<QCheckBox>(widgets)->isChecked() ? 1 : 0;
        break;
    case Control::RadioButtons:
        // The position in widgets is the stored number: with left, centre and right in that order,
        // a checked right button gives 2.
        for (int position = 0; position < widgets.size(); ++position) {
            if (static_cast<QRadioButton *>(widgets[position])->isChecked()) {
                value = position;
                break;
            }
        }
        break;
    case Control::ListChoice:
    case Control::ListChoiceOrNone: {
        const QComboBox *list = only<QComboBox>(widgets);
        // The entry's data is stored, not its index, so entries can change places without changing
        // what a project means. toInt gives 0 for data that is no number.
        if (list->currentIndex() >= 0)
            value = list->currentData().toInt();
        else if (control == Control::ListChoiceOrNone)
            value = -1;
        break;
    }
    case Control::SpinBox:
        value = only<QSpinBox>(widgets)->value();
        break;
    // A swatch is display only here, so reading the controls cannot overwrite a colour set
    // elsewhere.
    case Control::ColourSwatch:
    case Control::TextField:
        break;
    }
}

// The bindings copy the form's widget pointers without owning them, so the widgets must exist
// before this call and outlive the list.
QList<OptionBinding> BindOptionsForm(const OptionsForm &f)
{
    using S = ProjectSettings;
    using C = OptionBinding::Control;
    // Each row names the setting, the control kind and the widgets. A new option of a known kind
    // needs only a row here for show and take to handle it. Changing the order of radio buttons
    // within a row changes the meaning of stored numbers: captureOne is 0 and captureSeveral 1.
    // The order of the rows themselves carries no value.
    return {
        {&S::Muis, C::RadioButtons, {f.singleClick, f.doubleClick}},
        {&S::RGB1, C::ColourSwatch, {f.backgroundSwatch}},
        {&S::RGB2, C::ColourSwatch, {f.textSwatch}},
        {&S::RGB3, C::ColourSwatch, {f.accentSwatch}},
        {&S::AchtergrondAfbeeldingUitvullen, C::ListChoice, {f.fillMode}},
        {&S::AchtergrondAfbeeldingDonker, C::CheckBox, {f.layer}},
        {&S::AchtergrondMaskeren_RGB, C::ColourSwatch, {f.layerSwatch}},
        {&S::FontXL, C::CheckBox, {f.fontXL}},
        {&S::FontHiRes, C::CheckBox, {f.fontHiRes}},
        {&S::Uitlijning, C::RadioButtons, {f.alignLeft, f.alignCentre, f.alignRight}},
        {&S::AdvancedOptions, C::CheckBox, {f.advanced}},
        {&S::VolumeVeranderenPerSerie, C::CheckBox, {f.volumePerSeries}},
        {&S::VolumeStandaardWaarde, C::SpinBox, {f.volume}},
        {&S::ToonKlikgebieden, C::CheckBox, {f.clickAreas}},
        {&S::SerieRemoteToestaan, C::CheckBox, {f.presenter}},
        {&S::SerieRemoteType, C::ListChoiceOrNone, {f.presenterType}},
        {&S::SerieRemoteAutoNext, C::CheckBox, {f.autoNext}},
        {&S::AutomatischToepassen, C::CheckBox, {f.autoApply}},
        {&S::PresentatieschermVerbergen, C::CheckBox, {f.hidePresentation}},
        {&S::VoorstellingenSchermvullend, C::CheckBox, {f.showsFullScreen}},
        {&S::InternAfbeeldingen, C::CheckBox, {f.internalPictures}},
        {&S::InterneAudio, C::CheckBox, {f.internalAudio}},
        {&S::InterneVRL, C::CheckBox, {f.internalProjects}},
        {&S::CaptureSoort, C::RadioButtons, {f.captureOne, f.captureSeveral}},
        {&S::StopNaCapture, C::CheckBox, {f.stopAfterCapture}},
        {&S::Titel_Uitlijning, C::RadioButtons, {f.titleLeft, f.titleCentre, f.titleRight}},
        {&S::TitelVet, C::CheckBox, {f.titleBold}},
        {&S::TitelCursief, C::CheckBox, {f.titleItalic}},
        {&S::TitelOnderlijnen, C::CheckBox, {f.titleUnderline}},
        {&S::TitelDoorhalen, C::CheckBox, {f.titleStrikeOut}},
        {&S::TitelBalk, C::CheckBox, {f.titleFill}},
        {&S::Titel_RGB1, C::ColourSwatch, {f.titleBackgroundSwatch}},
        {&S::Titel_RGB2, C::ColourSwatch, {f.titleTextSwatch}},
        {&S::StatusLinks, C::TextField, {f.statusLeft}},
        {&S::StatusMidden, C::TextField, {f.statusMiddle}},
        {&S::StatusRechts, C::TextField, {f.statusRight}},
        {&S::Presentatiedatum, C::CheckBox, {f.presentationDate}},
        {&S::SluitknopVerbergen, C::CheckBox, {f.hideCloseText}},
        {&S::StatusBalk, C::CheckBox, {f.statusFill}},
    };
}

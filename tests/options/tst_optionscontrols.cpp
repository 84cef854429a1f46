// The options dialog's controls against the settings table: every setting the table marks as
// edited in the options is shown by its control when the dialog opens, and what the user enters
// there reaches the project when the options are applied.
#include "optionsrig.h"

#include "options/cdlgeigentoetsen.h"
#include "options/cfontpreviewcombo.h"
#include "options/optionsbindings.h"
#include "options/optionsform.h"
#include "options/optionssample.h"
#include "project/colorref.h"
#include "support/settingvalues.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

namespace {

/** How the test reads what a control shows, and enters a value there as a user would. */
struct ControlDriver
{
    // Returns the value in the same variant alternative as the settings table uses, an int, a text
    // or the key codes, because the test compares the two variants as a whole.
    std::function<SettingValue(CDlg_Opties &)> shown;
    std::function<void(OptionsRig &, CDlg_Opties &, const SettingValue &)> enter;
};

// A pointer to a member names an edit of the form before any dialog exists, so a driver in the
// static map can be used on whichever dialog is open at the time.
template <typename Widget> using FormMember = Widget *OptionsForm::*;

// The binding of the setting in the dialog's own list; null when the setting has none.
const OptionBinding *bindingOf(const QList<OptionBinding> &bindings, const SettingField &field)
{
    // The result points into the list passed in, so the caller has to keep that list in a variable
    // for as long as it uses the binding.
    for (const OptionBinding &binding : bindings) {
        if (binding.field == field)
            return &binding;
    }
    return nullptr;
}

template <typename Widget> Widget *widgetOf(const QList<QWidget *> &widgets, qsizetype at = 0)
{
    // value() gives null for an index outside the list, so a missing widget ends the run in the
    // same way as one of the wrong kind.
    auto *widget = qobject_cast<Widget *>(widgets.value(at));
    if (!widget)
        qFatal("the bound control is not of its kind");
    return widget;
}

// What the bound control shows, read as the user sees it.
SettingValue shownBy(const OptionBinding &binding)
{
    using C = OptionBinding::Control;
    // Each case returns the type the setting is stored as: numbers, choices and colours as int,
    // text fields as QString.
    switch (binding.control) {
    case C::CheckBox:
        return widgetOf<QCheckBox>(binding.widgets)->isChecked() ? 1 : 0;
    case C::RadioButtons:
        for (qsizetype i = 0; i < binding.widgets.size(); ++i) {
            if (widgetOf<QRadioButton>(binding.widgets, i)->isChecked())
                return int(i);
        }
        // No button is checked. Since -1 is no button's index, the comparison with the expected
        // choice then fails.
        return -1;
    case C::TextField:
        return widgetOf<QLineEdit>(binding.widgets)->text();
    case C::ListChoice:
    case C::ListChoiceOrNone:
        // The setting holds the data of the entry, not its position in the list. With no entry
        // selected the data is invalid and toInt() gives 0.
        return widgetOf<QComboBox>(binding.widgets)->currentData().toInt();
    case C::SpinBox:
        return widgetOf<QSpinBox>(binding.widgets)->value();
    case C::ColourSwatch:
        return ColorRef::fromQColor(widgetOf<ColourSwatch>(binding.widgets)->colour());
    }
    return -1;
}

// Enters the value in the bound control as a user would; a colour through the chooser that a
// click on its swatch opens.
void enterIn(const OptionBinding &binding, OptionsRig &rig, const SettingValue &value)
{
    using C = OptionBinding::Control;
    switch (binding.control) {
    case C::CheckBox:
        widgetOf<QCheckBox>(binding.widgets)->setChecked(std::get<int>(value) != 0);
        break;
    case C::RadioButtons:
        // The value is the position of the button in the binding, the same numbering that shownBy
        // returns: 2 checks the third button.
        widgetOf<QRadioButton>(binding.widgets, std::get<int>(value))->setChecked(true);
        break;
    case C::TextField:
        widgetOf<QLineEdit>(binding.widgets)->setText(std::get<QString>(value));
        break;
    case C::ListChoice:
    case C::ListChoiceOrNone: {
        QComboBox *combo = widgetOf<QComboBox>(binding.widgets);
        // The counterpart of the reading above: the entry is looked up by its data. findData gives
        // -1 for unknown data, which leaves the list without a selection.
        combo->setCurrentIndex(combo->findData(std::get<int>(value)));
        break;
    }
    case C::SpinBox:
        widgetOf<QSpinBox>(binding.widgets)->setValue(std::get<int>(value));
        break;
    case C::ColourSwatch:
        // The chooser's answer has to be ready before the click, since the click is what opens the
        // chooser.
        rig.prompts.colours = {ColorRef::toQColor(std::get<int>(value))};
        QTest::mouseClick(widgetOf<ColourSwatch>(binding.widgets), Qt::LeftButton);
        break;
    }
}

ControlDriver numberField(FormMember<QLineEdit> edit)
{
    // Both lambdas keep their own copy of the member pointer, because they outlive this call in
    // the static map. Text that is no number reads as 0.
    return {
        [edit](CDlg_Opties &dialog) { return SettingValue((dialog.form().*edit)->text().toInt()); },
        [edit](OptionsRig &, CDlg_Opties &dialog, const SettingValue &value) {
            (dialog.form().*edit)->setText(QString::number(std::get<int>(value)));
        }};
}

bool writePicture(const QString &path)
{
    QImage picture(QSize(1600, 900), QImage::Format_RGB32);
    picture.fill(QColor(200, 40, 40));
    return picture.save(path, "JPG");
}

// The layer colour can be chosen only over a picture with the layer on.
void prepareLayer(OptionsRig &rig)
{
    // Runs before the dialog opens, so that the dialog finds the picture and the layer already in
    // the project. A failing QVERIFY leaves only this helper, but still marks the test as failed.
    rig.project.Achtergrond = rig.path(QStringLiteral("laag.jpg"));
    QVERIFY(writePicture(rig.project.Achtergrond));
    rig.project.AchtergrondAfbeeldingDonker = 1;
}

// The test enters the value of a new project: for the picture, none.
ControlDriver picture()
{
    return {[](CDlg_Opties &dialog) { return SettingValue(dialog.form().picturePath->text()); },
            [](OptionsRig &, CDlg_Opties &dialog, const SettingValue &value) {
                // The button can only take the picture away, so an empty path is the one value
                // that can be entered here.
                QVERIFY(std::get<QString>(value).isEmpty());
                QTest::mouseClick(dialog.form().clearPicture, Qt::LeftButton);
            }};
}

ControlDriver fontList()
{
    return {
        [](CDlg_Opties &dialog) { return SettingValue(dialog.form().font->selectedFontName()); },
        [](OptionsRig &, CDlg_Opties &dialog, const SettingValue &value) {
            CFontPreviewCombo *combo = dialog.form().font;
            // The text must match an entry of the list, and findText gives -1 when none does. The
            // test hands the font families to the rig before it opens the dialog.
            const int index = combo->findText(std::get<QString>(value));
            QVERIFY(index >= 0);
            combo->setCurrentIndex(index);
            // Qt emits activated only when a user picks an entry, not for setCurrentIndex, so the
            // signal is sent by hand to complete the choice.
            emit combo->activated(index);
        }};
}

// The own keys are shown and entered in the own-keys dialog that the "Keys" button opens.
void answerOwnKeys(const std::function<void(CDlgEigenToetsen &)> &answer)
{
    // Must be called before the click on the button. The click does not return while the modal
    // dialog is open, so the answer waits as a timer event and runs inside that dialog's own event
    // loop. The function is captured by value because this call has returned by then.
    QTimer::singleShot(0, [answer] {
        auto *keys = qobject_cast<CDlgEigenToetsen *>(QApplication::activeModalWidget());
        QVERIFY(keys);
        answer(*keys);
    });
}

ControlDriver ownKeys()
{
    return {[](CDlg_Opties &dialog) {
                OwnKeyCodes shown{};
                // The reference to the local stays valid, as the click below returns only after
                // the answer has closed the dialog. Rejecting it makes this a reading without an
                // entry.
                answerOwnKeys([&shown](CDlgEigenToetsen &keys) {
                    shown = keys.KeyCodes;
                    keys.reject();
                });
                QTest::mouseClick(dialog.form().keys, Qt::LeftButton);
                return SettingValue(shown);
            },
            [](OptionsRig &, CDlg_Opties &dialog, const SettingValue &value) {
                // The codes are copied into the answer and then put in the dialog as a whole,
                // without pressing keys in its capture panel.
                answerOwnKeys([codes = std::get<OwnKeyCodes>(value)](CDlgEigenToetsen &keys) {
                    keys.KeyCodes = codes;
                    keys.accept();
                });
                QTest::mouseClick(dialog.form().keys, Qt::LeftButton);
            }};
}

// The controls with rules of their own, outside the dialog's list of bound controls.
const std::map<QString, ControlDriver> &ownControls()
{
    using F = OptionsForm;
    // The names are keys of the settings table. A setting stands either here or in the dialog's
    // list of bindings, never in both, which the first test below checks.
    static const std::map<QString, ControlDriver> drivers{
        {"Font", fontList()},
        {"Achtergrond", picture()},
        {"Marge", numberField(&F::margin)},
        {"Titel_Marge", numberField(&F::titleMargin)},
        {"AchtergrondHelderheid", numberField(&F::layerPercent)},
        {"CaptureDelay", numberField(&F::captureDelay)},
        {"PresenterEigenToetsen", ownKeys()},
    };
    return drivers;
}

// Carried by the dialog and applied back, without a control of its own.
const QStringList kWithoutControl{QStringLiteral("ToonBestandsnamen")};

} // namespace

// The two tests cover both directions: the first starts at the controls and asks for a setting,
// the second starts at the settings and asks for a control. A new setting marked for the options
// fails the second until it gets a binding, a driver or a place in the list of those without a
// control.
class TestOptionsControls : public QObject
{
    Q_OBJECT

private slots:
    void everyControlEditsASettingOfTheOptions()
    {
        OptionsRig rig;
        for (const OptionBinding &binding : BindOptionsForm(rig.open().form())) {
            const auto table = ProjectSettingTable();
            const auto setting =
                std::find_if(table.begin(), table.end(),
                             [&binding](const auto &row) { return row.field == binding.field; });
            // Has to come before the two checks that follow, since they read the row that was
            // found.
            QVERIFY(setting != table.end());
            QVERIFY2(setting->has(SettingUse::InOptions), setting->key);
            QVERIFY2(!ownControls().count(QLatin1String(setting->key)), setting->key);
        }
        // The keys above are plain text, so a misspelt or renamed one shows up here as a setting
        // that is not found.
        for (const auto &[key, driver] : ownControls()) {
            const SettingDescriptor *setting = FindSetting(key);
            QVERIFY2(setting && setting->has(SettingUse::InOptions), qPrintable(key));
        }
    }

    void eachSettingOfTheOptionsIsShownAndTaken_data()
    {
        QTest::addColumn<int>("index");
        const auto table = ProjectSettingTable();
        // The row carries the position in the table, and the setting's key is the row's name, so a
        // failure tells at once which setting it concerns.
        for (int index = 0; index < int(table.size()); ++index) {
            if (table[size_t(index)].has(SettingUse::InOptions))
                QTest::newRow(table[size_t(index)].key) << index;
        }
    }
    void eachSettingOfTheOptionsIsShownAndTaken()
    {
        QFETCH(int, index);
        const SettingDescriptor &setting = ProjectSettingTable()[size_t(index)];
        const QString key = QLatin1String(setting.key);
        OptionsRig rig;
        // The project starts with the changed value and the fresh one is entered. If fresh is 0
        // and changed is 1, the control must show 1 when the dialog opens, and after entering 0
        // and applying, the project must hold 0.
        const SettingValue fresh = valueOf(rig.project, setting);
        const SettingValue changed = otherValue(setting, {fresh});
        rig.environment.fontFamilies = {QStringLiteral("Verdana"), QStringLiteral("Walked Font")};

        if (kWithoutControl.contains(key)) {
            setValue(rig.project, setting, changed);
            CDlg_Opties &dialog = rig.open();
            // The project is put back behind the open dialog, so the changed value can return only
            // if the dialog kept it from its opening and writes it on applying.
            setValue(rig.project, setting, fresh);
            QVERIFY(dialog.ApplyOptions());
            QCOMPARE(valueOf(rig.project, setting), changed);
            return;
        }
        if (key == QLatin1String("AchtergrondMaskeren_RGB"))
            prepareLayer(rig);
        setValue(rig.project, setting, changed);
        CDlg_Opties &dialog = rig.open();
        const auto own = ownControls().find(key);
        // Kept in a variable because the binding found below points into it.
        const QList<OptionBinding> bindings = BindOptionsForm(dialog.form());
        const OptionBinding *binding = bindingOf(bindings, setting.field);
        QVERIFY2(own != ownControls().end() || binding,
                 qPrintable(key + QStringLiteral(" has no control")));
        if (binding) {
            QCOMPARE(shownBy(*binding), changed);
            enterIn(*binding, rig, fresh);
        } else {
            QCOMPARE(own->second.shown(dialog), changed);
            own->second.enter(rig, dialog, fresh);
        }
        QVERIFY(dialog.ApplyOptions());
        QCOMPARE(valueOf(rig.project, setting), fresh);
        // Opening, entering and applying a valid value must all pass without a warning to the
        // user.
        QVERIFY(rig.prompts.warnings.isEmpty());
    }
};

QTEST_MAIN(TestOptionsControls)
#include "tst_optionscontrols.moc"

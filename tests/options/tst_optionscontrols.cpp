// The options dialog's controls against the settings table: every setting the table marks as
// edited in the options is shown by its control when the dialog opens, and what the user enters
// there reaches the project when the options are applied.
#include "optionsrig.h"

#include "options/cdlgeigentoetsen.h"
#include "options/cfontpreviewcombo.h"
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

#include <functional>
#include <map>
#include <vector>

namespace {

/** How the test reads what a control shows, and enters a value there as a user would. */
struct ControlDriver
{
    // Returns the value in the type the project holds, such as int 0 or 1 for a check box, so it
    // can be compared directly with the setting.
    std::function<SettingValue(CDlg_Opties &)> shown;
    // Gets the rig as well, because some values are entered by answering a prompt rather than
    // through the control itself.
    std::function<void(OptionsRig &, CDlg_Opties &, const SettingValue &)> enter;
    // What the project needs before the dialog opens for the control to take a value.
    std::function<void(OptionsRig &)> prepare = [](OptionsRig &) {};
};

// A pointer to a member of the form, not to a widget, so the driver table can be built once before
// any dialog exists. Each driver applies it to the form of the dialog it is given.
template <typename Widget> using FormMember = Widget *OptionsForm::*;

// setChecked emits toggled but not clicked, so a dialog reaction tied to clicked would not run
// here.
ControlDriver checkBox(FormMember<QCheckBox> box)
{
    return {[box](CDlg_Opties &dialog) {
                return SettingValue((dialog.form().*box)->isChecked() ? 1 : 0);
            },
            [box](OptionsRig &, CDlg_Opties &dialog, const SettingValue &value) {
                (dialog.form().*box)->setChecked(std::get<int>(value) != 0);
            }};
}

// The stored value is the button's position in the list, so the order matters: with left, centre
// and right, 2 means right.
ControlDriver radios(std::vector<FormMember<QRadioButton>> buttons)
{
    return {[buttons](CDlg_Opties &dialog) {
                for (size_t i = 0; i < buttons.size(); ++i) {
                    if ((dialog.form().*buttons[i])->isChecked())
                        return SettingValue(int(i));
                }
                // No button is checked. -1 is not a position in the list, so it cannot pass for a
                // choice.
                return SettingValue(-1);
            },
            [buttons](OptionsRig &, CDlg_Opties &dialog, const SettingValue &value) {
                (dialog.form().*buttons.at(size_t(std::get<int>(value))))->setChecked(true);
            }};
}

// The setting is the item's data, not its row, so reordering the list does not change the meaning.
// A value that findData does not find gives -1, which clears the selection.
ControlDriver listChoice(FormMember<QComboBox> list)
{
    return {[list](CDlg_Opties &dialog) {
                return SettingValue((dialog.form().*list)->currentData().toInt());
            },
            [list](OptionsRig &, CDlg_Opties &dialog, const SettingValue &value) {
                QComboBox *combo = dialog.form().*list;
                combo->setCurrentIndex(combo->findData(std::get<int>(value)));
            }};
}

// Text that is not a number reads as 0, because toInt() returns 0 when it fails.
ControlDriver numberField(FormMember<QLineEdit> edit)
{
    return {
        [edit](CDlg_Opties &dialog) { return SettingValue((dialog.form().*edit)->text().toInt()); },
        [edit](OptionsRig &, CDlg_Opties &dialog, const SettingValue &value) {
            (dialog.form().*edit)->setText(QString::number(std::get<int>(value)));
        }};
}

ControlDriver textField(FormMember<QLineEdit> edit)
{
    return {[edit](CDlg_Opties &dialog) { return SettingValue((dialog.form().*edit)->text()); },
            [edit](OptionsRig &, CDlg_Opties &dialog, const SettingValue &value) {
                (dialog.form().*edit)->setText(std::get<QString>(value));
            }};
}

// setValue limits the number to the control's range, so a value outside it would read back
// differently.
ControlDriver volumeBox()
{
    return {[](CDlg_Opties &dialog) { return SettingValue(dialog.form().volume->value()); },
            [](OptionsRig &, CDlg_Opties &dialog, const SettingValue &value) {
                dialog.form().volume->setValue(std::get<int>(value));
            }};
}

// A colour is entered through the colour chooser that the opener's click opens.
template <typename Opener>
ControlDriver colour(FormMember<ColourSwatch> swatch, FormMember<Opener> opener)
{
    return {[swatch](CDlg_Opties &dialog) {
                return SettingValue(ColorRef::fromQColor((dialog.form().*swatch)->colour()));
            },
            [opener](OptionsRig &rig, CDlg_Opties &dialog, const SettingValue &value) {
                // The answer is queued before the click, because the click opens the chooser,
                // which takes its colour from here.
                rig.prompts.colours = {ColorRef::toQColor(std::get<int>(value))};
                QTest::mouseClick(dialog.form().*opener, Qt::LeftButton);
            }};
}

// Writes a plain landscape JPEG whatever the path's extension, and returns false if saving fails.
// The fill is needed because a new QImage has undefined contents.
bool writePicture(const QString &path)
{
    QImage picture(QSize(1600, 900), QImage::Format_RGB32);
    picture.fill(QColor(200, 40, 40));
    return picture.save(path, "JPG");
}

// The layer colour can be chosen only over a picture with the layer on.
ControlDriver layerColour()
{
    // Here the swatch is both what shows the colour and what is clicked to choose it. The other
    // colours have a separate button.
    ControlDriver driver = colour(&OptionsForm::layerSwatch, &OptionsForm::layerSwatch);
    // Runs before the dialog opens, since the picture and the layer switch must already be in the
    // project by then. A failed QVERIFY leaves only this lambda, with the failure recorded.
    driver.prepare = [](OptionsRig &rig) {
        rig.project.Achtergrond = rig.path(QStringLiteral("laag.jpg"));
        QVERIFY(writePicture(rig.project.Achtergrond));
        rig.project.AchtergrondAfbeeldingDonker = 1;
    };
    return driver;
}

// The test enters the value of a new project: for the picture, none.
ControlDriver picture()
{
    return {[](CDlg_Opties &dialog) { return SettingValue(dialog.form().picturePath->text()); },
            [](OptionsRig &, CDlg_Opties &dialog, const SettingValue &value) {
                // The clear button can enter nothing but an empty path, so any other value must
                // fail here instead of being silently dropped.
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
            const int index = combo->findText(std::get<QString>(value));
            // The font must be in the list the rig offers. With -1 the next lines would select
            // nothing.
            QVERIFY(index >= 0);
            combo->setCurrentIndex(index);
            // setCurrentIndex does not emit activated, which Qt reserves for a choice made by the
            // user, so it is sent by hand.
            emit combo->activated(index);
        }};
}

// The own keys are shown and entered in the own-keys dialog that the "Keys" button opens.
void answerOwnKeys(const std::function<void(CDlgEigenToetsen &)> &answer)
{
    // Call this before the click that opens the dialog: the modal dialog holds up the caller, and
    // the zero timer fires inside its event loop. The answer is captured by copy because the
    // caller's temporary function is gone by then.
    QTimer::singleShot(0, [answer] {
        auto *keys = qobject_cast<CDlgEigenToetsen *>(QApplication::activeModalWidget());
        QVERIFY(keys);
        answer(*keys);
    });
}

ControlDriver ownKeys()
{
    return {[](CDlg_Opties &dialog) {
                // Starts as zeros and is filled through the reference while the click is still
                // running. That is sound only because the click returns after the modal dialog has
                // closed.
                OwnKeyCodes shown{};
                answerOwnKeys([&shown](CDlgEigenToetsen &keys) {
                    shown = keys.KeyCodes;
                    // Closing by reject keeps the reading from counting as an edit.
                    keys.reject();
                });
                QTest::mouseClick(dialog.form().keys, Qt::LeftButton);
                return SettingValue(shown);
            },
            [](OptionsRig &, CDlg_Opties &dialog, const SettingValue &value) {
                // The codes are copied into the lambda, so they do not depend on the lifetime of
                // the value passed in. They are set before accept(), which closes the dialog with
                // them.
                answerOwnKeys([codes = std::get<OwnKeyCodes>(value)](CDlgEigenToetsen &keys) {
                    keys.KeyCodes = codes;
                    keys.accept();
                });
                QTest::mouseClick(dialog.form().keys, Qt::LeftButton);
            }};
}

// Maps a setting's key to the driver of its control. An options setting missing both here and in
// kWithoutControl fails its row with "has no control", so a new one needs an entry in one of the
// two.
const std::map<QString, ControlDriver> &controls()
{
    using F = OptionsForm;
    // Built on the first call and shared by all rows. The drivers hold no dialog, so reuse carries
    // nothing from one row to the next.
    static const std::map<QString, ControlDriver> drivers{
        {"Muis", radios({&F::singleClick, &F::doubleClick})},
        {"RGB1", colour(&F::backgroundSwatch, &F::backgroundColour)},
        {"RGB2", colour(&F::textSwatch, &F::textColour)},
        {"RGB3", colour(&F::accentSwatch, &F::accentColour)},
        {"TitelBalk", checkBox(&F::titleFill)},
        {"TitelVet", checkBox(&F::titleBold)},
        {"TitelCursief", checkBox(&F::titleItalic)},
        {"TitelOnderlijnen", checkBox(&F::titleUnderline)},
        {"TitelDoorhalen", checkBox(&F::titleStrikeOut)},
        {"StatusBalk", checkBox(&F::statusFill)},
        {"StatusLinks", textField(&F::statusLeft)},
        {"StatusMidden", textField(&F::statusMiddle)},
        {"StatusRechts", textField(&F::statusRight)},
        {"SluitknopVerbergen", checkBox(&F::hideCloseText)},
        {"Presentatiedatum", checkBox(&F::presentationDate)},
        {"Font", fontList()},
        {"Achtergrond", picture()},
        {"Uitlijning", radios({&F::alignLeft, &F::alignCentre, &F::alignRight})},
        {"Marge", numberField(&F::margin)},
        {"Titel_Uitlijning", radios({&F::titleLeft, &F::titleCentre, &F::titleRight})},
        {"Titel_Marge", numberField(&F::titleMargin)},
        {"Titel_RGB1", colour(&F::titleBackgroundSwatch, &F::titleBackgroundColour)},
        {"Titel_RGB2", colour(&F::titleTextSwatch, &F::titleTextColour)},
        {"AdvancedOptions", checkBox(&F::advanced)},
        {"ToonKlikgebieden", checkBox(&F::clickAreas)},
        {"SerieRemoteToestaan", checkBox(&F::presenter)},
        {"SerieRemoteType", listChoice(&F::presenterType)},
        {"SerieRemoteAutoNext", checkBox(&F::autoNext)},
        {"PresenterEigenToetsen", ownKeys()},
        {"AchtergrondAfbeeldingUitvullen", listChoice(&F::fillMode)},
        {"AchtergrondAfbeeldingDonker", checkBox(&F::layer)},
        {"AchtergrondHelderheid", numberField(&F::layerPercent)},
        {"AchtergrondMaskeren_RGB", layerColour()},
        {"FontXL", checkBox(&F::fontXL)},
        {"FontHiRes", checkBox(&F::fontHiRes)},
        {"AutomatischToepassen", checkBox(&F::autoApply)},
        {"CaptureSoort", radios({&F::captureOne, &F::captureSeveral})},
        {"CaptureDelay", numberField(&F::captureDelay)},
        {"StopNaCapture", checkBox(&F::stopAfterCapture)},
        {"InternAfbeeldingen", checkBox(&F::internalPictures)},
        {"PresentatieschermVerbergen", checkBox(&F::hidePresentation)},
        {"VoorstellingenSchermvullend", checkBox(&F::showsFullScreen)},
        {"VolumeVeranderenPerSerie", checkBox(&F::volumePerSeries)},
        {"VolumeStandaardWaarde", volumeBox()},
        {"InterneVRL", checkBox(&F::internalProjects)},
        {"InterneAudio", checkBox(&F::internalAudio)},
    };
    return drivers;
}

// Carried by the dialog and applied back, without a control of its own.
const QStringList kWithoutControl{QStringLiteral("ToonBestandsnamen")};

} // namespace

class TestOptionsControls : public QObject
{
    Q_OBJECT

private slots:
    // Checks the opposite direction to the test below: a key left here after a setting is renamed,
    // removed or taken out of the options would otherwise go unnoticed.
    void everyControlEditsASettingOfTheOptions()
    {
        for (const auto &[key, driver] : controls()) {
            const SettingDescriptor *setting = FindSetting(key);
            QVERIFY2(setting && setting->has(SettingUse::InOptions), qPrintable(key));
        }
    }

    void eachSettingOfTheOptionsIsShownAndTaken_data()
    {
        QTest::addColumn<int>("index");
        const auto table = ProjectSettingTable();
        for (int index = 0; index < int(table.size()); ++index) {
            // One row for each options setting, named after its key, so a failure names the
            // setting. The row carries the index because int needs no meta-type declaration.
            if (table[size_t(index)].has(SettingUse::InOptions))
                QTest::newRow(table[size_t(index)].key) << index;
        }
    }
    // Goes both ways with two different values. If fresh is 0 and changed is 1, the project holds
    // 1 when the dialog opens, the control must show 1, then 0 is entered and applying must bring
    // the project back to 0. Had the values been equal, a control that did nothing would pass.
    void eachSettingOfTheOptionsIsShownAndTaken()
    {
        QFETCH(int, index);
        const SettingDescriptor &setting = ProjectSettingTable()[size_t(index)];
        const QString key = QLatin1String(setting.key);
        OptionsRig rig;
        const SettingValue fresh = valueOf(rig.project, setting);
        const SettingValue changed = otherValue(setting, {fresh});
        // Set before the dialog opens, so that the font driver can find the names it looks up in
        // the list.
        rig.environment.fontFamilies = {QStringLiteral("Verdana"), QStringLiteral("Walked Font")};

        if (kWithoutControl.contains(key)) {
            setValue(rig.project, setting, changed);
            CDlg_Opties &dialog = rig.open();
            // The project is put back behind the open dialog's back. Applying must then restore
            // the changed value, which can come only from what the dialog kept when it opened.
            setValue(rig.project, setting, fresh);
            QVERIFY(dialog.ApplyOptions());
            QCOMPARE(valueOf(rig.project, setting), changed);
            return;
        }
        const auto driver = controls().find(key);
        QVERIFY2(driver != controls().end(), qPrintable(key + QStringLiteral(" has no control")));
        // Preparation comes before setValue because it writes project settings itself. In this
        // order the setting under test has the last word.
        driver->second.prepare(rig);
        setValue(rig.project, setting, changed);
        CDlg_Opties &dialog = rig.open();
        QCOMPARE(driver->second.shown(dialog), changed);

        driver->second.enter(rig, dialog, fresh);
        QVERIFY(dialog.ApplyOptions());
        QCOMPARE(valueOf(rig.project, setting), fresh);
        // The values went through without the dialog raising a warning.
        QVERIFY(rig.prompts.warnings.isEmpty());
    }
};

QTEST_MAIN(TestOptionsControls)
#include "tst_optionscontrols.moc"

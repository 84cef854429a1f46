// The options dialog: the members applied in one step, what it asks and tells, the defaults,
// "apply at once", the number fields, the background picture and the own keys.
#include "optionsrig.h"

#include "options/cdlgeigentoetsen.h"
#include "options/cfontpreviewcombo.h"
#include "options/optionsform.h"
#include "options/optionssample.h"
#include "project/colorref.h"
#include "project/texts.h"
#include "project/uitranslation.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

// Lets the language stand as a column in the table of presenterListHasFourNamedEntries().
Q_DECLARE_METATYPE(UiLanguage)

namespace {

// Types as a user would, key by key, so the field's own input rules and edit signals take part;
// setText() would pass by both. An empty text just leaves the field cleared.
void typeInto(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->selectAll();
    edit->del();
    QTest::keyClicks(edit, text);
}

// The format is passed on explicitly, so the content does not follow from the file name. That lets
// pictureTypes() put JPEG data into a file called e.png. The result is false when the file could
// not be written.
bool writePicture(const QString &path, const QSize &size, const char *format = "JPG")
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(QColor(200, 40, 40));
    return picture.save(path, format);
}

} // namespace

// Each test builds its own OptionsRig, which holds the project, the recorded prompts and the
// dialog. The order matters: fill the project, call open(), put the prepared answers into
// rig.prompts, then click. Project values are what was applied, while dialog.values() shows what
// is still pending.
class TestCDlgOpties : public QObject
{
    Q_OBJECT

private slots:
    void numberFieldsTakeOnlyTheirRange_data();
    void numberFieldsTakeOnlyTheirRange();
    void volumeStaysWithinItsLimits_data();
    void volumeStaysWithinItsLimits();
    void emptyCloseTextAsksFirst();
    void emptyCloseTextIsAskedAtOpeningWithApplyAtOnce();
    void switchingAdvancedOffAsksAboutArguments();
    void applyAtOnceChangesTheProjectWithEachClick();
    void defaultsResetTheirFieldsOnly();
    void cancelKeepsWhatWasApplied();
    void fontNotInstalledStaysTheProjectsFont();
    void presenterListHasFourNamedEntries_data();
    void presenterListHasFourNamedEntries();
    void pictureTypes_data();
    void pictureTypes();
    void smallPictureWarnsOncePerPath();
    void aBackgroundBesideTheProjectIsKeptRelative();
    void choosingTheStoredBackgroundAgainKeepsItsForm_data();
    void choosingTheStoredBackgroundAgainKeepsItsForm();
    void aPictureOfTheScreensPixelsIsNotSmallAtAnyResolution();
    void brokenPicturesShowNoPicture_data();
    void brokenPicturesShowNoPicture();
    void enablingFollowsTheSwitches();
    void ownKeysComeBackUnlessCancelled();
    void colourSwatchesChooseTheirColour();
    void helpOnlyWithAManual();
    void onlyTheGroupCaptionsAreEnlarged();
};

void TestCDlgOpties::numberFieldsTakeOnlyTheirRange_data()
{
    // A refused entry leaves the project's value alone and keeps the typed text in the field, so
    // the user can correct it. An accepted one is written back in its plain form, which is why an
    // empty margin is shown as "0" afterwards.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("applied");
    QTest::addColumn<int>("expected");  // the project's value afterwards
    QTest::addColumn<QString>("shown"); // the field's text afterwards

    // The project starts with margin 0, title margin 0, layer 50, capture delay 5.
    QTest::newRow("margin 12") << "margin"
                               << "12" << true << 12 << "12";
    QTest::newRow("margin -10") << "margin"
                                << "-10" << true << -10 << "-10";
    QTest::newRow("margin empty") << "margin"
                                  << "" << true << 0 << "0";
    QTest::newRow("margin abc") << "margin"
                                << "abc" << false << 0 << "abc";
    QTest::newRow("margin minus") << "margin"
                                  << "-" << false << 0 << "-";
    // The number does not fit in an int. It has to be refused as a whole and must not arrive as
    // some wrapped or clipped value.
    QTest::newRow("margin huge") << "margin"
                                 << "999999999999" << false << 0 << "999999999999";
    QTest::newRow("margin 150") << "margin"
                                << "150" << false << 0 << "150";
    QTest::newRow("title margin empty") << "titleMargin"
                                        << "" << true << 0 << "0";
    QTest::newRow("title margin abc") << "titleMargin"
                                      << "abc" << false << 0 << "abc";
    QTest::newRow("title margin 7") << "titleMargin"
                                    << "7" << true << 7 << "7";
    QTest::newRow("layer 80") << "layerPercent"
                              << "80" << true << 80 << "80";
    // An empty layer field is filled with 50. The project starts at 50 too, so this row shows that
    // the field is refilled, not where the number comes from.
    QTest::newRow("layer empty") << "layerPercent"
                                 << "" << true << 50 << "50";
    // One past either end of a percentage: 101 here and -1 in the next row are both refused, and
    // 50 stays.
    QTest::newRow("layer 101") << "layerPercent"
                               << "101" << false << 50 << "101";
    QTest::newRow("layer -1") << "layerPercent"
                              << "-1" << false << 50 << "-1";
    QTest::newRow("layer huge") << "layerPercent"
                                << "999999999999" << false << 50 << "999999999999";
    QTest::newRow("layer minus") << "layerPercent"
                                 << "-" << false << 50 << "-";
    QTest::newRow("delay 12") << "captureDelay"
                              << "12" << true << 12 << "12";
    // Unlike the margins and the layer, an empty delay has no value to fall back on and is
    // refused.
    QTest::newRow("delay empty") << "captureDelay"
                                 << "" << false << 5 << "";
    QTest::newRow("delay abc") << "captureDelay"
                               << "abc" << false << 5 << "abc";
    // No delay would capture without pause; the player takes a second at the least too.
    QTest::newRow("delay 0") << "captureDelay"
                             << "0" << false << 5 << "0";
    QTest::newRow("delay 1") << "captureDelay"
                             << "1" << true << 1 << "1";
    QTest::newRow("delay huge") << "captureDelay"
                                << "999999999999" << false << 5 << "999999999999";
}

void TestCDlgOpties::numberFieldsTakeOnlyTheirRange()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(bool, applied);
    QFETCH(int, expected);
    QFETCH(QString, shown);

    // The starting values go in before open(). They differ from what most refused rows type, so an
    // entry that slipped through would be seen.
    OptionsRig rig;
    rig.project.AchtergrondAfbeeldingDonker = 1;
    rig.project.AchtergrondHelderheid = 50;
    rig.project.CaptureDelay = 5;
    CDlg_Opties &dialog = rig.open();
    OptionsForm &form = dialog.form();
    // Ties the field names of the table to the edit and to the project member it fills. The map is
    // built after open(), because the form's widgets are needed for it, and at() throws on a
    // misspelt name.
    const std::map<QString, std::pair<QLineEdit *, int VorlentDataset::*>> fields{
        {QStringLiteral("margin"), {form.margin, &VorlentDataset::Marge}},
        {QStringLiteral("titleMargin"), {form.titleMargin, &VorlentDataset::Titel_Marge}},
        {QStringLiteral("layerPercent"),
         {form.layerPercent, &VorlentDataset::AchtergrondHelderheid}},
        {QStringLiteral("captureDelay"), {form.captureDelay, &VorlentDataset::CaptureDelay}}};
    const auto [edit, member] = fields.at(field);
    // The layer field is open only with a picture; the dialog's checks do not depend on it.
    edit->setEnabled(true);
    // The text is only typed here; the check comes with the click on "Apply" below.
    typeInto(edit, typed);
    // The title is changed behind the dialog's back after it opened. Applying the whole project as
    // it was at opening would put the old title back and fail the last comparison.
    rig.project.Titel = QStringLiteral("marker"); // applying must not touch other fields
    QTest::mouseClick(form.apply, Qt::LeftButton);

    QCOMPARE(rig.project.*member, expected);
    QCOMPARE(edit->text(), shown);
    // An entry is either applied with one repaint and no warning, or refused with one warning and
    // no repaint.
    QCOMPARE(rig.prompts.warnings.size(), applied ? 0 : 1);
    QCOMPARE(rig.repaints, applied ? 1 : 0);
    // toInt() gives 0 for text that is no number and for one that is too large, so the range
    // message is only demanded for 101 and -1, not for "-" or the huge number.
    if (!applied && field == QLatin1String("layerPercent") && typed.toInt() != 0)
        QCOMPARE(rig.prompts.warnings.first(), Texts::text(TextId::LayerRangeMessage));
    QCOMPARE(rig.project.Titel, QStringLiteral("marker"));
}

void TestCDlgOpties::volumeStaysWithinItsLimits_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("expected");

    // The project starts at -6. Rows named "keeps" type something that never becomes a number in
    // range, and -6 has to come back.
    QTest::newRow("-12") << "-12" << 0 << -12;
    QTest::newRow("abc keeps") << "abc" << 0 << -6;
    QTest::newRow("minus keeps") << "-" << 0 << -6;
    QTest::newRow("huge keeps") << "999999999999" << 0 << -6;
    QTest::newRow("empty keeps") << "" << 0 << -6;
    // The keys are judged one at a time: "-2" is within the limits, the 5 would make -25 and is
    // turned away, and so -2 remains.
    QTest::newRow("-25: the 5 is refused") << "-25" << 0 << -2;
    // -1 plus 3 would be 2 and stops at 0; in the next row -19 less 4 would be -23 and stops at
    // -20.
    QTest::newRow("up stops at 0") << "-1" << 3 << 0;
    QTest::newRow("down stops at -20") << "-19" << -4 << -20;
}

void TestCDlgOpties::volumeStaysWithinItsLimits()
{
    QFETCH(QString, typed);
    QFETCH(int, steps);
    QFETCH(int, expected);

    OptionsRig rig;
    // The volume field is open only with both the advanced options and the volume per series
    // switched on. The check for isEnabled() guards this, as keys typed into a closed field would
    // prove nothing.
    rig.project.AdvancedOptions = 1;
    rig.project.VolumeVeranderenPerSerie = 1;
    rig.project.VolumeStandaardWaarde = -6;
    CDlg_Opties &dialog = rig.open();
    QSpinBox *volume = dialog.form().volume;
    QVERIFY(volume->isEnabled());
    volume->setFocus();
    volume->selectAll();
    QTest::keyClick(volume, Qt::Key_Delete);
    QTest::keyClicks(volume, typed);
    // Turns the typed text into the spin box's value, so that the steps count from that number.
    volume->interpretText();
    volume->stepBy(steps);
    QTest::mouseClick(dialog.form().apply, Qt::LeftButton);
    QCOMPARE(rig.project.VolumeStandaardWaarde, expected);
}

void TestCDlgOpties::emptyCloseTextAsksFirst()
{
    OptionsRig rig;
    CDlg_Opties &dialog = rig.open();
    typeInto(dialog.form().statusRight, QString());
    typeInto(dialog.form().margin, QStringLiteral("9"));

    // A "no" stops the whole apply: the margin of 9 typed beside the empty close text must not
    // reach the project either.
    rig.prompts.answers = {false};
    QVERIFY(!dialog.ApplyOptions());
    QCOMPARE(rig.prompts.questions, QStringList{Texts::text(TextId::EmptyCloseTextQuestion)});
    QCOMPARE(rig.project.Marge, 0);
    QCOMPARE(rig.project.StatusRechts, QStringLiteral("Close"));

    // The form still holds both changes after the "no", so the same call with a "yes" applies them
    // together without typing anything again.
    rig.prompts.answers = {true};
    QVERIFY(dialog.ApplyOptions());
    QCOMPARE(rig.project.Marge, 9);
    QCOMPARE(rig.project.StatusRechts, QString());
}

void TestCDlgOpties::emptyCloseTextIsAskedAtOpeningWithApplyAtOnce()
{
    OptionsRig rig;
    // No click follows open(): with "apply at once" on, opening alone has to raise the question.
    rig.project.AutomatischToepassen = 1;
    rig.project.StatusRechts.clear();
    rig.open();
    QCOMPARE(rig.prompts.questions, QStringList{Texts::text(TextId::EmptyCloseTextQuestion)});
}

void TestCDlgOpties::switchingAdvancedOffAsksAboutArguments()
{
    OptionsRig rig;
    rig.project.AdvancedOptions = 1;
    // Fourteen series are shown, and index 11 is the twelfth, so its arguments lie past the tenth
    // but within the shown ones.
    rig.project.AantalRijen = 14;
    // Beyond the tenth series too: switching off would empty every shown series' arguments.
    rig.project.series[11].arguments = QStringLiteral("-loop");
    CDlg_Opties &dialog = rig.open();
    // The click only changes the form. The question comes with OK, when the arguments would really
    // be lost.
    QTest::mouseClick(dialog.form().advanced, Qt::LeftButton);
    QVERIFY(!dialog.form().advanced->isChecked());

    // After a "no" the dialog has not been accepted and the project keeps its setting, but the box
    // stays unticked. The user's choice is not reversed, and the next OK can be answered
    // differently.
    rig.prompts.answers = {false};
    QTest::mouseClick(dialog.form().ok, Qt::LeftButton);
    QCOMPARE(rig.prompts.questions, QStringList{Texts::text(TextId::AdvancedOptionsLostQuestion)});
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(rig.project.AdvancedOptions, 1);
    QVERIFY(!dialog.form().advanced->isChecked());

    rig.prompts.answers = {true};
    QTest::mouseClick(dialog.form().ok, Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(rig.project.AdvancedOptions, 0);

    // Without any arguments there is nothing to ask.
    OptionsRig plain;
    plain.project.AdvancedOptions = 1;
    CDlg_Opties &second = plain.open();
    QTest::mouseClick(second.form().advanced, Qt::LeftButton);
    QVERIFY(second.ApplyOptions());
    QVERIFY(plain.prompts.questions.isEmpty());
}

void TestCDlgOpties::applyAtOnceChangesTheProjectWithEachClick()
{
    OptionsRig rig;
    rig.project.AutomatischToepassen = 1;
    CDlg_Opties &dialog = rig.open();
    OptionsForm &form = dialog.form();
    QVERIFY(!form.cancel->isEnabled());
    QCOMPARE(form.ok->text(), Texts::text(TextId::CloseButton));
    // Opening may already repaint in this mode, so the count is taken here and only the difference
    // made by the click is checked.
    const int afterOpening = rig.repaints;

    QTest::mouseClick(form.titleBold, Qt::LeftButton);
    QCOMPARE(rig.project.TitelVet, 1);
    QCOMPARE(rig.repaints, afterOpening + 1);

    // Hi-Res has no handler of its own: it comes with the next other change.
    QTest::mouseClick(form.fontHiRes, Qt::LeftButton);
    QCOMPARE(rig.project.FontHiRes, 0);
    // A click that does have a handler applies the whole form, and so brings the waiting Hi-Res
    // setting along.
    QTest::mouseClick(form.clickAreas, Qt::LeftButton);
    QCOMPARE(rig.project.FontHiRes, 1);
    QCOMPARE(rig.project.ToonKlikgebieden, 1);

    // Switched off, changes wait for OK or "Apply" again, and Cancel is possible.
    QTest::mouseClick(form.autoApply, Qt::LeftButton);
    QVERIFY(form.cancel->isEnabled());
    QCOMPARE(form.ok->text(), QStringLiteral("OK"));
    // With the switch off the click must leave the project at 0 until "Apply" is pressed.
    QTest::mouseClick(form.titleItalic, Qt::LeftButton);
    QCOMPARE(rig.project.TitelCursief, 0);
    QTest::mouseClick(form.apply, Qt::LeftButton);
    QCOMPARE(rig.project.TitelCursief, 1);
    QCOMPARE(rig.project.AutomatischToepassen, 0);
}

void TestCDlgOpties::defaultsResetTheirFieldsOnly()
{
    OptionsRig rig;
    VorlentDataset &p = rig.project;
    // Each field is set to something other than its default, so a field that is left out of the
    // reset shows up. The click areas and the own presenter keys are set as well, to prove that
    // they survive it.
    p.Muis = 1;
    p.TitelBalk = 0;
    p.TitelVet = 1;
    p.StatusLinks = QStringLiteral("Club");
    p.StatusMidden = QStringLiteral("middle");
    p.RGB1 = ColorRef::fromRgb(1, 2, 3);
    p.Titel_RGB2 = 0;
    p.Font = QStringLiteral("Courier");
    p.AchtergrondAfbeeldingUitvullen = 2;
    p.AchtergrondHelderheid = 80;
    p.Marge = 12;
    p.SerieRemoteToestaan = 0;
    p.CaptureDelay = 30;
    p.VolumeStandaardWaarde = -15;
    p.ToonBestandsnamen = 1;
    p.ToonKlikgebieden = 1;
    p.PresenterEigenToetsen[3] = 120;
    CDlg_Opties &dialog = rig.open();
    QTest::mouseClick(dialog.form().defaults, Qt::LeftButton);
    // The project is read after OK, so the test covers the way from the reset form into the
    // project as well as the reset itself.
    QTest::mouseClick(dialog.form().ok, Qt::LeftButton);

    QCOMPARE(p.Muis, 0);
    QCOMPARE(p.TitelBalk, 1);
    QCOMPARE(p.TitelVet, 0);
    QCOMPARE(p.StatusLinks, QStringLiteral("Vorlent"));
    QCOMPARE(p.StatusMidden, QString());
    QCOMPARE(p.StatusRechts, Texts::text(TextId::CloseText));
    QCOMPARE(p.RGB1, 0);
    QCOMPARE(p.RGB2, ColorRef::fromRgb(192, 192, 192));
    QCOMPARE(p.Titel_RGB1, ColorRef::fromRgb(92, 92, 92));
    QCOMPARE(p.Titel_RGB2, ColorRef::fromRgb(228, 199, 27));
    QCOMPARE(p.Font, QStringLiteral("Verdana"));
    QCOMPARE(p.AchtergrondAfbeeldingUitvullen, 1); // stretch, not normal
    // The list in the dialog has to show the same choice as the stored number 1.
    QCOMPARE(dialog.form().fillMode->currentText(), Texts::text(TextId::FillStretch));
    QCOMPARE(p.AchtergrondHelderheid, 50);
    QCOMPARE(p.Marge, 0);
    QCOMPARE(p.SerieRemoteToestaan, 1);
    QCOMPARE(p.CaptureDelay, 5);
    QCOMPARE(p.VolumeStandaardWaarde, -6);
    QCOMPARE(p.ToonBestandsnamen, 0);
    // These two are not among the defaults: the click areas stay on and own key 3 stays 120.
    QCOMPARE(p.ToonKlikgebieden, 1);
    QCOMPARE(p.PresenterEigenToetsen[3], 120);
    QVERIFY(!dialog.form().statusMiddle->isEnabled()); // the presentation date is on
}

void TestCDlgOpties::cancelKeepsWhatWasApplied()
{
    OptionsRig rig;
    CDlg_Opties &dialog = rig.open();
    // Margin 4 is applied, 8 is only typed. Cancel drops the 8 but does not take back the 4,
    // although the dialog ends as rejected.
    typeInto(dialog.form().margin, QStringLiteral("4"));
    QTest::mouseClick(dialog.form().apply, Qt::LeftButton);
    typeInto(dialog.form().margin, QStringLiteral("8"));
    QTest::mouseClick(dialog.form().cancel, Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(rig.project.Marge, 4);
}

void TestCDlgOpties::fontNotInstalledStaysTheProjectsFont()
{
    OptionsRig rig;
    // The name must belong to no installed font, or the dialog would have no replacement to show.
    rig.project.Font = QStringLiteral("No Such Face 4711");
    CDlg_Opties &dialog = rig.open();
    // Shown as itself and the face the screen gets, not as the first installed family.
    QCOMPARE(dialog.form().font->selectedFontName(), QStringLiteral("No Such Face 4711"));
    // What follows the arrow depends on the fonts of the machine, so only the beginning is
    // compared.
    QVERIFY(
        dialog.form().font->currentText().startsWith(QStringLiteral("No Such Face 4711 \u2192 ")));
    // The new list lacks the project's font. Filling it must not quietly select Arial, as OK would
    // then write that into the project.
    dialog.form().font->FillFontList({QStringLiteral("Arial"), QStringLiteral("Courier")});
    QTest::mouseClick(dialog.form().ok, Qt::LeftButton);
    QCOMPARE(rig.project.Font, QStringLiteral("No Such Face 4711"));

    // A face the user picks is taken.
    CFontPreviewCombo *combo = rig.open().form().font;
    combo->FillFontList({QStringLiteral("Arial"), QStringLiteral("Courier")});
    combo->setCurrentIndex(1);
    // QComboBox sends activated only when a user picks an entry, not for setCurrentIndex(). The
    // signal is sent by hand to stand for that pick.
    emit combo->activated(1);
    QVERIFY(rig.dialog->ApplyOptions());
    QCOMPARE(rig.project.Font, QStringLiteral("Courier"));
}

void TestCDlgOpties::presenterListHasFourNamedEntries_data()
{
    QTest::addColumn<UiLanguage>("language");
    QTest::newRow("English") << UiLanguage::English;
    QTest::newRow("German") << UiLanguage::German;
    QTest::newRow("Dutch") << UiLanguage::Dutch;
}

void TestCDlgOpties::presenterListHasFourNamedEntries()
{
    QFETCH(UiLanguage, language);
    // Made before the dialog opens and kept by name until the test ends, so the chosen language
    // holds for the dialog's texts and for the expected ones.
    const UiTranslation translation(language);
    OptionsRig rig;
    CDlg_Opties &dialog = rig.open();
    QComboBox *list = dialog.form().presenterType;
    QCOMPARE(list->count(), 4);
    QCOMPARE(list->itemText(0), Texts::text(TextId::LogitechFullPresenter));
    QCOMPARE(list->itemText(3), QStringLiteral("Maxxter / Action"));
    // The position in the list is the stored number, so the order of the entries may not change:
    // entry 3 has to arrive as type 3.
    list->setCurrentIndex(3);
    QVERIFY(dialog.ApplyOptions());
    QCOMPARE(rig.project.SerieRemoteType, 3);
}

void TestCDlgOpties::pictureTypes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("taken");
    // The extension decides, in either letter case. The files behind "e.png" and "f" hold sound
    // JPEG data, so their refusal can only come from the name.
    QTest::newRow("jpg") << "a.jpg" << true;
    QTest::newRow("JPG") << "b.JPG" << true;
    QTest::newRow("jpeg") << "c.jpeg" << true;
    QTest::newRow("bmp") << "d.bmp" << true;
    QTest::newRow("png") << "e.png" << false;
    QTest::newRow("no extension") << "f" << false;
}

void TestCDlgOpties::pictureTypes()
{
    QFETCH(QString, name);
    QFETCH(bool, taken);
    OptionsRig rig;
    const QString path = rig.path(name);
    QVERIFY(
        writePicture(path, QSize(3000, 2000), name.endsWith(QLatin1String("bmp")) ? "BMP" : "JPG"));
    CDlg_Opties &dialog = rig.open();
    // The answer of the file dialog is laid ready before the click, since the click runs through
    // the choice to its end.
    rig.prompts.files = {path};
    QTest::mouseClick(dialog.form().choosePicture, Qt::LeftButton);
    QCOMPARE(dialog.values().Achtergrond, taken ? path : QString());
    QCOMPARE(dialog.picture().IsLoaded(), taken);
    // A refused type gives exactly one warning, and a taken one gives none.
    QCOMPARE(rig.prompts.warnings,
             taken ? QStringList() : QStringList{Texts::text(TextId::BackgroundTypeMessage)});
    QCOMPARE(dialog.form().fillMode->isEnabled(), taken);

    // The dialog's first filter shows exactly the pictures that are taken, letter case counting
    // as a desktop's dialog may count it.
    const QString filter = rig.prompts.filters.value(0).section(QStringLiteral(";;"), 0, 0);
    // Takes what stands between the brackets: "Pictures (*.jpg *.bmp)" leaves "*.jpg *.bmp". A
    // bracket inside the label itself would upset this.
    const QString patterns = filter.section(u'(', 1).chopped(1);
    bool shown = false;
    // The wildcard is matched against the whole name with letter case counting, so b.JPG is only
    // found if the filter also lists a pattern in capitals.
    for (const QString &pattern : patterns.split(u' ', Qt::SkipEmptyParts)) {
        shown =
            shown || QRegularExpression(QRegularExpression::wildcardToRegularExpression(pattern))
                         .match(name)
                         .hasMatch();
    }
    QVERIFY2(shown == taken, qPrintable(filter));
}

void TestCDlgOpties::smallPictureWarnsOncePerPath()
{
    OptionsRig rig;
    const QString small = rig.path(QStringLiteral("small.jpg"));
    // At 64 by 48 the picture is smaller than any screen in ordinary use, which is what brings up
    // the message.
    QVERIFY(writePicture(small, QSize(64, 48)));
    CDlg_Opties &dialog = rig.open();
    rig.prompts.files = {small, small};
    QTest::mouseClick(dialog.form().choosePicture, Qt::LeftButton);
    QCOMPARE(rig.prompts.informations, QStringList{Texts::text(TextId::SmallBackgroundMessage)});
    QCOMPARE(dialog.values().Achtergrond, small);
    // Choosing the same path again must not repeat the message, so the count stays at 1. The file
    // dialog has to start at the picture already chosen.
    QTest::mouseClick(dialog.form().choosePicture, Qt::LeftButton);
    QCOMPARE(rig.prompts.informations.size(), 1);
    QCOMPARE(rig.prompts.initialPaths.last(), small);
}

// A picture in the project's folder travels with the evening: kept relative, and still shown.
void TestCDlgOpties::aBackgroundBesideTheProjectIsKeptRelative()
{
    OptionsRig rig;
    QVERIFY(QDir().mkpath(rig.path(QStringLiteral("fotos"))));
    const QString picture = rig.path(QStringLiteral("fotos/lucht.jpg"));
    QVERIFY(writePicture(picture, QSize(3000, 2000)));
    // The folder of this file is the base for the relative form. It has to be known before the
    // dialog opens, though the project file itself is never written.
    rig.project.ProjectPath = rig.path(QStringLiteral("avond.vrl"));
    CDlg_Opties &dialog = rig.open();
    rig.prompts.files = {picture};
    QTest::mouseClick(dialog.form().choosePicture, Qt::LeftButton);
    QCOMPARE(dialog.values().Achtergrond, QStringLiteral("fotos/lucht.jpg"));
    QVERIFY(dialog.picture().IsLoaded());
    rig.prompts.files = {picture};
    QTest::mouseClick(dialog.form().choosePicture, Qt::LeftButton);
    // Though the background is kept as "fotos/lucht.jpg", the file dialog must be given the full
    // path.
    QCOMPARE(rig.prompts.initialPaths.last(), picture);
}

void TestCDlgOpties::choosingTheStoredBackgroundAgainKeepsItsForm_data()
{
    // The project lies in "avond". Each row pairs the form kept in the project with the place of
    // the real file.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("file"); // below the rig's folder
    QTest::newRow("in the project's folder") << "fotos/lucht.jpg"
                                             << "avond/fotos/lucht.jpg";
    QTest::newRow("written on Windows") << "fotos\\lucht.jpg"
                                        << "avond/fotos/lucht.jpg";
    // Counted from "avond", the two dots lead up one folder and then into "elders".
    QTest::newRow("beside the project's folder") << "../elders/lucht.jpg"
                                                 << "elders/lucht.jpg";
}

// The file dialog starts at the stored picture, so OK at once hands it back whole; the project
// must keep it in the form it had, or the evening no longer moves with its folder.
void TestCDlgOpties::choosingTheStoredBackgroundAgainKeepsItsForm()
{
    QFETCH(QString, stored);
    QFETCH(QString, file);
    OptionsRig rig;
    const QString picture = rig.path(file);
    QVERIFY(QDir().mkpath(QFileInfo(picture).absolutePath()));
    // Small on purpose: if the dialog took the picture for a new choice, the message about small
    // pictures would appear and fail the check below.
    QVERIFY(writePicture(picture, QSize(64, 48)));
    rig.project.ProjectPath = rig.path(QStringLiteral("avond/avond.vrl"));
    rig.project.Achtergrond = stored;
    CDlg_Opties &dialog = rig.open();
    // Opening alone must resolve the stored form, backslashes and dots included, to the real file.
    QVERIFY(dialog.picture().IsLoaded());
    rig.prompts.files = {picture};
    QTest::mouseClick(dialog.form().choosePicture, Qt::LeftButton);
    // The path handed over may still contain "avond/../elders", so it is tidied before it is
    // compared.
    QCOMPARE(QDir::cleanPath(rig.prompts.initialPaths.last()), picture);
    QCOMPARE(dialog.values().Achtergrond, stored);
    QVERIFY(rig.prompts.informations.isEmpty()); // chosen before, warned before
    QTest::mouseClick(dialog.form().ok, Qt::LeftButton);
    QCOMPARE(rig.project.Achtergrond, stored);
}

// A photo tagged 300 ppi measured less than an inch per 300 pixels and was called too small
// for a screen it fills pixel for pixel.
void TestCDlgOpties::aPictureOfTheScreensPixelsIsNotSmallAtAnyResolution()
{
    OptionsRig rig;
    CDlg_Opties &dialog = rig.open();
    QVERIFY(dialog.screen());
    // geometry() is in device-independent units, so it is multiplied by the pixel ratio: 1280 by
    // 720 at 1.5 is 1920 by 1080 real pixels.
    const QSize screenPixels =
        dialog.screen()->geometry().size() * dialog.screen()->devicePixelRatio();
    QImage image(screenPixels, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    // 11811 dots per metre are 300 per inch, as an inch is 0.0254 metre.
    image.setDotsPerMeterX(11811);
    image.setDotsPerMeterY(11811);
    const QString path = rig.path(QStringLiteral("screen.jpg"));
    QVERIFY(image.save(path, "JPG"));
    rig.prompts.files = {path};
    QTest::mouseClick(dialog.form().choosePicture, Qt::LeftButton);
    // Checked first, because a picture that failed to load would give no message either.
    QVERIFY(dialog.picture().IsLoaded());
    QVERIFY(rig.prompts.informations.isEmpty());
}

void TestCDlgOpties::brokenPicturesShowNoPicture_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("text") << QByteArray("this is no picture\n");
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(Qt::green);
    QByteArray jpeg;
    {
        // The buffer writes straight into jpeg, and its block ends before the bytes are used.
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "JPG");
    }
    // Forty bytes keep the start of a real JPEG but hold no complete picture, so recognising the
    // type is not enough.
    QTest::newRow("truncated") << jpeg.left(40);
}

void TestCDlgOpties::brokenPicturesShowNoPicture()
{
    QFETCH(QByteArray, content);
    OptionsRig rig;
    // The name ends in .jpg so that the file gets past the check of its type and fails at
    // decoding.
    const QString path = rig.path(QStringLiteral("broken.jpg"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    // Closing writes out what is still buffered; the dialog opens the file by its path and has to
    // find all of it.
    file.close();
    rig.project.RGB1 = ColorRef::fromRgb(10, 20, 200);
    CDlg_Opties &dialog = rig.open();
    rig.prompts.files = {path};
    QTest::mouseClick(dialog.form().choosePicture, Qt::LeftButton);
    QVERIFY(!dialog.picture().IsLoaded());
    QVERIFY(rig.prompts.informations.isEmpty()); // not "smaller than the screen"
    const QImage sample = dialog.form().sample->grab().toImage();
    // With no picture, the middle of the sample shows the plain background colour set above.
    QCOMPARE(sample.pixelColor(sample.width() / 2, sample.height() / 2), QColor(10, 20, 200));
    typeInto(dialog.form().margin, QStringLiteral("3"));
    QTest::mouseClick(dialog.form().ok, Qt::LeftButton);
    // The path is kept although nothing could be read from it, and the broken file does not stop
    // the margin from being applied.
    QCOMPARE(rig.project.Achtergrond, path);
    QCOMPARE(rig.project.Marge, 3);
}

void TestCDlgOpties::enablingFollowsTheSwitches()
{
    OptionsRig rig;
    rig.project.SerieRemoteToestaan = 1;
    rig.project.CaptureSoort = 0;
    rig.project.Presentatiedatum = 0;
    rig.project.AdvancedOptions = 0;
    const QString picture = rig.path(QStringLiteral("p.jpg"));
    // The file has to exist before open(), as the picture controls are expected to be enabled from
    // the start.
    QVERIFY(writePicture(picture, QSize(1600, 900)));
    rig.project.Achtergrond = picture;
    CDlg_Opties &dialog = rig.open();
    OptionsForm &f = dialog.form();

    QVERIFY(f.presenterType->isEnabled());
    // The presenter starts switched on, so this click turns it off and closes all three controls
    // that depend on it.
    QTest::mouseClick(f.presenter, Qt::LeftButton);
    QVERIFY(!f.presenterType->isEnabled() && !f.autoNext->isEnabled() && !f.keys->isEnabled());

    QVERIFY(f.captureDelay->isEnabled());
    // Choosing several captures closes both the delay and the stop after a capture.
    QTest::mouseClick(f.captureSeveral, Qt::LeftButton);
    QVERIFY(!f.captureDelay->isEnabled() && !f.stopAfterCapture->isEnabled());

    QVERIFY(f.statusMiddle->isEnabled());
    QTest::mouseClick(f.presentationDate, Qt::LeftButton);
    QVERIFY(!f.statusMiddle->isEnabled());

    QVERIFY(!f.volumePerSeries->isEnabled());
    // The switches work in two stages: the advanced options open the choice of a volume per
    // series, and only that choice opens the volume itself.
    QTest::mouseClick(f.advanced, Qt::LeftButton);
    QVERIFY(f.volumePerSeries->isEnabled() && !f.volume->isEnabled());
    QTest::mouseClick(f.volumePerSeries, Qt::LeftButton);
    QVERIFY(f.volume->isEnabled());

    // The picture controls follow the file: layer field with the layer, all gone without file.
    QVERIFY(f.fillMode->isEnabled() && f.layer->isEnabled() && !f.layerPercent->isEnabled());
    QTest::mouseClick(f.layer, Qt::LeftButton);
    QVERIFY(f.layerPercent->isEnabled() && f.layerSwatch->isEnabled());
    // The file vanishes while the dialog is open. Painting the sample, which grab() forces, is the
    // moment the dialog notices, so the controls are checked after it.
    QVERIFY(QFile::remove(picture));
    f.sample->grab();
    QVERIFY(!f.fillMode->isEnabled() && !f.layer->isEnabled() && !f.layerPercent->isEnabled());
    // The path is still stored after the file has gone; clearing must empty it too.
    QTest::mouseClick(f.clearPicture, Qt::LeftButton);
    QVERIFY(dialog.values().Achtergrond.isEmpty());
    QVERIFY(!dialog.picture().IsLoaded());
}

void TestCDlgOpties::ownKeysComeBackUnlessCancelled()
{
    OptionsRig rig;
    rig.project.PresenterEigenToetsen[2] = 65;
    CDlg_Opties &dialog = rig.open();
    QList<int> seen;
    // The click on the keys button does not return until the keys dialog closes. The answer is
    // therefore queued before the click and runs inside that dialog's own event loop.
    const auto answerKeys = [&seen](bool accept) {
        QTimer::singleShot(0, [&seen, accept] {
            auto *keys = qobject_cast<CDlgEigenToetsen *>(QApplication::activeModalWidget());
            QVERIFY(keys);
            // Notes what the keys dialog started with, then changes another key, so that both
            // directions of the exchange are seen.
            seen << keys->KeyCodes[2];
            keys->KeyCodes[5] = 120;
            accept ? keys->accept() : keys->reject();
        });
    };
    answerKeys(false);
    QTest::mouseClick(dialog.form().keys, Qt::LeftButton);
    // The 120 was entered but the keys dialog was rejected, so the options dialog must still hold
    // 0.
    QCOMPARE(dialog.values().PresenterEigenToetsen[5], 0);

    answerKeys(true);
    QTest::mouseClick(dialog.form().keys, Qt::LeftButton);
    // Both times the keys dialog opened with the stored 65, so cancelling the first one did not
    // disturb the keys already there.
    QCOMPARE(seen, (QList<int>{65, 65}));
    QCOMPARE(dialog.values().PresenterEigenToetsen[5], 120);
    QCOMPARE(rig.project.PresenterEigenToetsen[5], 0); // until applied
    QTest::mouseClick(dialog.form().ok, Qt::LeftButton);
    QCOMPARE(rig.project.PresenterEigenToetsen[5], 120);
    QCOMPARE(rig.project.PresenterEigenToetsen[2], 65);
}

void TestCDlgOpties::colourSwatchesChooseTheirColour()
{
    OptionsRig rig;
    CDlg_Opties &dialog = rig.open();
    OptionsForm &f = dialog.form();
    // The colours are answered in the order of the clicks: red for the background, blue for the
    // title text.
    rig.prompts.colours = {QColor(255, 0, 0), QColor(0, 0, 255)};
    QTest::mouseClick(f.backgroundSwatch, Qt::LeftButton);
    QTest::mouseClick(f.titleTextColour, Qt::LeftButton);
    QCOMPARE(dialog.values().RGB1, ColorRef::fromRgb(255, 0, 0));
    QCOMPARE(dialog.values().Titel_RGB2, ColorRef::fromRgb(0, 0, 255));
    QCOMPARE(f.backgroundSwatch->colour(), QColor(255, 0, 0));
    // The layer colour only with a picture and the layer on.
    QTest::mouseClick(f.layerSwatch, Qt::LeftButton);
    // The layer swatch is closed without a picture, so the third click must not ask for a colour
    // and the count stays at 2.
    QCOMPARE(rig.prompts.colourRequests.size(), 2);
    QCOMPARE(rig.project.RGB1, 0); // not applied yet
}

void TestCDlgOpties::helpOnlyWithAManual()
{
    OptionsRig rig;
    // Only the rig's folder is searched, so a manual installed on the machine cannot change the
    // outcome.
    rig.paths.dataFolders = {rig.folder.path()};
    // isVisibleTo() tells whether the button would show once the dialog does, and so works without
    // the dialog being on the screen.
    QVERIFY(!rig.open().form().help->isVisibleTo(rig.dialog.get()));
    QFile manual(rig.path(QStringLiteral("Vorlent.pdf")));
    QVERIFY(manual.open(QIODevice::WriteOnly));
    // An empty file will do, since the test hands the manual to the rig's opener and reads nothing
    // from it.
    manual.close();
    // Opened again, now that the manual exists, so the button has to appear.
    CDlg_Opties &dialog = rig.open();
    QVERIFY(dialog.form().help->isVisibleTo(&dialog));
    QTest::mouseClick(dialog.form().help, Qt::LeftButton);
    QCOMPARE(rig.opener.opened.size(), 1);
}

// The controls in a larger font made the dialog taller than a laptop screen.
void TestCDlgOpties::onlyTheGroupCaptionsAreEnlarged()
{
    OptionsRig rig;
    CDlg_Opties &dialog = rig.open();
    OptionsForm &form = dialog.form();
    // QFontInfo gives the size really in use, also for a font that was set in pixels, where QFont
    // itself reports -1.
    const qreal dialogSize = QFontInfo(dialog.font()).pointSizeF();
    // The captions are exactly twice the dialog's size: 18 points if the dialog has 9.
    for (QGroupBox *group : {form.generalGroup, form.titleGroup, form.statusGroup})
        QCOMPARE(QFontInfo(group->font()).pointSizeF(), dialogSize * 2);
    // A widget takes over its parent's font unless it has one of its own, so enlarging a group
    // could enlarge the controls in it. The element type is spelled out because the pointers are
    // of different widget classes.
    for (QWidget *control : std::initializer_list<QWidget *>{
             form.singleClick, form.font, form.advanced, form.titleBold, form.statusRight})
        QCOMPARE(QFontInfo(control->font()).pointSizeF(), dialogSize);
}

// The dialog is made of widgets and needs a QApplication, so the main function without a GUI would
// not do here.
QTEST_MAIN(TestCDlgOpties)
#include "tst_cdlg_opties.moc"

/*
 * Creates the widgets of the options dialog, lays them out and keeps pointers to those that other
 * code needs to reach; no signals are connected here. The constructor installs the main layout
 * first and then runs the builders, each of which makes one group box or the row of buttons. The
 * widgets are children of the dialog or of one of its group boxes, so Qt deletes them with the
 * dialog. The small helpers at the top give fields, rows and radio groups the same form
 * throughout.
 */
#include "options/optionsform.h"

#include "options/cfontpreviewcombo.h"
#include "options/optionssample.h"
#include "project/projectsettings.h"
#include "project/texts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

constexpr int kNumberFieldChars = 5;

// The context string is part of the key under which a translation is found. If it or the source
// text changes without the translations, the dialog shows the text as written here.
QString label(const char *text)
{
    return QCoreApplication::translate("CDlg_Opties", text);
}

QLineEdit *numberField(QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    // Limits the width of the field, not the length of its text: with digits 8 pixels wide, (5 +
    // 2) * 8 + 12 gives 68 pixels.
    edit->setMaximumWidth(
        edit->fontMetrics().horizontalAdvance(QLatin1Char('0')) * (kNumberFieldChars + 2) + 12);
    edit->setAlignment(Qt::AlignRight);
    return edit;
}

// Enter on a focused button presses that button (Qt's auto-default in a dialog); elsewhere it
// means OK, the default button.
QPushButton *button(QWidget *parent, const QString &text)
{
    return new QPushButton(text, parent);
}

// A row of widgets with a stretch at its end.
QHBoxLayout *row(std::initializer_list<QWidget *> widgets)
{
    // Has no parent yet; the caller must add it to another layout, which then takes ownership.
    auto *layout = new QHBoxLayout;
    for (QWidget *widget : widgets)
        layout->addWidget(widget);
    // Takes up the spare width, so the widgets stay together on the left.
    layout->addStretch(1);
    return layout;
}

// Radio buttons of one field belong together even when they share a group box with others.
void groupRadios(QWidget *parent, std::initializer_list<QRadioButton *> radios)
{
    // Qt lets radio buttons with the same parent exclude each other. Without groups of their own,
    // choosing "Left" in the General box would clear "Single click".
    auto *group = new QButtonGroup(parent);
    for (QRadioButton *radio : radios)
        group->addButton(radio);
}

// A swatch under its colour button.
QVBoxLayout *colourColumn(QPushButton *colourButton, ColourSwatch *swatch)
{
    auto *column = new QVBoxLayout;
    column->addWidget(colourButton);
    // Centred, the swatch keeps its own width instead of being stretched to that of the button.
    column->addWidget(swatch, 0, Qt::AlignHCenter);
    return column;
}

} // namespace

OptionsForm::OptionsForm(QDialog *dialog)
{
    // Becomes the dialog's layout, to which buildButtons later adds its row.
    auto *main = new QVBoxLayout(dialog);
    auto *groups = new QHBoxLayout;
    main->addLayout(groups);
    // Each builder must run before its group box is added, as it creates the box. The order of
    // creation is also the default tab order: General, title bar, status bar, buttons.
    buildGeneral(dialog);
    // Stretch factors of 3 here and 2 for the right column divide the width between them.
    groups->addWidget(generalGroup, 3);
    auto *right = new QVBoxLayout;
    groups->addLayout(right, 2);
    buildTitleBar(dialog);
    buildStatusBar(dialog);
    right->addWidget(titleGroup);
    right->addWidget(statusGroup);
    // Keeps the two boxes at the top when the General box is taller.
    right->addStretch(1);
    buildButtons(dialog);
}

void OptionsForm::buildGeneral(QDialog *dialog)
{
    generalGroup = new QGroupBox(label("General"), dialog);
    auto *grid = new QGridLayout(generalGroup);
    int line = 0;
    // Adds one grid row and moves line on to the next. An empty caption leaves the first column
    // blank, so the content reads as a continuation of the row above. Code that adds to the grid
    // without this helper has to advance line itself.
    const auto addLine = [&](const QString &caption, QLayout *content) {
        if (!caption.isEmpty())
            grid->addWidget(new QLabel(caption, generalGroup), line, 0, Qt::AlignTop);
        grid->addLayout(content, line, 1);
        ++line;
    };

    singleClick = new QRadioButton(label("&Single click"), generalGroup);
    doubleClick = new QRadioButton(label("&Double click"), generalGroup);
    groupRadios(generalGroup, {singleClick, doubleClick});
    addLine(label("Start of a series"), row({singleClick, doubleClick}));

    backgroundColour = button(generalGroup, label("&Background"));
    textColour = button(generalGroup, label("Te&xt"));
    accentColour = button(generalGroup, label("Acce&nt"));
    backgroundSwatch = new ColourSwatch(generalGroup);
    textSwatch = new ColourSwatch(generalGroup);
    accentSwatch = new ColourSwatch(generalGroup);
    auto *colours = new QHBoxLayout;
    colours->addLayout(colourColumn(backgroundColour, backgroundSwatch));
    colours->addLayout(colourColumn(textColour, textSwatch));
    colours->addLayout(colourColumn(accentColour, accentSwatch));
    colours->addStretch(1);
    addLine(label("Colours"), colours);

    picturePath = new QLineEdit(generalGroup);
    // The user cannot type a path here, but setText still works.
    picturePath->setReadOnly(true);
    choosePicture = button(generalGroup, label("Choose"));
    choosePicture->setIcon(QIcon(QStringLiteral(":/icons/open-folder.svg")));
    clearPicture = button(generalGroup, label("Clear"));
    clearPicture->setIcon(QIcon(QStringLiteral(":/icons/cross.svg")));
    auto *picture = new QHBoxLayout;
    // The path gets the spare width; the two buttons keep their size.
    picture->addWidget(picturePath, 1);
    picture->addWidget(choosePicture);
    picture->addWidget(clearPicture);
    addLine(label("Background"), picture);

    fillModeLabel = new QLabel(label("Display"), generalGroup);
    fillMode = new QComboBox(generalGroup);
    fillModeLabel->setBuddy(fillMode);
    layer = new QCheckBox(label("Cover background"), generalGroup);
    layerSwatch = new ColourSwatch(generalGroup);
    layerPercent = numberField(generalGroup);
    sample = new SamplePreview(generalGroup);
    auto *pictureSettings = new QGridLayout;
    pictureSettings->addWidget(fillModeLabel, 0, 0);
    // Spans the three columns that hold the swatch, the number and the percent sign in the row
    // below.
    pictureSettings->addWidget(fillMode, 0, 1, 1, 3);
    pictureSettings->addWidget(layer, 1, 0);
    pictureSettings->addWidget(layerSwatch, 1, 1);
    pictureSettings->addWidget(layerPercent, 1, 2);
    pictureSettings->addWidget(new QLabel(QStringLiteral("%"), generalGroup), 1, 3);
    auto *sampleRow = new QHBoxLayout;
    sampleRow->addLayout(pictureSettings);
    sampleRow->addWidget(sample);
    sampleRow->addStretch(1);
    addLine(QString(), sampleRow);

    auto *fontLabel = new QLabel(label("&Font"), generalGroup);
    font = new CFontPreviewCombo(generalGroup);
    fontLabel->setBuddy(font);
    fontXL = new QCheckBox(QStringLiteral("XL"), generalGroup);
    fontHiRes = new QCheckBox(QStringLiteral("Hi-Res"), generalGroup);
    auto *fontRow = new QHBoxLayout;
    fontRow->addWidget(font, 1);
    fontRow->addWidget(fontXL);
    fontRow->addWidget(fontHiRes);
    // Placed by hand rather than with addLine, because the caption is a label with a buddy: its
    // shortcut moves the focus to the font list.
    grid->addWidget(fontLabel, line, 0);
    // line is raised only after its value is used, so the label and its content share a row.
    grid->addLayout(fontRow, line++, 1);

    auto *alignLabel = new QLabel(label("Ali&gnment"), generalGroup);
    alignLeft = new QRadioButton(label("Left"), generalGroup);
    alignCentre = new QRadioButton(label("Centre"), generalGroup);
    alignRight = new QRadioButton(label("Right"), generalGroup);
    alignLabel->setBuddy(alignLeft);
    // The second of three radio groups in this box, beside the click choice above and the screen
    // capture choice below.
    groupRadios(generalGroup, {alignLeft, alignCentre, alignRight});
    auto *marginLabel = new QLabel(label("&Margin"), generalGroup);
    margin = numberField(generalGroup);
    marginLabel->setBuddy(margin);
    grid->addWidget(alignLabel, line, 0);
    grid->addLayout(row({alignLeft, alignCentre, alignRight, marginLabel, margin,
                         new QLabel(QStringLiteral("%"), generalGroup)}),
                    line++, 1);

    advanced =
        new QCheckBox(label("File names editable, allow entering extra options"), generalGroup);
    addLine(label("Advanced"), row({advanced}));
    volumePerSeries = new QCheckBox(label("Volume adjustment with vorlent-volume"), generalGroup);
    volumeLabel = new QLabel(label("Default volume"), generalGroup);
    volume = new QSpinBox(generalGroup);
    // The limits come from the setting itself, so the spin box cannot hold a value outside them,
    // and a changed range needs no change here.
    const SettingRange volumeDb = RangeOf(&ProjectSettings::VolumeStandaardWaarde);
    volume->setRange(volumeDb.minimum, volumeDb.maximum);
    volumeLabel->setBuddy(volume);
    volumeUnit = new QLabel(QStringLiteral("dB"), generalGroup);
    addLine(QString(), row({volumePerSeries, volumeLabel, volume, volumeUnit}));
    clickAreas = new QCheckBox(label("Show click areas"), generalGroup);
    addLine(QString(), row({clickAreas}));

    presenter = new QCheckBox(label("Presenter"), generalGroup);
    presenterType = new QComboBox(generalGroup);
    autoNext = new QCheckBox(label("Automatic next"), generalGroup);
    keys = button(generalGroup, label("Keys"));
    addLine(QString(), row({presenter, presenterType, autoNext, keys}));

    autoApply = new QCheckBox(label("Apply changes in the options at once"), generalGroup);
    addLine(QString(), row({autoApply}));
    hidePresentation = new QCheckBox(
        label("Hide the presentation screen while a presentation runs"), generalGroup);
    addLine(QString(), row({hidePresentation}));
    showsFullScreen = new QCheckBox(
        label("Show outside programs full screen on the presentation monitor"), generalGroup);
    addLine(QString(), row({showsFullScreen}));

    internalPictures = new QCheckBox(label("Pictures (jpg, bmp)"), generalGroup);
    internalAudio = new QCheckBox(label("Audio (wav, mp3, flac)"), generalGroup);
    internalProjects = new QCheckBox(label("Vorlent files (vrl)"), generalGroup);
    addLine(label("Process internally"), row({internalPictures, internalAudio, internalProjects}));

    // The caption runs on through the next widgets, as in "One picture, after 5 seconds". Its
    // trailing space belongs to the source text, so a translation has to be keyed with it.
    captureOne = new QRadioButton(label("One picture, after "), generalGroup);
    captureDelay = numberField(generalGroup);
    captureSeveral = new QRadioButton(label("Several pictures (after 1, 2, 4, 8, 16, ... seconds)"),
                                      generalGroup);
    groupRadios(generalGroup, {captureOne, captureSeveral});
    stopAfterCapture = new QCheckBox(label("Then stop the show"), generalGroup);
    // Stacks two rows under a single caption; the delay field and the check box stand on the row
    // of the single picture.
    auto *capture = new QVBoxLayout;
    capture->addLayout(row(
        {captureOne, captureDelay, new QLabel(label("seconds"), generalGroup), stopAfterCapture}));
    capture->addLayout(row({captureSeveral}));
    addLine(label("Screen capture"), capture);
    // Gives the spare width to the contents and leaves the captions as narrow as they can be.
    grid->setColumnStretch(1, 1);
}

void OptionsForm::buildTitleBar(QDialog *dialog)
{
    titleGroup = new QGroupBox(label("Title bar"), dialog);
    auto *grid = new QGridLayout(titleGroup);
    // The General box marks the g of this same word, here it is the i. All groups share one
    // window, so a letter marked with & may occur only once in the whole dialog; with a duplicate,
    // Qt would only move the focus between the two instead of activating one.
    auto *alignLabel = new QLabel(label("Al&ignment"), titleGroup);
    titleLeft = new QRadioButton(label("Left"), titleGroup);
    titleCentre = new QRadioButton(label("Centre"), titleGroup);
    titleRight = new QRadioButton(label("Right"), titleGroup);
    alignLabel->setBuddy(titleLeft);
    groupRadios(titleGroup, {titleLeft, titleCentre, titleRight});
    grid->addWidget(alignLabel, 0, 0);
    grid->addLayout(row({titleLeft, titleCentre, titleRight}), 0, 1);

    // Rows in this grid are numbered by hand, 0 to 3, so a row put in between means renumbering
    // those after it.
    titleMargin = numberField(titleGroup);
    grid->addWidget(new QLabel(label("Margin"), titleGroup), 1, 0);
    grid->addLayout(row({titleMargin, new QLabel(QStringLiteral("%"), titleGroup)}), 1, 1);

    titleBold = new QCheckBox(label("Bold"), titleGroup);
    titleItalic = new QCheckBox(label("Italic"), titleGroup);
    titleUnderline = new QCheckBox(label("Underline"), titleGroup);
    titleStrikeOut = new QCheckBox(label("Strike out"), titleGroup);
    grid->addWidget(new QLabel(label("Style"), titleGroup), 2, 0);
    grid->addLayout(row({titleBold, titleItalic, titleUnderline, titleStrikeOut}), 2, 1);

    titleBackgroundColour = button(titleGroup, label("Bac&kground"));
    titleTextColour = button(titleGroup, label("&Text"));
    titleBackgroundSwatch = new ColourSwatch(titleGroup);
    titleTextSwatch = new ColourSwatch(titleGroup);
    titleFill = new QCheckBox(label("Fill background"), titleGroup);
    auto *colours = new QHBoxLayout;
    colours->addLayout(colourColumn(titleBackgroundColour, titleBackgroundSwatch));
    colours->addLayout(colourColumn(titleTextColour, titleTextSwatch));
    // Aligned to the top, it stands beside the colour buttons rather than halfway down to their
    // swatches.
    colours->addWidget(titleFill, 0, Qt::AlignTop);
    colours->addStretch(1);
    grid->addWidget(new QLabel(label("Colours"), titleGroup), 3, 0, Qt::AlignTop);
    grid->addLayout(colours, 3, 1);
    grid->setColumnStretch(1, 1);
}

void OptionsForm::buildStatusBar(QDialog *dialog)
{
    statusGroup = new QGroupBox(label("Status bar"), dialog);
    auto *grid = new QGridLayout(statusGroup);
    // Makes a caption and its text field on the given row and returns the field for its member.
    // The buddy link lets the marked letter in the caption move the focus to the field.
    const auto addText = [&](int line, const QString &caption) {
        auto *text = new QLabel(caption, statusGroup);
        auto *edit = new QLineEdit(statusGroup);
        text->setBuddy(edit);
        grid->addWidget(text, line, 0);
        grid->addWidget(edit, line, 1);
        return edit;
    };
    statusLeft = addText(0, label("Text &left"));
    statusMiddle = addText(1, label("Text &centre"));
    statusRight = addText(2, label("Text &right"));
    presentationDate = new QCheckBox(label("&Presentation date"), statusGroup);
    hideCloseText = new QCheckBox(label("Hid&e"), statusGroup);
    statusFill = new QCheckBox(label("Fill background"), statusGroup);
    // Spans both columns, as the check boxes have no caption of their own.
    grid->addLayout(row({presentationDate, hideCloseText, statusFill}), 3, 0, 1, 2);
    grid->setColumnStretch(1, 1);
}

void OptionsForm::buildButtons(QDialog *dialog)
{
    defaults = button(dialog, label("Defa&ult"));
    apply = button(dialog, label("&Apply"));
    help = button(dialog, label("&Help"));
    ok = button(dialog, label("OK"));
    ok->setDefault(true);
    cancel = button(dialog, label("Cancel"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(defaults);
    buttons->addWidget(apply);
    buttons->addWidget(help);
    // Pushes OK and Cancel to the right edge, away from the three buttons on the left.
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    // The cast is unchecked and relies on the QVBoxLayout that the constructor installs first. A
    // different main layout there has to be matched here. Added after the groups, the buttons end
    // up below them.
    static_cast<QVBoxLayout *>(dialog->layout())->addLayout(buttons);
}

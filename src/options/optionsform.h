/*
 * Keeps one pointer for each control of the options dialog, so that code holding the form can
 * reach a control directly instead of searching the dialog for it. The constructor takes the
 * dialog, and the private build steps take the same one, a step for each group and one for the
 * buttons. The pointers are raw and no destructor is declared, so destroying the form deletes no
 * widget, and a copy of it would point to the same controls.
 */
#pragma once

class CFontPreviewCombo;
class ColourSwatch;
class QCheckBox;
class QComboBox;
class QDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class SamplePreview;

/**
 * The controls of the options dialog in their three groups: general, title bar and status
 * bar, with the buttons below. Only builds and lays them out; CDlg_Opties gives them their
 * values and behaviour.
 */
struct OptionsForm
{
    explicit OptionsForm(QDialog *dialog);

    // General
    QGroupBox *generalGroup = nullptr;
    // Qt makes radio buttons under one parent exclude each other. This group has three independent
    // sets (click, alignment, capture), so each needs its own parent or button group to keep its
    // own choice.
    QRadioButton *singleClick = nullptr;
    QRadioButton *doubleClick = nullptr;
    QPushButton *backgroundColour = nullptr;
    QPushButton *textColour = nullptr;
    QPushButton *accentColour = nullptr;
    // A swatch holds its own copy of a colour, so a newly chosen colour shows only after
    // setColour.
    ColourSwatch *backgroundSwatch = nullptr;
    ColourSwatch *textSwatch = nullptr;
    ColourSwatch *accentSwatch = nullptr;
    QLineEdit *picturePath = nullptr;
    QPushButton *choosePicture = nullptr;
    QPushButton *clearPicture = nullptr;
    QLabel *fillModeLabel = nullptr;
    QComboBox *fillMode = nullptr;
    QCheckBox *layer = nullptr;
    ColourSwatch *layerSwatch = nullptr;
    // A line edit yields text, which may be empty or no number, so the reader has to convert and
    // check it; the volume spin box below yields an int within its range.
    QLineEdit *layerPercent = nullptr;
    // Draws an empty frame until setSource is called. It asks its source only when painting, so
    // changed values show after an update().
    SamplePreview *sample = nullptr;
    CFontPreviewCombo *font = nullptr;
    QCheckBox *fontXL = nullptr;
    QCheckBox *fontHiRes = nullptr;
    QRadioButton *alignLeft = nullptr;
    QRadioButton *alignCentre = nullptr;
    QRadioButton *alignRight = nullptr;
    QLineEdit *margin = nullptr;
    QCheckBox *advanced = nullptr;
    QCheckBox *volumePerSeries = nullptr;
    QLabel *volumeLabel = nullptr;
    QSpinBox *volume = nullptr;
    QLabel *volumeUnit = nullptr;
    QCheckBox *clickAreas = nullptr;
    QCheckBox *presenter = nullptr;
    QComboBox *presenterType = nullptr;
    QCheckBox *autoNext = nullptr;
    QPushButton *keys = nullptr;
    QCheckBox *autoApply = nullptr;
    QCheckBox *hidePresentation = nullptr;
    QCheckBox *showsFullScreen = nullptr;
    QCheckBox *internalPictures = nullptr;
    QCheckBox *internalAudio = nullptr;
    QCheckBox *internalProjects = nullptr;
    QRadioButton *captureOne = nullptr;
    QRadioButton *captureSeveral = nullptr;
    QLineEdit *captureDelay = nullptr;
    QCheckBox *stopAfterCapture = nullptr;

    // Title bar
    QGroupBox *titleGroup = nullptr;
    QRadioButton *titleLeft = nullptr;
    QRadioButton *titleCentre = nullptr;
    QRadioButton *titleRight = nullptr;
    QLineEdit *titleMargin = nullptr;
    QCheckBox *titleBold = nullptr;
    QCheckBox *titleItalic = nullptr;
    QCheckBox *titleUnderline = nullptr;
    QCheckBox *titleStrikeOut = nullptr;
    QPushButton *titleBackgroundColour = nullptr;
    QPushButton *titleTextColour = nullptr;
    ColourSwatch *titleBackgroundSwatch = nullptr;
    ColourSwatch *titleTextSwatch = nullptr;
    QCheckBox *titleFill = nullptr;

    // Status bar
    QGroupBox *statusGroup = nullptr;
    QLineEdit *statusLeft = nullptr;
    QLineEdit *statusMiddle = nullptr;
    QLineEdit *statusRight = nullptr;
    QCheckBox *presentationDate = nullptr;
    QCheckBox *hideCloseText = nullptr;
    QCheckBox *statusFill = nullptr;

    // Buttons
    QPushButton *defaults = nullptr;
    QPushButton *apply = nullptr;
    QPushButton *help = nullptr;
    QPushButton *ok = nullptr;
    QPushButton *cancel = nullptr;

private:
    // The pointers are null until assigned, so a step that uses another group's control must run
    // after the step that creates it.
    void buildGeneral(QDialog *dialog);
    void buildTitleBar(QDialog *dialog);
    void buildStatusBar(QDialog *dialog);
    void buildButtons(QDialog *dialog);
};

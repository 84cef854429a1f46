#pragma once

#include "media/cpicture.h"
#include "options/optionsbindings.h"
#include "options/optionsvalues.h"

#include <QDialog>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <optional>

struct AppPaths;
class CWndToetsTester;
class DesktopOpener;
class OptionsPrompts;
struct OptionsForm;
class QImage;
class QLineEdit;
class VorlentDataset;

/** What the options dialog works with besides the project. */
struct OptionsEnvironment
{
    OptionsPrompts &prompts;
    CWndToetsTester &keyCapture; // the one capture panel of the run, for the own-keys dialog
    const AppPaths &paths;       // where the manual is looked for
    DesktopOpener &opener;       // opens the manual
    // Repaints the presentation screens that are visible, after options were applied.
    std::function<void()> repaintScreens;
    // The font families to offer; empty for every installed one.
    QStringList fontFamilies;
};

// What a change of the user's in the options takes besides the change itself. The steps always
// run in this order: read the controls into the values, the change, show the values in the
// controls (and take back what they hold), enable the controls by the values (the sample with
// them) or only refresh the sample, set the buttons of "apply at once"; last, with "apply at
// once" on, apply.
enum class OptionsStep
{
    ReadControls = 1 << 0,
    WriteControls = 1 << 1,
    Enabling = 1 << 2,
    Sample = 1 << 3,
    AutoApplyButtons = 1 << 4,
};
Q_DECLARE_FLAGS(OptionsSteps, OptionsStep)
Q_DECLARE_OPERATORS_FOR_FLAGS(OptionsSteps)

/**
 * The options of the presentation: colours, background picture with its fill mode and colour
 * layer, font, alignment and margins of the rows and the title bar, the status texts, the
 * presenter remote, internal playback, volume and screen capture.
 *
 * The dialog edits a copy of the project's fields (values()); ApplyOptions checks the controls
 * and copies the copy into the project. OK and "Apply" apply; with "apply at once" on, every
 * change is applied as it is made. Cancel leaves what was applied before.
 */
class CDlg_Opties : public QDialog
{
    Q_OBJECT

public:
    CDlg_Opties(VorlentDataset &project, const OptionsEnvironment &environment,
                QWidget *parent = nullptr);
    ~CDlg_Opties() override;

    // Checks the controls (asking or telling the user where needed) and copies them into the
    // project; false when nothing was applied.
    bool ApplyOptions();
    // With "apply at once": reads the controls, applies and repaints the screens.
    void OptionChanged();

    const OptionsValues &values() const { return m_values; }
    OptionsForm &form() { return *m_form; }
    const CPicture &picture() const { return m_picture; }

    void chooseBackgroundPicture();
    void clearBackgroundPicture();
    void restoreDefaults();
    void applyNow();
    void editOwnKeys();
    void openHelp();

public slots:
    void accept() override;

private:
    enum class ColourField
    {
        Background,
        Text,
        Accent,
        TitleBackground,
        TitleText,
        Layer
    };
    struct NumberField;

    void applyChange(OptionsSteps steps, const std::function<void()> &change = {});
    void connectControls();
    void fillLists();
    void writeControls();
    void readControls();
    // The number edits with the settings they fill, in the order they are checked.
    std::array<NumberField, 4> numberFields() const;
    // Reads the number fields strictly; tells the user about the first that is wrong.
    bool readNumbers();
    void loadPicture();
    void applyEnabling();
    void applyVolumeEnabling();
    void applyAutoApplyButtons();
    // The sample's rule: the picture controls only while the chosen file exists. Every paint
    // of the sample applies it, so a file deleted meanwhile disables them.
    bool applySampleEnabling();
    std::optional<QImage> sampleBackground(const QSize &inside);
    void refreshSample();
    int &colourOf(ColourField field);
    void chooseColour(ColourField field);
    void onColourSwatchClicked(ColourField field);
    void onLayerSwatchClicked();
    bool pictureFileExists() const;
    // Whether localPath is the file the stored background names.
    bool isStoredPicture(const QString &localPath) const;
    QString localPicturePath(const QString &stored) const;
    void warnIfSmallerThanScreen();

    VorlentDataset &m_project;
    OptionsEnvironment m_environment;
    OptionsValues m_values;
    std::unique_ptr<OptionsForm> m_form;
    QList<OptionBinding> m_bindings;
    CPicture m_picture;
};

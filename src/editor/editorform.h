#pragma once

#include "editor/editorcontrolstate.h"

#include <array>

class QCheckBox;
class QComboBox;
class QDialog;
class QGridLayout;
class QIcon;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QVBoxLayout;
class VolumeSpinBox;
class VorlentDataset;

/** The controls of one series: a grid row, or the single-row editor of the list form. */
struct SeriesRowWidgets
{
    QLabel *label = nullptr; // only the grid rows have their own
    QLineEdit *title = nullptr;
    QLineEdit *file = nullptr;
    QLineEdit *options = nullptr;
    VolumeSpinBox *volume = nullptr;
    QPushButton *choose = nullptr; // Kies
    QPushButton *test = nullptr;
    QPushButton *stop = nullptr;
    QPushButton *clear = nullptr; // Wis
    QLabel *duration = nullptr;
};

/** The columns of the list form. */
enum ListColumn
{
    ListNumber,
    ListTitle,
    ListFile,
    ListOptions,
    ListVolume,
    ListTime,
    ListColumnCount
};

/**
 * The editor's controls laid out in the dialog: the header row, ten grid rows and the list form
 * over the same place, the project controls and the button row. Created in reading order, which
 * is the tab order. It holds no project values; the exchange fills it and reads it back.
 */
class EditorForm
{
public:
    explicit EditorForm(QDialog *dialog);

    // Visibility, enabling and read-only state as RefreshControls computed them.
    void apply(const EditorControlState &state);
    // The file fields' flags (commands blue, missing red, lists of files light blue), the
    // volume head red without the volume helper.
    void applyColours(const VorlentDataset &project, int currentRow);
    // The list columns for the project's advanced options.
    void setListColumns(bool advancedOptions, bool volumePerSeries);
    // The gong button's picture for the day.
    void setGongIcon(const QIcon &icon);

    QLineEdit *projectTitle = nullptr;
    QLabel *titleHead = nullptr;
    QLabel *fileHead = nullptr;
    QLabel *optionsHead = nullptr;
    QLabel *volumeHead = nullptr;
    QCheckBox *showPath = nullptr;
    QCheckBox *listSwitch = nullptr;
    QPushButton *newProject = nullptr; // Nieuw
    QPushButton *open = nullptr;
    QPushButton *saveAs = nullptr;
    QPushButton *checkEvening = nullptr; // Controleren
    QPushButton *packEvening = nullptr;  // Meenemen naar…
    QPushButton *back = nullptr;
    QPushButton *help = nullptr;

    std::array<SeriesRowWidgets, kGridRows> grid;
    SeriesRowWidgets single;
    QTreeWidget *list = nullptr;
    QPushButton *plus = nullptr;
    QPushButton *up = nullptr;
    QPushButton *down = nullptr;
    QPushButton *remove = nullptr; // the list's Wis: the whole series

    QLabel *legend = nullptr;
    QLabel *plannedTime = nullptr; // the planned total and the expected end
    QLabel *status = nullptr;      // playback's notices, such as a missing sound device
    QLabel *portableLabel = nullptr;
    QCheckBox *portable = nullptr;
    QLabel *monitorLabel = nullptr;
    QComboBox *monitor = nullptr;
    bool monitorsToChoose = false; // more than one monitor is connected
    QLabel *warning = nullptr;

    QPushButton *gong = nullptr;
    QPushButton *preview = nullptr;
    QPushButton *hide = nullptr;
    QPushButton *show = nullptr;
    QPushButton *options = nullptr;
    QPushButton *eraseAll = nullptr;
    QPushButton *closeSaving = nullptr;
    QPushButton *closeWithoutSaving = nullptr;

private:
    void buildHeader(QDialog *dialog);
    void buildSeriesArea(QDialog *dialog);
    void buildLower(QDialog *dialog);
    SeriesRowWidgets makeRowWidgets(QDialog *dialog);
    void applyRow(const SeriesRowWidgets &row, const SeriesRowState &state);

    QGridLayout *m_seriesGrid = nullptr;
    QVBoxLayout *m_main = nullptr;
};

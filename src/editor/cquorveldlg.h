#pragma once

#include "editor/editorservices.h"
#include "editor/fileexistscache.h"
#include "editor/eveningtools.h"
#include "editor/projectfiles.h"
#include "playback/serieshosts.h"
#include "project/vorlentdataset.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class CDialoogOverzicht;
class CWndPresentatie;
class CWndToetsTester;
class EditorForm;
class EditorScreens;
class EveningTiming;
class OptionsPrompts;
class QTreeWidgetItem;
struct SeriesRowWidgets;

/** What an edit of the editor touches, and so which steps of the edit path it takes. */
enum class EditScope
{
    // What the series hold, typed or chosen in the form: the form is read, the list filled
    // anew.
    Series,
    // Which series the form shows, or which screens: the form is read, the list keeps its
    // lines.
    View,
    // The options: the form is read, the list gets its columns anew.
    Columns,
    // The project as it stands, changed by a command (stop, clear, erase, delete, hide) or by
    // playback (durations, running series, the started row): the form is written over without
    // being read, since while the nested editor owns the project it is stale; the list is
    // filled anew.
    Project,
    // Another project is in hand: its files are listed as shown, everything is shown anew.
    OtherProject,
};

/**
 * The editor: the current project as a form of ten series rows, or as a list of all series
 * with a single-row editor, with the project-wide controls and the commands that show the
 * presentation, open, save and close. Every handler is one applyEdit with its own change and
 * a scope that says which steps it takes, always in one order: read the form into the project,
 * change the project, write the form, fill the list, recompute the controls (RefreshControls).
 *
 * The main editor lives for the run and shows the running series. A second one can be
 * opened over the presentation (Ctrl+E): it loads nothing and leaves the presentation alone.
 */
class CQuorvelDlg : public QDialog, public EditorHost
{
    Q_OBJECT

public:
    enum class Mode
    {
        Main,
        OverPresentation
    };

    // fileToOpen: the project the main editor loads when it starts, if it can be read.
    // presentation: for OverPresentation, the presentation window it was opened from.
    CQuorvelDlg(const EditorServices &services, Mode mode, const QString &fileToOpen,
                CWndPresentatie *presentation = nullptr, QWidget *parent = nullptr);
    ~CQuorvelDlg() override;

    // Ctrl+E over a presentation: a second editor, modal over the window. Cancel puts the
    // project back as it was when the editor opened, the main editor's unsaved edits
    // included; OK has saved what changed. Returns true for OK. With a second monitor it opens
    // on mainEditor's monitor (or the primary one), out of the audience's sight.
    static bool RunOverPresentation(const EditorServices &services, CWndPresentatie &presentation,
                                    QWidget *mainEditor = nullptr);

    void RefreshControls();
    // The row's folder button: its menu offers files, a folder of pictures or a command.
    void ChooseFile(int row);
    void TestSeries(int row);
    void StopSeries(int row);
    // Asks first: one key must not wipe a show.
    void ClearSeriesFile(int row);

    void showPresentation();
    void hidePresentation();
    void showPreview();
    void soundGong();
    // Asks first, No being the default.
    void eraseAll();
    // The options dialog, modal over the editor; switching the advanced options off with OK
    // empties the start arguments it warned about.
    void openOptions();
    // Repaints the presentation screens that are visible, after options were applied.
    void repaintScreens();
    // Where the options dialog asks its questions; Qt's dialogs unless a test answers.
    void setOptionsPrompts(OptionsPrompts &prompts) { m_optionsPrompts = &prompts; }
    void openProject();
    void goBack();
    // "Nieuw": an empty project without a file, after SaveChangesQuestion when there are changes.
    void newProject();
    // "Opslaan als": the chosen file becomes the project's own.
    void saveProjectAs();
    // Saves the project and stays open (Ctrl+S).
    void saveProject();
    // A save that fails or is given up keeps the editor open with every change; false then.
    bool closeWithSaving();
    void closeWithoutSaving();

    void switchListForm();
    void addSeries();
    void moveSeriesUp();
    void moveSeriesDown();
    void deleteSeries();

    EditorForm &form() { return *m_form; }
    int currentRow() const { return m_currentRow; }
    CWndPresentatie *presentationWindow() const;
    CDialoogOverzicht *previewWindow() const;

    // EditorHost
    void reloadFromProject() override;
    void selectStartedSeries(int index) override;
    void showNotice(const QString &text) override;

public slots:
    // Esc and the dialog's cancel do nothing: the editor is left only by its close buttons.
    void reject() override;

protected:
    // The window manager's close button closes without saving, asking first about changes.
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private slots:
    // The watch changed durations or running series.
    void showRunState();
    void onPresentationClosed();
    void onPresentationSelectionMoved(int row);
    void onListCurrentChanged(QTreeWidgetItem *current);
    void onListSelectionChanged();
    void onFieldCommit();
    void onFileFieldCommit();
    void onShowPathClicked();
    void onPortableClicked();
    void onMonitorActivated();
    void openNestedEditor();
    void openHelp();

private:
    void initialise(const QString &fileToOpen);
    // The keys every desktop program answers: Ctrl+S, Ctrl+O, Ctrl+N, Ctrl+Shift+S and F1.
    void connectStandardKeys();
    void connectRow(const SeriesRowWidgets &row, int gridRow);
    // The row's controls: its grid row, or the single-row editor in the list form.
    const SeriesRowWidgets &rowWidgets(int row) const;
    QString rowDialogStart(const VorlentDataset &project, int row) const;
    // The folder button's choices of files; each tells what it refuses.
    void chooseFiles(VorlentDataset &project, int row, bool add);
    void choosePictureFolder(VorlentDataset &project, int row, bool add);
    void takeChosenFiles(VorlentDataset &project, int row, const QStringList &chosen, bool add);
    // A row now holding several pictures switches the internal viewer on, and says so.
    void showAllPicturesOf(VorlentDataset &project, int row);
    // "@open" with the chosen project as its arguments.
    void chooseProjectToOpen(VorlentDataset &project, int row);
    void fillMonitorList();
    void setWindowTitleFromProject();
    // Changes made in this editor: for the nested one, since it opened.
    bool changedHere() const;
    // The one edit path: the steps of scope around change, in their fixed order.
    void applyEdit(EditScope scope, const std::function<void(VorlentDataset &)> &change = {});
    // Closing reads the form without the rest of the path: the dialog goes.
    void readForm();
    // The list's current line follows the current row.
    void selectCurrentLine();
    int selectedLine() const;
    // Hides the preview and the presentation window, whichever shows.
    void hideScreens();
    void stopAllSeries();
    void storeWindowPlacement();
    void finish(int result);

    EditorServices m_services;
    AppState &m_state;
    Mode m_mode;
    std::unique_ptr<EditorForm> m_form; // pointers to the controls, which the dialog owns
    FileExistsCache m_seriesFiles;      // FileFound at every refresh
    EditorScreens *m_screens = nullptr;
    EveningTiming *m_timing = nullptr; // the main editor's line of planned time
    ProjectFiles m_files;
    EveningTools m_eveningTools;
    std::optional<VorlentDataset> m_openedWith; // the nested editor's project as it came
    std::unique_ptr<OptionsPrompts> m_dialogOptionsPrompts;
    OptionsPrompts *m_optionsPrompts = nullptr;
    std::unique_ptr<CWndToetsTester> m_keyCapture; // one capture panel for the run
    int m_currentRow = 0;
    // An edit runs, the nested editor's among them. Its own changes make the form report edits
    // (a field disabled or losing the focus to a dialog, the list filled); those are not read
    // back in the middle of it, nor over the nested editor's work.
    bool m_editing = false;
    bool m_shownOnce = false;
    bool m_paintedOnce = false;
};

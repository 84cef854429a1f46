/*
 * Runs the project editor, a dialog that shows the project in m_state.current as a form and
 * changes it. Edits from fields, buttons and the list pass through applyEdit, which reads the form
 * if the scope asks for it, makes the change, and writes the project back to the form and the
 * controls. While it runs, m_editing keeps signals raised by the form from starting edits of their
 * own. The class serves both as the main editor and as a modal one over a running presentation;
 * RunOverPresentation then puts the project back unless the dialog was accepted. m_files,
 * m_screens and m_timing handle the project file, the screens and the evening's timing.
 */
#include "editor/cquorveldlg.h"

#include "editor/editorexchange.h"
#include "editor/editorform.h"
#include "editor/editoricons.h"
#include "editor/editorprompts.h"
#include "editor/editorscreens.h"
#include "editor/eveningtiming.h"
#include "editor/gongicon.h"
#include "editor/seriesfilemenu.h"
#include "editor/seriestable.h"
#include "editor/volumespinbox.h"
#include "media/cmonitors.h"
#include "media/monitorlist.h"
#include "media/monitorplacement.h"
#include "options/cdlg_opties.h"
#include "options/cwndtoetstester.h"
#include "options/optionsprompts.h"
#include "platform/logging.h"
#include "platform/swayfocus.h"
#include "platform/swayipc.h"
#include "playback/appstate.h"
#include "playback/manual.h"
#include "playback/playback.h"
#include "playback/seriespaths.h"
#include "playback/storedpaths.h"
#include "playback/waitcursor.h"
#include "presentation/cwndpresentatie.h"
#include "project/clock.h"
#include "project/filedialogfilters.h"
#include "project/limits.h"
#include "project/machinesettings.h"
#include "project/seriescommand.h"
#include "project/textlist.h"
#include "project/texts.h"
#include "project/version.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QTreeWidget>

namespace {

// The steps of an edit besides its change. They always run in this order: read the form,
// change, list the files as shown, write the form, lay out and fill the list, refresh the
// controls, name the window.
struct EditSteps
{
    // Takes what is typed in the fields into the project before the change. It must stay off where
    // the project has already been replaced, or the old form would be read over the new project.
    bool readForm = false;
    bool showFiles = false;
    bool layOutList = false;
    bool fillList = false;
    bool nameWindow = false;
};

// Chooses the steps by what an edit can affect. Writing the form and refreshing the controls are
// no part of the choice: applyEdit does both for each scope.
EditSteps stepsOf(EditScope scope)
{
    switch (scope) {
    case EditScope::Series:
        return {.readForm = true, .fillList = true};
    // The list is left alone, which onListCurrentChanged needs: it runs from a signal of that same
    // list and holds one of its items.
    case EditScope::View:
        return {.readForm = true};
    // The options decide which columns there are, so these are laid out again before the lines are
    // filled.
    case EditScope::Columns:
        return {.readForm = true, .layOutList = true, .fillList = true};
    case EditScope::Project:
        return {.fillList = true};
    // The project was replaced as a whole: nothing is read from the form, and everything shown is
    // made anew, the window's title included.
    case EditScope::OtherProject:
        return {.showFiles = true, .layOutList = true, .fillList = true, .nameWindow = true};
    }
    return {};
}

} // namespace

// The presentation is used only in Mode::OverPresentation; in the main mode EditorScreens gets a
// null pointer instead. The reload callback given to m_files may run only once initialise has made
// m_form, as applyEdit writes to it.
CQuorvelDlg::CQuorvelDlg(const EditorServices &services, Mode mode, const QString &fileToOpen,
                         CWndPresentatie *presentation, QWidget *parent)
    : QDialog(parent), m_services(services), m_state(services.state), m_mode(mode),
      m_screens(new EditorScreens(services, mode == Mode::OverPresentation ? presentation : nullptr,
                                  this)),
      m_files(services, this, [this] { reloadFromProject(); }),
      m_eveningTools(services, m_files, this),
      m_dialogOptionsPrompts(std::make_unique<DialogOptionsPrompts>()),
      m_optionsPrompts(m_dialogOptionsPrompts.get())
{
    initialise(fileToOpen);
}

CQuorvelDlg::~CQuorvelDlg()
{
    // The fields and the screens outlive this part of the dialog; the focused field reports its
    // edit when it is deleted, and nothing here may hear it any more.
    for (QWidget *child : findChildren<QWidget *>())
        child->disconnect(this);
    m_screens->disconnect(this);
    // Only the main editor enters itself as host. The comparison keeps a nested editor that closes
    // from removing the main editor's entry.
    SeriesHosts &hosts = m_services.playback.hosts;
    if (hosts.editor == this)
        hosts.editor = nullptr;
}

// The order counts. The form is made before its signals are connected, the machine's settings are
// read before a file is opened, and the saved copy is taken last, so that a freshly started editor
// does not count as changed.
void CQuorvelDlg::initialise(const QString &fileToOpen)
{
    VorlentDataset &project = m_state.current;
    setWindowTitle(QStringLiteral("Vorlent"));
    setWindowIcon(editorIcon(EditorIcon::Application));
    // The editor over the presentation leaves the main editor to follow the series.
    if (m_mode == Mode::Main) {
        m_services.playback.hosts.editor = this;
        connect(&m_services.playback.watch, &SeriesWatch::runStateChanged, this,
                &CQuorvelDlg::showRunState);
    }

    m_form = std::make_unique<EditorForm>(this);
    if (m_mode == Mode::Main) {
        // Made for the main editor only, so RefreshControls tests the pointer before using it.
        m_timing = new EveningTiming(m_state, m_services.playback.runningOrder,
                                     m_services.playback.services.clock, m_form->plannedTime, this);
    }
    m_form->setGongIcon(editorIcon(gongIconFor(m_services.playback.services.clock.now().date())));
    // A row of the grid is tied to its own index, the single-row editor to -1, which stands for
    // the current row.
    for (int r = 0; r < kGridRows; ++r)
        connectRow(m_form->grid[size_t(r)], r);
    connectRow(m_form->single, -1);
    // editingFinished comes on Enter or when the field loses the focus, so a typed title is one
    // edit and not one for each letter.
    connect(m_form->projectTitle, &QLineEdit::editingFinished, this, &CQuorvelDlg::onFieldCommit);
    // clicked, unlike toggled, comes from the user alone: setting a check box while the form is
    // written raises nothing. The same holds for activated of the monitor list below.
    connect(m_form->showPath, &QCheckBox::clicked, this, &CQuorvelDlg::onShowPathClicked);
    connect(m_form->listSwitch, &QCheckBox::clicked, this, &CQuorvelDlg::switchListForm);
    connect(m_form->portable, &QCheckBox::clicked, this, &CQuorvelDlg::onPortableClicked);
    connect(m_form->monitor, &QComboBox::activated, this, &CQuorvelDlg::onMonitorActivated);
    connect(m_form->list, &QTreeWidget::currentItemChanged, this,
            &CQuorvelDlg::onListCurrentChanged);
    connect(m_form->list, &QTreeWidget::itemSelectionChanged, this,
            &CQuorvelDlg::onListSelectionChanged);
    connect(m_form->plus, &QPushButton::clicked, this, &CQuorvelDlg::addSeries);
    connect(m_form->up, &QPushButton::clicked, this, &CQuorvelDlg::moveSeriesUp);
    connect(m_form->down, &QPushButton::clicked, this, &CQuorvelDlg::moveSeriesDown);
    connect(m_form->remove, &QPushButton::clicked, this, &CQuorvelDlg::deleteSeries);
    connect(m_form->newProject, &QPushButton::clicked, this, &CQuorvelDlg::newProject);
    connect(m_form->open, &QPushButton::clicked, this, &CQuorvelDlg::openProject);
    connect(m_form->saveAs, &QPushButton::clicked, this, &CQuorvelDlg::saveProjectAs);
    // The check needs what is typed at this moment but writes nothing back to the form, so reading
    // it is enough.
    connect(m_form->checkEvening, &QPushButton::clicked, this, [this] {
        readForm();
        m_eveningTools.check();
    });
    // Packing runs inside an edit, so the form is read before it and written again after it.
    connect(m_form->packEvening, &QPushButton::clicked, this, [this] {
        applyEdit(EditScope::View, [this](VorlentDataset &) { m_eveningTools.pack(); });
    });
    connect(m_form->back, &QPushButton::clicked, this, &CQuorvelDlg::goBack);
    connect(m_form->help, &QPushButton::clicked, this, &CQuorvelDlg::openHelp);
    connect(m_form->gong, &QPushButton::clicked, this, &CQuorvelDlg::soundGong);
    connect(m_form->hide, &QPushButton::clicked, this, &CQuorvelDlg::hidePresentation);
    connect(m_form->show, &QPushButton::clicked, this, &CQuorvelDlg::showPresentation);
    connect(m_form->preview, &QPushButton::clicked, this, &CQuorvelDlg::showPreview);
    connect(m_screens, &EditorScreens::screenClosed, this, &CQuorvelDlg::onPresentationClosed);
    connect(m_screens, &EditorScreens::selectionMoved, this,
            &CQuorvelDlg::onPresentationSelectionMoved);
    connect(m_screens, &EditorScreens::nestedEditorRequested, this, &CQuorvelDlg::openNestedEditor);
    connect(m_form->eraseAll, &QPushButton::clicked, this, &CQuorvelDlg::eraseAll);
    connect(m_form->options, &QPushButton::clicked, this, &CQuorvelDlg::openOptions);
    connect(m_form->closeSaving, &QPushButton::clicked, this, &CQuorvelDlg::closeWithSaving);
    connect(m_form->closeWithoutSaving, &QPushButton::clicked, this,
            &CQuorvelDlg::closeWithoutSaving);
    connectStandardKeys();

    // The machine's own values replace what the project held. The nested editor takes the
    // project as the presentation has it, edits of the main editor not yet saved included.
    if (m_mode == Mode::Main)
        m_services.settings.readIntoProject(project);
    else
        m_openedWith = project;
    // Follows the reading of the settings, because the list and its selection are made from the
    // current project.
    fillMonitorList();
    m_form->help->setVisible(ManualExists(m_state.paths));
    // A nested editor works on the project that is already loaded and opens no file.
    if (m_mode == Mode::Main)
        m_files.openAtStart(fileToOpen);

    reloadFromProject();
    // The machine's values are no change of the project.
    if (m_mode == Mode::Main)
        m_state.saved.CopyFrom(project);
}

void CQuorvelDlg::connectStandardKeys()
{
    // A key does what its button does, only where the button can be pressed. Save as is
    // spelt out: not every desktop's key table has one.
    const std::pair<QKeySequence, QPushButton *> buttonKeys[] = {
        {QKeySequence::Open, m_form->open},
        {QKeySequence::New, m_form->newProject},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), m_form->saveAs},
        {QKeySequence::HelpContents, m_form->help},
    };
    // The initialiser in the capture makes an ordinary variable of the structured binding, which a
    // lambda in C++17 may not capture by its own name.
    for (const auto &[key, button] : buttonKeys) {
        connect(new QShortcut(key, this), &QShortcut::activated, button, [button = button] {
            if (button->isVisible() && button->isEnabled())
                button->click();
        });
    }
    // The editor over the presentation changes the project only when it closes with saving,
    // as its Cancel must leave the file as it was.
    if (m_mode == Mode::Main)
        connect(new QShortcut(QKeySequence::Save, this), &QShortcut::activated, this,
                &CQuorvelDlg::saveProject);
}

// Ties the widgets of one row to the methods that take a row number. The number is worked out at
// the click and not here, because m_currentRow moves: with row 4 current, the single editor's
// Choose calls ChooseFile(4).
void CQuorvelDlg::connectRow(const SeriesRowWidgets &row, int gridRow)
{
    // gridRow -1 is the single-row editor, which edits the current series.
    const auto rowOf = [this, gridRow] { return gridRow < 0 ? m_currentRow : gridRow; };
    connect(row.choose, &QPushButton::clicked, this, [this, rowOf] { ChooseFile(rowOf()); });
    connect(row.test, &QPushButton::clicked, this, [this, rowOf] { TestSeries(rowOf()); });
    connect(row.stop, &QPushButton::clicked, this, [this, rowOf] { StopSeries(rowOf()); });
    connect(row.clear, &QPushButton::clicked, this, [this, rowOf] { ClearSeriesFile(rowOf()); });
    connect(row.title, &QLineEdit::editingFinished, this, &CQuorvelDlg::onFieldCommit);
    connect(row.options, &QLineEdit::editingFinished, this, &CQuorvelDlg::onFieldCommit);
    connect(row.volume, &QSpinBox::editingFinished, this, &CQuorvelDlg::onFieldCommit);
    // The file field has a slot of its own, since a path typed there can become the file of the
    // series.
    connect(row.file, &QLineEdit::editingFinished, this, &CQuorvelDlg::onFileFieldCommit);
}

// Filling the box and setting its index in code does not raise activated, so onMonitorActivated
// does not run from here.
void CQuorvelDlg::fillMonitorList()
{
    const MonitorList monitors = FillMonitorList(CMonitors(), m_state.current);
    QComboBox *combo = m_form->monitor;
    combo->clear();
    for (const MonitorListEntry &entry : monitors.entries)
        combo->addItem(entry.text, entry.value);
    combo->setCurrentIndex(monitors.selectedIndex);
    combo->setEnabled(monitors.enabled);
    m_form->monitorsToChoose = monitors.enabled;
}

void CQuorvelDlg::setWindowTitleFromProject()
{
    // The file that a save writes: for a project without one yet, the default project.
    setWindowTitle(QStringLiteral("Vorlent - ") + VersionDisplayText() + QStringLiteral(" - ") +
                   m_files.targetPath());
}

// The one way to change the project and keep the form in step with it. Edits may nest: openProject
// runs m_files.open inside a View edit, and a reload from there is an edit within it. The rollback
// restores the earlier value of m_editing, so it stays true until the outermost edit is done. The
// outer edit read the form before its change and afterwards only writes, so it cannot put old
// fields over a newly opened project.
void CQuorvelDlg::applyEdit(EditScope scope, const std::function<void(VorlentDataset &)> &change)
{
    const EditSteps steps = stepsOf(scope);
    VorlentDataset &project = m_state.current;
    const QScopedValueRollback<bool> editing(m_editing, true);
    if (steps.readForm)
        readForm();
    // The function may be empty, as for onFieldCommit, where reading the form is the whole edit.
    if (change)
        change(project);
    if (steps.showFiles)
        UpdateDisplayFiles(project);
    // Uses m_currentRow as the change left it, so a change that moves to another row also brings
    // that row into the single editor.
    WriteProjectToForm(project, *m_form, m_currentRow);
    if (steps.layOutList)
        m_form->setListColumns(project.AdvancedOptions, project.VolumeVeranderenPerSerie);
    if (steps.fillList)
        FillSeriesList(project, *m_form, m_currentRow);
    RefreshControls();
    if (steps.nameWindow)
        setWindowTitleFromProject();
}

// The single-row editor holds the fields of m_currentRow. Read the form before that number
// changes, or the fields of the old row end up in the new one; applyEdit keeps this order.
void CQuorvelDlg::readForm()
{
    ReadFormIntoProject(*m_form, m_state.current, m_currentRow);
}

// Does nothing in the grid form, or when the row has no line in the list yet. Setting the line
// raises the list's signals, so call this within an edit, where m_editing holds them off.
void CQuorvelDlg::selectCurrentLine()
{
    QTreeWidget *list = m_form->list;
    if (m_state.current.AlternatieveLayout && m_currentRow < list->topLevelItemCount())
        list->setCurrentItem(list->topLevelItem(m_currentRow));
}

// Gives -1 without a selection. A line can be current without being selected, so both are asked.
int CQuorvelDlg::selectedLine() const
{
    const QTreeWidgetItem *item = m_form->list->currentItem();
    if (!item || !item->isSelected())
        return -1;
    // Qt takes a non-const item here but only looks it up, hence the cast.
    return m_form->list->indexOfTopLevelItem(const_cast<QTreeWidgetItem *>(item));
}

CWndPresentatie *CQuorvelDlg::presentationWindow() const
{
    return m_screens->presentation();
}

CDialoogOverzicht *CQuorvelDlg::previewWindow() const
{
    return m_screens->preview();
}

// Brings buttons, colours, timing and screens in line with the project without reading or writing
// its fields through the form. It runs at the end of applyEdit, and sets m_editing itself so that
// it also holds when called alone.
void CQuorvelDlg::RefreshControls()
{
    // A focused field that is disabled reports its edit: no edit of its own.
    const QScopedValueRollback<bool> editing(m_editing, true);
    VorlentDataset &project = m_state.current;
    UpdateFileFound(project, m_seriesFiles);
    // Gathers what the project itself does not tell: which screens are up, how this editor was
    // opened and where the user stands in the list.
    EditorSituation situation;
    situation.presentationVisible = m_screens->presentationVisible();
    situation.previewVisible = m_screens->previewVisible();
    situation.openedFromPresentation = m_mode == Mode::OverPresentation;
    situation.historyEmpty = m_state.history.isEmpty();
    situation.currentRow = m_currentRow;
    situation.selectedLine = selectedLine();
    m_form->apply(ComputeEditorControlState(project, situation));
    m_form->applyColours(project, m_currentRow);
    if (m_timing)
        m_timing->refresh();
    m_screens->repaintVisible();
}

void CQuorvelDlg::ChooseFile(int row)
{
    // Ctrl is held when the folder button is pressed: the menu and the dialog come after.
    const bool add = QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier);
    QPushButton *button = rowWidgets(row).choose;
    // The menu and the dialogs run inside the edit. The form has been read before they open, and a
    // field that loses the focus to them starts no edit of its own.
    applyEdit(EditScope::Series, [this, row, add, button](VorlentDataset &project) {
        const std::optional<SeriesFileChoice> choice =
            m_services.prompts.chooseSeriesFile(button, project.AdvancedOptions != 0);
        // Backing out of the menu changes no file; the edit still finishes and writes the form.
        if (!choice)
            return;
        switch (*choice) {
        case SeriesFileChoice::Files:
            chooseFiles(project, row, add);
            return;
        case SeriesFileChoice::PictureFolder:
            choosePictureFolder(project, row, add);
            return;
        case SeriesFileChoice::OpenProject:
            chooseProjectToOpen(project, row);
            return;
        // These need no further question: the command itself takes the place of the row's file.
        case SeriesFileChoice::Gong:
        case SeriesFileChoice::Back:
        case SeriesFileChoice::Exit:
            ApplyChosenFile(project, row, CommandOfChoice(*choice), false);
            return;
        }
    });
}

// The single editor serves the list form and also rows past the end of the grid, which would
// otherwise index outside it. In the grid form the row must not be negative.
const SeriesRowWidgets &CQuorvelDlg::rowWidgets(int row) const
{
    return m_state.current.AlternatieveLayout || row >= kGridRows ? m_form->single
                                                                  : m_form->grid[size_t(row)];
}

// Where a dialog for the row starts: at its first file.
QString CQuorvelDlg::rowDialogStart(const VorlentDataset &project, int row) const
{
    // A row can hold several files apart by semicolons: with a.jpg;b.jpg the dialog starts at
    // a.jpg. An empty row, or one with a command, has no place on disk and gives an empty start.
    const QString &file = project.series[size_t(row)].file;
    if (file.isEmpty() || IsSeriesCommand(file))
        return {};
    return LocalSeriesPath(project, ElementAt(file, 0, u';'));
}

void CQuorvelDlg::takeChosenFiles(VorlentDataset &project, int row, const QStringList &chosen,
                                  bool add)
{
    // Beside or below the project a file is kept relative, so the evening can move.
    const bool keepRelative =
        IsProjectRelative(ElementAt(project.series[size_t(row)].file, 0, u';'));
    // The row's first file settles this for the whole choice, so the chosen files are all stored
    // with the same preference.
    QStringList stored;
    for (const QString &path : chosen)
        stored.append(StoredFormOf(path, project.ProjectPath, keepRelative));
    switch (ApplyChosenFiles(project, row, stored, add)) {
    case ChosenFiles::Taken:
        showAllPicturesOf(project, row);
        return;
    // The semicolon separates the files within a row, so a path that contains one could not be
    // told apart from two files.
    case ChosenFiles::Semicolon:
        m_services.prompts.showStop(this, Texts::text(TextId::NoSemicolonMessage));
        return;
    case ChosenFiles::TooMany:
        m_services.prompts.showStop(
            this, tr("A show holds at most %1 files.").arg(Limits::kMaxListFiles));
        return;
    }
}

void CQuorvelDlg::showAllPicturesOf(VorlentDataset &project, int row)
{
    // Switched on as the files are chosen, where the user sees it happen and can switch it off
    // again in the options; a file written elsewhere is left to the check.
    if (SwitchViewerOnForPictures(project, row))
        showNotice(tr("Show %1 holds several pictures: pictures are now processed internally, "
                      "so that all of them are shown (Options).")
                       .arg(row + 1));
}

void CQuorvelDlg::chooseFiles(VorlentDataset &project, int row, bool add)
{
    const QStringList chosen = m_services.prompts.chooseExistingFiles(
        this, rowDialogStart(project, row), qtFileDialogFilter(Texts::text(TextId::AnyFileFilter)),
        qtDefaultSuffix(Texts::text(TextId::AnyFileSuffix)));
    // Cancelling gives an empty list, and the row keeps its files.
    if (!chosen.isEmpty())
        takeChosenFiles(project, row, chosen, add);
}

void CQuorvelDlg::choosePictureFolder(VorlentDataset &project, int row, bool add)
{
    // A row with a file starts in that file's folder; any other starts in the folder of the
    // project file.
    const QString start = rowDialogStart(project, row);
    const QString folder = m_services.prompts.chooseFolder(
        this, tr("A folder of pictures"),
        start.isEmpty() ? QFileInfo(m_files.targetPath()).absolutePath()
                        : QFileInfo(start).absolutePath());
    if (folder.isEmpty())
        return;
    // The row gets the pictures that are in the folder now, as a list of files. It is no link to
    // the folder: a picture put there later is not shown until the folder is chosen again.
    const QStringList pictures = PicturesInFolder(folder);
    if (pictures.isEmpty()) {
        m_services.prompts.showStop(this, tr("This folder holds no pictures."));
        return;
    }
    takeChosenFiles(project, row, pictures, add);
}

// A row that opens another project keeps the command in file and the path in arguments.
void CQuorvelDlg::chooseProjectToOpen(VorlentDataset &project, int row)
{
    SeriesEntry &entry = project.series[size_t(row)];
    // Starts at the project the row already opens, otherwise at the file of this project.
    const QString start = CommandOf(entry.file) == SeriesCommand::Open && !entry.arguments.isEmpty()
                              ? LocalSeriesPath(project, entry.arguments)
                              : m_files.targetPath();
    const QString chosen = m_services.prompts.chooseExistingFile(
        this, start, qtFileDialogFilter(Texts::text(TextId::ProjectFilter)),
        qtDefaultSuffix(Texts::text(TextId::ProjectSuffix)));
    if (chosen.isEmpty())
        return;
    // The right-hand side is worked out first, so the old arguments still decide whether the new
    // path is kept relative.
    entry.arguments = StoredFormOf(chosen, project.ProjectPath, IsProjectRelative(entry.arguments));
    ApplyChosenFile(project, row, CommandOfChoice(SeriesFileChoice::OpenProject), false);
}

void CQuorvelDlg::TestSeries(int row)
{
    const WaitCursor waitCursor;
    applyEdit(EditScope::View, [this, row](VorlentDataset &project) {
        // A series that did not start leaves the current row where it was. In the grid form each
        // row has its own widgets, so there is no line to move to.
        if (m_services.playback.player.StartSeries(row) != SeriesState::Idle &&
            project.AlternatieveLayout) {
            m_currentRow = row;
            selectCurrentLine();
        }
    });
}

void CQuorvelDlg::StopSeries(int row)
{
    const SeriesRowWidgets &widgets = rowWidgets(row);
    // Asked before the edit, because the refresh at its end can disable Stop and move the focus.
    const bool stopHadFocus = widgets.stop->hasFocus();
    applyEdit(EditScope::Project,
              [this, row](VorlentDataset &) { m_services.playback.watch.StopSeries(row); });
    // The disabled Stop hands the focus on to Wis, where the next key would clear the row.
    if (stopHadFocus)
        widgets.test->setFocus();
}

// Asks before the edit begins, so any answer but Yes leaves project and form as they are. A show
// without a title is named by its file.
void CQuorvelDlg::ClearSeriesFile(int row)
{
    const SeriesEntry &entry = m_state.current.series[size_t(row)];
    const QString name = entry.title.isEmpty() ? DisplayName(entry.file) : entry.title;
    if (m_services.prompts.askYesNo(
            this, tr("Are you sure you want to remove the file of show\n\"%1\"?").arg(name)) !=
        EditorPrompts::Answer::Yes)
        return;
    applyEdit(EditScope::Project, [this, row](VorlentDataset &project) {
        // The show is stopped while the row still says what it is playing; only then are its
        // fields cleared.
        m_services.playback.watch.StopSeries(row);
        ClearSeriesFileFields(project, row);
    });
}

void CQuorvelDlg::onFieldCommit()
{
    // During an edit the field only answers it: the edit has read the form already, or the
    // nested editor owns the project and this form is stale.
    if (m_editing)
        return;
    applyEdit(EditScope::Series);
}

void CQuorvelDlg::onFileFieldCommit()
{
    if (m_editing)
        return;
    applyEdit(EditScope::Series, [this](VorlentDataset &project) {
        // With whole paths shown the field is the file: a typed path becomes the series' file.
        if (!project.ToonPadnaam)
            return;
        // The signal does not say which row was typed in, so all of them are compared. Reading the
        // form has put the typed text in DisplayFile.
        for (int row = 0; row < Limits::kSeriesCount; ++row) {
            SeriesEntry &entry = project.series[size_t(row)];
            // An equal pair was not retyped. Skipping it keeps showAllPicturesOf from switching
            // the viewer on for rows the user did not touch.
            if (entry.file == entry.DisplayFile)
                continue;
            entry.file = entry.DisplayFile;
            showAllPicturesOf(project, row);
        }
    });
}

void CQuorvelDlg::onShowPathClicked()
{
    // The edit reads the check box first, so the files are listed again in the form just chosen.
    // The Series scope has no showFiles step, hence the call here.
    applyEdit(EditScope::Series, [](VorlentDataset &project) { UpdateDisplayFiles(project); });
}

void CQuorvelDlg::onPortableClicked()
{
    applyEdit(EditScope::View, [this](VorlentDataset &) { m_screens->forgetPreviewBackground(); });
}

// While no presentation is up there is nothing to move, and the choice waits in the box until a
// later edit reads the form.
void CQuorvelDlg::onMonitorActivated()
{
    if (!m_screens->presentationVisible())
        return;
    // Kept before the edit, whose first step reads the new choice into the project. Choosing the
    // same monitor again then moves nothing.
    const int before = m_state.current.MonitorID;
    applyEdit(EditScope::View, [this, before](VorlentDataset &project) {
        if (project.MonitorID != before)
            m_screens->movePresentationToMonitor();
    });
}

void CQuorvelDlg::showPresentation()
{
    // The presentation is already running under a nested editor.
    if (m_mode == Mode::OverPresentation)
        return;
    applyEdit(EditScope::View, [this](VorlentDataset &project) {
        // A presentation starts afresh: no series counts as started last, no selection shows, and
        // there is no earlier project to go back to.
        project.LastStarted = -1;
        project.SelectionVisible = 0;
        m_state.backStack.clear();
        // Preview and presentation are not up together: each hides the other before it is shown.
        if (m_screens->previewVisible())
            hideScreens();
        m_screens->showPresentation();
    });
}

void CQuorvelDlg::hidePresentation()
{
    applyEdit(EditScope::Project, [this](VorlentDataset &) { hideScreens(); });
}

// A nested editor must leave the presentation beneath it up. The test sits here because finish
// calls this in both modes.
void CQuorvelDlg::hideScreens()
{
    if (m_mode == Mode::Main)
        m_screens->hideBoth();
}

void CQuorvelDlg::showPreview()
{
    if (m_mode != Mode::Main)
        return;
    applyEdit(EditScope::View, [this](VorlentDataset &) {
        if (m_screens->presentationVisible())
            hideScreens();
        m_screens->showPreview();
        // The editor keeps the keys; a click on the preview gives them to the preview.
        activateWindow();
    });
    // Comes after the edit, whose refresh sets the state of the buttons: a disabled one would not
    // take the focus.
    m_form->hide->setFocus();
}

// With AutoPresent the end of the presentation also ends the editor, with saving. If the save does
// not go through, closeWithSaving gives false and the editor stays, with the screens hidden.
void CQuorvelDlg::onPresentationClosed()
{
    if (!m_state.current.AutoPresent || !closeWithSaving())
        hidePresentation();
}

void CQuorvelDlg::onPresentationSelectionMoved(int row)
{
    // A negative row means that no series is selected; the editor then stays where it is.
    if (row < 0)
        return;
    // The form is read with the old row before the row moves, so what was typed in the single
    // editor stays with its own series.
    applyEdit(EditScope::View, [this, row](VorlentDataset &) {
        m_currentRow = row;
        selectCurrentLine();
    });
}

// Runs an editor modally over the presentation and returns true when it closed with saving. Both
// editors share one AppState, so its edits are in the current project at once. After a close
// without saving, the project, its path and the saved copy are put back as they were.
bool CQuorvelDlg::RunOverPresentation(const EditorServices &services, CWndPresentatie &presentation,
                                      QWidget *mainEditor)
{
    AppState &state = services.state;
    // A full copy, because saving or opening a project in the nested editor can change
    // state.saved.
    const VorlentDataset saved = state.saved;
    // A hidden editor, or none at all, gives no screen to prefer.
    QScreen *editorScreen = mainEditor && mainEditor->isVisible() ? mainEditor->screen() : nullptr;
    // A Wayland compositor places a dialog by its parent, not by where the program puts it:
    // beside an editor on another monitor the nested editor belongs to that editor, away from
    // the audience.
    const bool besideEditor = editorScreen && editorScreen != presentation.screen();
    CQuorvelDlg nested(services, Mode::OverPresentation, QString(), &presentation,
                       besideEditor ? mainEditor : &presentation);
    if (QScreen *away = ScreenAwayFromPresentation(presentation.screen(), editorScreen)) {
        CentreOnScreen(nested, *away);
        // sway opens a new window on the monitor that has the focus, which the presentation
        // has: the laptop's monitor takes it first.
        if (const SwayIpc sway; sway.available())
            FocusOutput(sway, away->name());
    }
    const bool accepted = nested.exec() == QDialog::Accepted;
    if (!accepted) {
        // Filled when the nested editor was made, which in this mode always happens. It holds the
        // project as the presentation had it, with the main editor's unsaved edits.
        const VorlentDataset &openedWith = *nested.m_openedWith;
        state.current.CopyFrom(openedWith);
        // The path is put back as well, so a project opened or saved under another name in the
        // nested editor does not leave its path on the old content.
        state.current.ProjectPath = openedWith.ProjectPath;
        state.saved.CopyFrom(saved);
    }
    return accepted;
}

void CQuorvelDlg::openNestedEditor()
{
    // While the nested editor owns the project this form is stale; being an edit, its run
    // keeps a focus change this form sees meanwhile from reading it back over the nested
    // editor's work.
    applyEdit(EditScope::OtherProject, [this](VorlentDataset &) {
        RunOverPresentation(m_services, *m_screens->presentation(), this);
    });
}

void CQuorvelDlg::soundGong()
{
    m_services.playback.volume.set(0);
    m_services.playback.gong.play(false);
}

void CQuorvelDlg::openHelp()
{
    OpenManual(m_state.paths, m_services.opener);
}

void CQuorvelDlg::eraseAll()
{
    if (m_services.prompts.askYesNo(
            this, tr("Are you sure you want to erase the title and every show of this project?")) !=
        EditorPrompts::Answer::Yes)
        return;
    applyEdit(EditScope::Project, [this](VorlentDataset &project) {
        EraseAllSeries(project);
        hideScreens();
    });
}

void CQuorvelDlg::openOptions()
{
    // Made when the options are first opened and kept for the next time.
    if (!m_keyCapture)
        m_keyCapture = std::make_unique<CWndToetsTester>();
    applyEdit(EditScope::Columns, [this](VorlentDataset &project) {
        // Noted before the dialog runs, as it works on the project directly.
        const bool advancedBefore = project.AdvancedOptions != 0;
        const OptionsEnvironment environment{*m_optionsPrompts,
                                             *m_keyCapture,
                                             m_state.paths,
                                             m_services.opener,
                                             [this] { repaintScreens(); },
                                             {}};
        CDlg_Opties options(project, environment, this);
        const bool accepted = options.exec() == QDialog::Accepted;
        // Only an accepted switch from advanced to plain empties the arguments; cancelling, or
        // options that were plain already, leaves them.
        if (accepted && advancedBefore && project.AdvancedOptions == 0) {
            for (int i = 0; i < project.shownSeriesCount(); ++i)
                project.series[size_t(i)].arguments.clear();
        }
    });
}

void CQuorvelDlg::repaintScreens()
{
    m_screens->repaintVisible();
}

// The edit reads the form first, so m_files finds the project as it is typed now, not as it was at
// the last commit. The other file commands below work the same way.
void CQuorvelDlg::openProject()
{
    applyEdit(EditScope::View, [this](VorlentDataset &) { m_files.open(); });
}

void CQuorvelDlg::goBack()
{
    applyEdit(EditScope::View, [this](VorlentDataset &) { m_files.goBack(); });
}

void CQuorvelDlg::newProject()
{
    applyEdit(EditScope::View, [this](VorlentDataset &) { m_files.startNew(); });
}

void CQuorvelDlg::saveProjectAs()
{
    applyEdit(EditScope::View, [this](VorlentDataset &) { m_files.saveAs(); });
}

void CQuorvelDlg::saveProject()
{
    applyEdit(EditScope::View, [this](VorlentDataset &) { m_files.save(); });
}

// ShowEnd::Closed sets these shows apart from ones stopped by hand; the running order report has a
// word of its own for it.
void CQuorvelDlg::stopAllSeries()
{
    m_services.playback.watch.stopWatching();
    m_services.playback.watch.stopAll(ShowEnd::Closed);
}

void CQuorvelDlg::storeWindowPlacement()
{
    // A nested editor is placed for the occasion; storing that would replace the main editor's own
    // place.
    if (m_mode != Mode::Main)
        return;
    m_services.settings.setWindowGeometry(MachineSettings::Placement::Editor, saveGeometry());
    m_services.settings.writeVersion();
    m_services.settings.sync();
}

// The last step of both ways to close. The placement is stored while the window is still up, and
// done ends a modal run with the result that RunOverPresentation looks at.
void CQuorvelDlg::finish(int result)
{
    storeWindowPlacement();
    hideScreens();
    QDialog::done(result);
}

// Returns false only when a needed save did not go through, and the editor then stays open. An
// unchanged project is not written.
bool CQuorvelDlg::closeWithSaving()
{
    readForm();
    if (!m_state.IsUnchanged() && !m_files.save())
        return false;
    // The main editor takes the shows down with it. A nested one lets them play on, as the
    // presentation continues.
    if (m_mode == Mode::Main) {
        stopAllSeries();
        m_screens->storePreviewPlacement();
    }
    finish(QDialog::Accepted);
    return true;
}

// A nested editor compares with the project as it was opened. Comparing with the saved copy would
// blame it for edits the main editor had not saved yet, and ask about changes nobody made here.
bool CQuorvelDlg::changedHere() const
{
    return m_openedWith ? !m_state.current.IsUnchanged(*m_openedWith) : !m_state.IsUnchanged();
}

// Asks only when there is something to lose, and any answer but Yes keeps the editor open. It
// restores nothing itself: for a nested editor RunOverPresentation does so on the Rejected result.
void CQuorvelDlg::closeWithoutSaving()
{
    readForm();
    if (changedHere() &&
        m_services.prompts.askYesNo(this, Texts::text(TextId::CloseWithoutSavingQuestion)) !=
            EditorPrompts::Answer::Yes)
        return;
    if (m_mode == Mode::Main)
        stopAllSeries();
    finish(QDialog::Rejected);
}

// QDialog calls this for Esc. Left empty, the key does not close the editor and drop its work.
void CQuorvelDlg::reject() {}

void CQuorvelDlg::closeEvent(QCloseEvent *event)
{
    // Closing through the window manager is closing without saving; the answer No keeps the
    // editor open.
    event->ignore();
    closeWithoutSaving();
}

void CQuorvelDlg::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    if (m_paintedOnce)
        return;
    m_paintedOnce = true;
    qCDebug(lcEditor) << "on the screen";
}

void CQuorvelDlg::showEvent(QShowEvent *event)
{
    // The rest runs once: a window shown again after being hidden keeps its place and does not
    // start the presentation a second time.
    QDialog::showEvent(event);
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    if (m_mode != Mode::Main)
        return;
    const QByteArray geometry = m_services.settings.windowGeometry(
        MachineSettings::Placement::Editor, m_state.current.BestandVersie);
    if (!geometry.isEmpty())
        restoreGeometry(geometry);
    // The timer lets this event finish first, so the presentation opens from the event loop once
    // the editor is being shown.
    if (m_state.current.AutoPresent)
        QTimer::singleShot(0, this, &CQuorvelDlg::showPresentation);
}

// Changes between grid and list. Leaving the list with fewer rows than the grid has asks first,
// because the project then grows to Limits::kGridFormRows rows.
void CQuorvelDlg::switchListForm()
{
    VorlentDataset &project = m_state.current;
    if (project.AlternatieveLayout && project.AantalRijen < Limits::kGridFormRows &&
        m_services.prompts.askYesNo(this, Texts::text(TextId::FewerThanTenQuestion)) !=
            EditorPrompts::Answer::Yes) {
        // The click has already changed the box while the project has not, so the box is set back.
        // This raises no clicked signal, hence no second question.
        m_form->listSwitch->setChecked(true);
        return;
    }
    // Filling the list selects the current row in it.
    applyEdit(EditScope::Series, [](VorlentDataset &project) {
        project.AlternatieveLayout = project.AlternatieveLayout ? 0 : 1;
        if (!project.AlternatieveLayout)
            project.AantalRijen = qMax(project.AantalRijen, Limits::kGridFormRows);
    });
}

void CQuorvelDlg::addSeries()
{
    if (m_state.current.AantalRijen >= Limits::kMaxRows)
        return;
    applyEdit(EditScope::Series, [this](VorlentDataset &project) {
        ++project.AantalRijen;
        // The series added at the end becomes the current one.
        m_currentRow = Limits::SeriesForRows(project.AantalRijen) - 1;
    });
}

void CQuorvelDlg::moveSeriesUp()
{
    const int line = selectedLine();
    // Covers both no selection, which is -1, and the top line.
    if (line <= 0)
        return;
    applyEdit(EditScope::Series, [this, line](VorlentDataset &project) {
        SwapSeriesContent(project, line - 1, line);
        m_currentRow = line - 1;
    });
}

void CQuorvelDlg::moveSeriesDown()
{
    const int line = selectedLine();
    if (line < 0 || line >= m_form->list->topLevelItemCount() - 1)
        return;
    applyEdit(EditScope::Series, [this, line](VorlentDataset &project) {
        SwapSeriesContent(project, line, line + 1);
        m_currentRow = line + 1;
    });
}

void CQuorvelDlg::deleteSeries()
{
    const QString question = Texts::fill(Texts::text(TextId::DeleteSeriesQuestion),
                                         {m_state.current.series[size_t(m_currentRow)].title});
    if (m_services.prompts.askYesNo(this, question) != EditorPrompts::Answer::Yes)
        return;
    applyEdit(EditScope::Project, [this](VorlentDataset &project) {
        DeleteSeries(project, m_currentRow);
        // Keeps the row within what is left: after deleting row 4 with four series remaining, row
        // 3 becomes current.
        m_currentRow = qMin(m_currentRow, project.shownSeriesCount() - 1);
    });
}

void CQuorvelDlg::onListCurrentChanged(QTreeWidgetItem *current)
{
    // During an edit the list only answers it: it was filled or its line set.
    if (!m_state.current.AlternatieveLayout || m_editing || !current)
        return;
    // The form is read while m_currentRow is still the old line, and only then does the row move
    // and the single editor show the new one.
    applyEdit(EditScope::View, [this, current](VorlentDataset &) {
        m_currentRow = m_form->list->indexOfTopLevelItem(current);
    });
}

void CQuorvelDlg::onListSelectionChanged()
{
    // A click makes the line current before it selects it: the list buttons follow the
    // selection only now.
    if (!m_state.current.AlternatieveLayout || m_editing)
        return;
    applyEdit(EditScope::View);
}

// The form still shows the project from before, so this scope writes it without reading it.
void CQuorvelDlg::reloadFromProject()
{
    applyEdit(EditScope::OtherProject);
}

void CQuorvelDlg::showRunState()
{
    // An edit that stops a series writes the form after its change anyway.
    if (m_editing)
        return;
    // A show that starts or stops by itself changes no field, so the form is not read; list and
    // buttons are brought up to date.
    applyEdit(EditScope::Project);
}

void CQuorvelDlg::selectStartedSeries(int index)
{
    // Filling the list selects the started row in it.
    applyEdit(EditScope::Project, [this, index](VorlentDataset &) { m_currentRow = index; });
}

void CQuorvelDlg::showNotice(const QString &text)
{
    m_form->status->setText(text);
}

#include "editor/cquorveldlg.h"

#include "editor/editorexchange.h"
#include "editor/editorform.h"
#include "editor/editoricons.h"
#include "editor/editorprompts.h"
#include "editor/editorscreens.h"
#include "editor/gongicon.h"
#include "editor/seriestable.h"
#include "editor/volumespinbox.h"
#include "media/cmonitors.h"
#include "media/monitorlist.h"
#include "options/cdlg_opties.h"
#include "options/cwndtoetstester.h"
#include "options/optionsprompts.h"
#include "platform/logging.h"
#include "playback/appstate.h"
#include "playback/manual.h"
#include "playback/playback.h"
#include "playback/seriespaths.h"
#include "playback/storedpaths.h"
#include "playback/waitcursor.h"
#include "presentation/cwndpresentatie.h"
#include "project/clock.h"
#include "project/filedialogfilters.h"
#include "project/machinesettings.h"
#include "project/textlist.h"
#include "project/texts.h"
#include "project/version.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

namespace {

constexpr int kGridRowsOfTenSeries = 12;

enum MessageText
{
    kAllFilesDefaultExtension = 132,
    kAllFilesFilter = 133,
    kDeleteSeriesQuestion = 154,
    kCloseWithoutSavingQuestion = 160,
    kFewerThanTenQuestion = 198,
    kNoSemicolonMessage = 225,
};

} // namespace

CQuorvelDlg::CQuorvelDlg(const EditorServices &services, Mode mode, const QString &fileToOpen,
                         CWndPresentatie *presentation, QWidget *parent)
    : QDialog(parent), m_services(services), m_state(services.state), m_mode(mode),
      m_screens(new EditorScreens(services, mode == Mode::OverPresentation ? presentation : nullptr,
                                  this)),
      m_files(services, this, [this] { reloadFromProject(); }),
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
    SeriesHosts &hosts = m_services.playback.hosts;
    if (hosts.editor == this)
        hosts.editor = nullptr;
}

void CQuorvelDlg::initialise(const QString &fileToOpen)
{
    VorlentDataset &project = m_state.current;
    setWindowTitle(QStringLiteral("Vorlent"));
    setWindowIcon(editorIcon(EditorIcon::Application));
    m_layoutPending = true;
    // The editor over the presentation leaves the main editor to follow the series.
    if (m_mode == Mode::Main) {
        m_services.playback.hosts.editor = this;
        connect(&m_services.playback.watch, &SeriesWatch::runStateChanged, this,
                &CQuorvelDlg::showRunState);
    }

    m_form = std::make_unique<EditorForm>(this);
    m_form->setGongIcon(editorIcon(gongIconFor(m_services.playback.services.clock.now().date())));
    for (int r = 0; r < kGridRows; ++r)
        connectRow(m_form->grid[size_t(r)], r);
    connectRow(m_form->single, -1);
    connect(m_form->projectTitle, &QLineEdit::editingFinished, this, &CQuorvelDlg::onFieldCommit);
    connect(m_form->showPath, &QCheckBox::clicked, this, &CQuorvelDlg::onShowPathClicked);
    connect(m_form->listSwitch, &QCheckBox::clicked, this, &CQuorvelDlg::switchListForm);
    connect(m_form->portable, &QCheckBox::clicked, this, &CQuorvelDlg::onPortableClicked);
    connect(m_form->monitor, &QComboBox::activated, this, &CQuorvelDlg::onMonitorActivated);
    connect(m_form->list, &QTreeWidget::currentItemChanged, this,
            &CQuorvelDlg::onListCurrentChanged);
    connect(m_form->plus, &QPushButton::clicked, this, &CQuorvelDlg::addSeries);
    connect(m_form->up, &QPushButton::clicked, this, &CQuorvelDlg::moveSeriesUp);
    connect(m_form->down, &QPushButton::clicked, this, &CQuorvelDlg::moveSeriesDown);
    connect(m_form->remove, &QPushButton::clicked, this, &CQuorvelDlg::deleteSeries);
    connect(m_form->newProject, &QPushButton::clicked, this, &CQuorvelDlg::newProject);
    connect(m_form->open, &QPushButton::clicked, this, &CQuorvelDlg::openProject);
    connect(m_form->saveAs, &QPushButton::clicked, this, &CQuorvelDlg::saveProjectAs);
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

    // The machine's own values replace what the project held. The nested editor takes the
    // project as the presentation has it, edits of the main editor not yet saved included.
    if (m_mode == Mode::Main)
        m_services.settings.readIntoProject(project);
    else
        m_openedWith = project;
    fillMonitorList();
    m_form->help->setVisible(ManualExists(m_state.paths));
    if (m_mode == Mode::Main)
        m_files.openAtStart(fileToOpen);

    UpdateDisplayFiles(project);
    writeForm();
    setWindowTitleFromProject();
    fillList();
    m_layoutPending = true;
    RefreshControls();
    writeForm();
    // The machine's values are no change of the project.
    if (m_mode == Mode::Main)
        m_state.saved.CopyFrom(project);
}

void CQuorvelDlg::connectRow(const SeriesRowWidgets &row, int gridRow)
{
    // gridRow -1 is the single-row editor, which edits the current series.
    const auto rowOf = [this, gridRow] { return gridRow < 0 ? m_currentRow : gridRow; };
    connect(row.choose, &QPushButton::clicked, this, [this, rowOf, gridRow] {
        ChooseFile(rowOf());
        if (gridRow < 0)
            fillList();
        RefreshControls();
    });
    connect(row.test, &QPushButton::clicked, this, [this, rowOf] { TestSeries(rowOf()); });
    connect(row.stop, &QPushButton::clicked, this, [this, rowOf] { StopSeries(rowOf()); });
    connect(row.clear, &QPushButton::clicked, this, [this, rowOf] { ClearSeriesFile(rowOf()); });
    connect(row.title, &QLineEdit::editingFinished, this, &CQuorvelDlg::onFieldCommit);
    connect(row.options, &QLineEdit::editingFinished, this, &CQuorvelDlg::onFieldCommit);
    connect(row.volume, &QSpinBox::editingFinished, this, &CQuorvelDlg::onFieldCommit);
    connect(row.file, &QLineEdit::editingFinished, this, &CQuorvelDlg::onFileFieldCommit);
}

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

void CQuorvelDlg::readForm()
{
    ReadFormIntoProject(*m_form, m_state.current, m_currentRow);
}

void CQuorvelDlg::writeForm()
{
    WriteProjectToForm(m_state.current, *m_form, m_currentRow);
}

void CQuorvelDlg::fillList()
{
    const bool wasRefreshing = m_refreshing;
    m_refreshing = true;
    FillSeriesList(m_state.current, *m_form, m_currentRow);
    m_refreshing = wasRefreshing;
}

int CQuorvelDlg::selectedLine() const
{
    const QTreeWidgetItem *item = m_form->list->currentItem();
    if (!item || !item->isSelected())
        return -1;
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

void CQuorvelDlg::RefreshControls()
{
    VorlentDataset &project = m_state.current;
    m_refreshing = true;
    UpdateFileFound(project, m_seriesFiles);
    if (m_layoutPending) {
        m_form->setListColumns(project.AdvancedOptions, project.VolumeVeranderenPerSerie);
        FillSeriesList(project, *m_form, m_currentRow);
        m_layoutPending = false;
    }
    if (m_selectPending && project.AlternatieveLayout &&
        m_currentRow < m_form->list->topLevelItemCount())
        m_form->list->setCurrentItem(m_form->list->topLevelItem(m_currentRow));
    m_selectPending = false;

    EditorSituation situation;
    situation.presentationVisible = m_screens->presentationVisible();
    situation.previewVisible = m_screens->previewVisible();
    situation.openedFromPresentation = m_mode == Mode::OverPresentation;
    situation.historyEmpty = m_state.history.isEmpty();
    situation.currentRow = m_currentRow;
    situation.selectedLine = selectedLine();
    m_form->apply(ComputeEditorControlState(project, situation));
    m_form->applyColours(project, m_currentRow);
    m_screens->repaintVisible();
    m_refreshing = false;
}

void CQuorvelDlg::ChooseFile(int row)
{
    const bool add = QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier);
    readForm();
    VorlentDataset &project = m_state.current;
    const QString &file = project.series[size_t(row)].file;
    const QString initial =
        file.isEmpty() ? QString() : LocalSeriesPath(project, ElementAt(file, 0, u';'));
    const QString chosen = m_services.prompts.chooseExistingFile(
        this, initial, qtFileDialogFilter(Texts::text(kAllFilesFilter)),
        qtDefaultSuffix(Texts::text(kAllFilesDefaultExtension)));
    if (chosen.isEmpty())
        return;
    // Beside or below the project the file is kept relative, so the evening can move.
    const QString stored =
        StoredFormOf(chosen, project.ProjectPath, IsProjectRelative(ElementAt(file, 0, u';')));
    if (!ApplyChosenFile(project, row, stored, add)) {
        m_services.prompts.showStop(this, Texts::text(kNoSemicolonMessage));
        return;
    }
    writeForm();
    RefreshControls();
}

void CQuorvelDlg::TestSeries(int row)
{
    const WaitCursor waitCursor;
    readForm();
    if (m_services.playback.player.StartSeries(row) != SeriesState::Idle) {
        if (m_state.current.AlternatieveLayout) {
            m_currentRow = row;
            writeForm();
            m_selectPending = true;
        }
    }
    RefreshControls();
}

void CQuorvelDlg::StopSeries(int row)
{
    const SeriesRowWidgets &widgets = m_state.current.AlternatieveLayout || row >= kGridRows
                                          ? m_form->single
                                          : m_form->grid[size_t(row)];
    const bool stopHadFocus = widgets.stop->hasFocus();
    m_services.playback.watch.StopSeries(row);
    writeForm();
    fillList();
    RefreshControls();
    // The disabled Stop hands the focus on to Wis, where the next key would clear the row.
    if (stopHadFocus)
        widgets.test->setFocus();
}

void CQuorvelDlg::ClearSeriesFile(int row)
{
    const SeriesEntry &entry = m_state.current.series[size_t(row)];
    const QString name = entry.title.isEmpty() ? DisplayName(entry.file) : entry.title;
    if (m_services.prompts.askYesNo(
            this, tr("Are you sure you want to remove the file of show\n\"%1\"?").arg(name)) !=
        EditorPrompts::Answer::Yes)
        return;
    m_services.playback.watch.StopSeries(row);
    ClearSeriesFileFields(m_state.current, row);
    writeForm();
    fillList();
    RefreshControls();
}

void CQuorvelDlg::onFieldCommit()
{
    if (m_refreshing || m_nestedEditorOpen)
        return;
    readForm();
    fillList();
    RefreshControls();
}

void CQuorvelDlg::onFileFieldCommit()
{
    if (m_refreshing || m_nestedEditorOpen)
        return;
    readForm();
    VorlentDataset &project = m_state.current;
    // With whole paths shown the field is the file: a typed path becomes the series' file.
    if (project.ToonPadnaam) {
        for (SeriesEntry &entry : project.series)
            entry.file = entry.DisplayFile;
    }
    fillList();
    RefreshControls();
}

void CQuorvelDlg::onShowPathClicked()
{
    readForm();
    UpdateDisplayFiles(m_state.current);
    writeForm();
    fillList();
    RefreshControls();
}

void CQuorvelDlg::onPortableClicked()
{
    readForm();
    m_screens->forgetPreviewBackground();
}

void CQuorvelDlg::onMonitorActivated()
{
    if (!m_screens->presentationVisible())
        return;
    const int before = m_state.current.MonitorID;
    readForm();
    if (m_state.current.MonitorID != before)
        m_screens->movePresentationToMonitor();
}

void CQuorvelDlg::showPresentation()
{
    if (m_mode == Mode::OverPresentation)
        return;
    readForm();
    m_state.current.LastStarted = -1;
    m_state.current.SelectionVisible = 0;
    m_state.backStack.clear();
    if (m_screens->previewVisible())
        hidePresentation();
    m_screens->showPresentation();
    RefreshControls();
}

void CQuorvelDlg::hidePresentation()
{
    hideScreens();
    RefreshControls();
}

void CQuorvelDlg::hideScreens()
{
    if (m_mode == Mode::Main)
        m_screens->hideBoth();
}

void CQuorvelDlg::showPreview()
{
    if (m_mode != Mode::Main)
        return;
    readForm();
    if (m_screens->presentationVisible())
        hidePresentation();
    m_screens->showPreview();
    // The editor keeps the keys; a click on the preview gives them to the preview.
    activateWindow();
    RefreshControls();
    m_form->hide->setFocus();
}

void CQuorvelDlg::onPresentationClosed()
{
    if (!m_state.current.AutoPresent || !closeWithSaving())
        hidePresentation();
}

void CQuorvelDlg::onPresentationSelectionMoved(int row)
{
    if (row < 0)
        return;
    readForm();
    m_currentRow = row;
    writeForm();
    m_selectPending = true;
    RefreshControls();
}

bool CQuorvelDlg::RunOverPresentation(const EditorServices &services, CWndPresentatie &presentation)
{
    AppState &state = services.state;
    const VorlentDataset saved = state.saved;
    CQuorvelDlg nested(services, Mode::OverPresentation, QString(), &presentation, &presentation);
    const bool accepted = nested.exec() == QDialog::Accepted;
    if (!accepted) {
        const VorlentDataset &openedWith = *nested.m_openedWith;
        state.current.CopyFrom(openedWith);
        state.current.ProjectPath = openedWith.ProjectPath;
        state.saved.CopyFrom(saved);
    }
    return accepted;
}

void CQuorvelDlg::openNestedEditor()
{
    // While the nested editor owns the project this form is stale: a focus change it sees
    // meanwhile must not read it back over the nested editor's work.
    m_nestedEditorOpen = true;
    RunOverPresentation(m_services, *m_screens->presentation());
    m_nestedEditorOpen = false;
    reloadFromProject();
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
    VorlentDataset &project = m_state.current;
    EraseAllSeries(project);
    hideScreens();
    writeForm();
    fillList();
    RefreshControls();
}

void CQuorvelDlg::openOptions()
{
    readForm();
    VorlentDataset &project = m_state.current;
    const bool advancedBefore = project.AdvancedOptions != 0;
    if (!m_keyCapture)
        m_keyCapture = std::make_unique<CWndToetsTester>();
    const OptionsEnvironment environment{*m_optionsPrompts,
                                         *m_keyCapture,
                                         m_state.paths,
                                         m_services.opener,
                                         [this] { repaintScreens(); },
                                         {}};
    CDlg_Opties options(project, environment, this);
    const bool accepted = options.exec() == QDialog::Accepted;
    if (accepted && advancedBefore && project.AdvancedOptions == 0) {
        for (int i = 0; i < project.shownSeriesCount(); ++i)
            project.series[size_t(i)].arguments.clear();
    }
    writeForm();
    m_layoutPending = true;
    RefreshControls();
}

void CQuorvelDlg::repaintScreens()
{
    m_screens->repaintVisible();
}

void CQuorvelDlg::openProject()
{
    readForm();
    m_files.open();
}

void CQuorvelDlg::goBack()
{
    readForm();
    m_files.goBack();
}

void CQuorvelDlg::newProject()
{
    readForm();
    m_files.startNew();
}

void CQuorvelDlg::saveProjectAs()
{
    readForm();
    m_files.saveAs();
}

void CQuorvelDlg::stopAllSeries()
{
    m_services.playback.watch.stopWatching();
    m_services.playback.watch.stopAll();
}

void CQuorvelDlg::storeWindowPlacement()
{
    if (m_mode != Mode::Main)
        return;
    m_services.settings.setWindowGeometry(MachineSettings::Placement::Editor, saveGeometry());
    m_services.settings.writeVersion();
    m_services.settings.sync();
}

void CQuorvelDlg::finish(int result)
{
    storeWindowPlacement();
    hideScreens();
    QDialog::done(result);
}

bool CQuorvelDlg::closeWithSaving()
{
    readForm();
    if (!m_state.IsUnchanged() && !m_files.save())
        return false;
    if (m_mode == Mode::Main) {
        stopAllSeries();
        m_screens->storePreviewPlacement();
    }
    finish(QDialog::Accepted);
    return true;
}

bool CQuorvelDlg::changedHere() const
{
    return m_openedWith ? !m_state.current.IsUnchanged(*m_openedWith) : !m_state.IsUnchanged();
}

void CQuorvelDlg::closeWithoutSaving()
{
    readForm();
    if (changedHere() &&
        m_services.prompts.askYesNo(this, Texts::text(kCloseWithoutSavingQuestion)) !=
            EditorPrompts::Answer::Yes)
        return;
    if (m_mode == Mode::Main)
        stopAllSeries();
    finish(QDialog::Rejected);
}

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
    if (m_state.current.AutoPresent)
        QTimer::singleShot(0, this, &CQuorvelDlg::showPresentation);
}

void CQuorvelDlg::switchListForm()
{
    VorlentDataset &project = m_state.current;
    if (project.AlternatieveLayout && project.AantalRijen < kGridRowsOfTenSeries &&
        m_services.prompts.askYesNo(this, Texts::text(kFewerThanTenQuestion)) !=
            EditorPrompts::Answer::Yes) {
        m_form->listSwitch->setChecked(true);
        return;
    }
    readForm();
    project.AlternatieveLayout = project.AlternatieveLayout ? 0 : 1;
    if (!project.AlternatieveLayout)
        project.AantalRijen = qMax(project.AantalRijen, kGridRowsOfTenSeries);
    m_selectPending = true;
    writeForm();
    fillList();
    RefreshControls();
}

void CQuorvelDlg::addSeries()
{
    VorlentDataset &project = m_state.current;
    if (project.AantalRijen >= Limits::kMaxRows)
        return;
    readForm();
    ++project.AantalRijen;
    m_currentRow = project.AantalRijen - 3;
    fillList();
    writeForm();
    RefreshControls();
}

void CQuorvelDlg::moveSeriesUp()
{
    const int line = selectedLine();
    if (line <= 0)
        return;
    readForm();
    SwapSeriesContent(m_state.current, line - 1, line);
    m_currentRow = line - 1;
    fillList();
    writeForm();
    RefreshControls();
}

void CQuorvelDlg::moveSeriesDown()
{
    const int line = selectedLine();
    if (line < 0 || line >= m_form->list->topLevelItemCount() - 1)
        return;
    readForm();
    SwapSeriesContent(m_state.current, line, line + 1);
    m_currentRow = line + 1;
    fillList();
    writeForm();
    RefreshControls();
}

void CQuorvelDlg::deleteSeries()
{
    VorlentDataset &project = m_state.current;
    const QString question = Texts::fill(Texts::text(kDeleteSeriesQuestion),
                                         {project.series[size_t(m_currentRow)].title});
    if (m_services.prompts.askYesNo(this, question) != EditorPrompts::Answer::Yes)
        return;
    DeleteSeries(project, m_currentRow);
    m_currentRow = qMin(m_currentRow, project.shownSeriesCount() - 1);
    fillList();
    RefreshControls();
    writeForm();
}

void CQuorvelDlg::onListCurrentChanged(QTreeWidgetItem *current)
{
    if (!m_state.current.AlternatieveLayout || m_refreshing || !current)
        return;
    readForm();
    m_currentRow = m_form->list->indexOfTopLevelItem(current);
    writeForm();
    RefreshControls();
}

void CQuorvelDlg::reloadFromProject()
{
    UpdateDisplayFiles(m_state.current);
    m_layoutPending = true;
    writeForm();
    fillList();
    RefreshControls();
    setWindowTitleFromProject();
}

void CQuorvelDlg::showRunState()
{
    writeForm();
    fillList();
    RefreshControls();
}

void CQuorvelDlg::selectStartedSeries(int index)
{
    m_currentRow = index;
    writeForm();
    m_selectPending = true;
    RefreshControls();
}

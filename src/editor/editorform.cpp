/*
 * Builds the editor's widgets, lays them out, and afterwards puts computed states and colours on
 * them. The constructor stacks header, series area and lower part in one vertical layout. Grid
 * rows, single-row editor and list share one grid layout, and apply switches between them by
 * visibility alone. The dialog is the widgets' parent and deletes them, so the form's pointers
 * hold for as long as the dialog lives. apply works from an EditorControlState, applyColours from
 * the project itself, and both can be repeated after a change.
 */
#include "editor/editorform.h"

#include "editor/editoricons.h"
#include "editor/seriestable.h"
#include "editor/volumespinbox.h"
#include "project/texts.h"
#include "project/vorlentdataset.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The translation context is fixed to the dialog's class name, so the texts of this form are
// looked up there and not under EditorForm.
QString label(const char *text)
{
    return QCoreApplication::translate("CQuorvelDlg", text);
}

// The grid's columns.
enum GridColumn
{
    // The order counts: the list's width is worked out as ColClear - ColTitle + 1, so moving a
    // column into or out of that stretch changes what the list covers.
    ColLabel,
    ColTitle,
    ColFile,
    ColOptions,
    ColVolume,
    ColChoose,
    ColTest,
    ColStop,
    ColClear,
    ColDuration
};

// Besides commands in file fields, this colours the list's text and the warning about further
// rows. The red below also marks the volume heading when the helper is not found.
const QColor kCommandColour(0, 0, 255);
const QColor kMissingColour(255, 0, 0);
const QColor kFileListColour(200, 200, 255);

// The button shows an icon without text, so the name is set as its accessible name for screen
// readers.
QPushButton *iconButton(QDialog *dialog, EditorIcon icon, const QString &name, TextId tooltip)
{
    auto *button = new QPushButton(dialog);
    button->setIcon(editorIcon(icon));
    button->setAccessibleName(name);
    button->setToolTip(Texts::text(tooltip));
    // In a dialog a QPushButton is auto-default, and a focused one would take the Enter key.
    // Switched off, Enter goes to the default button that buildLower sets.
    button->setAutoDefault(false);
    return button;
}

QPushButton *textButton(QDialog *dialog, const QString &text)
{
    auto *button = new QPushButton(text, dialog);
    button->setAutoDefault(false);
    return button;
}

QLineEdit *field(QDialog *dialog, TextId tooltip)
{
    auto *edit = new QLineEdit(dialog);
    edit->setToolTip(Texts::text(tooltip));
    return edit;
}

// The ampersand sits before the digit to press with Alt: row 2 becomes "Show &3". The tenth row
// marks its 0, since the 1 of "10" would not tell it apart from the first row.
QString gridRowLabel(int row)
{
    switch (row) {
    case 0:
        return Texts::text(TextId::FirstSeriesLabel);
    case 1:
        return Texts::text(TextId::SecondSeriesLabel);
    case kGridRows - 1:
        return label("Show 1&0");
    default:
        return label("Show &%1").arg(row + 1);
    }
}

void setBold(QWidget *widget)
{
    QFont font = widget->font();
    font.setBold(true);
    widget->setFont(font);
}

// Only a real change: a new palette makes the widget lay out and paint again.
void setTextColour(QWidget *widget, const QColor &colour)
{
    // Both roles are compared and set because labels draw their text with WindowText, while item
    // views and line edits use Text.
    QPalette palette = widget->palette();
    if (palette.color(QPalette::WindowText) == colour && palette.color(QPalette::Text) == colour)
        return;
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
}

void setLabelText(QLabel *label, const QString &text)
{
    if (label->text() != text)
        label->setText(text);
}

// A label given its buddy again grabs its shortcut again and lays itself out anew.
void setLabelBuddy(QLabel *label, QWidget *buddy)
{
    if (label->buddy() != buddy)
        label->setBuddy(buddy);
}

} // namespace

// Created with the dialog as parent, m_main becomes the dialog's own layout, so the dialog must
// not have a layout yet. It has to exist before the build methods, which append to it.
EditorForm::EditorForm(QDialog *dialog) : m_main(new QVBoxLayout(dialog))
{
    buildHeader(dialog);
    buildSeriesArea(dialog);
    buildLower(dialog);
}

void EditorForm::buildHeader(QDialog *dialog)
{
    auto *header = new QHBoxLayout;
    auto *titleLabel = new QLabel(label("&Title"), dialog);
    projectTitle = field(dialog, TextId::ProjectTitleTip);
    // The buddy makes the mnemonic work: Alt+T on the label puts the cursor in the title field.
    titleLabel->setBuddy(projectTitle);
    showPath = new QCheckBox(label("Show &path names"), dialog);
    listSwitch = new QCheckBox(label("&List view"), dialog);
    listSwitch->setToolTip(Texts::text(TextId::ListSwitchTip));
    newProject = textButton(dialog, label("&New"));
    newProject->setToolTip(label("Start a new, empty project; asks first about unsaved changes"));
    open = iconButton(dialog, EditorIcon::OpenFolder, label("Open"), TextId::OpenProjectTip);
    saveAs = textButton(dialog, label("Save &as…"));
    saveAs->setToolTip(label("Save the project under another name or in another folder"));
    checkEvening = textButton(dialog, label("Check"));
    checkEvening->setToolTip(
        label("Check everything the evening will open: files, nested projects, background, gong "
              "and the programs that open the shows"));
    packEvening = textButton(dialog, label("Take along to…"));
    packEvening->setToolTip(label("Copy the saved evening with every file it uses into one "
                                  "folder, for a stick or another computer"));
    back = iconButton(dialog, EditorIcon::Back, label("Back"), TextId::PreviousProjectTip);
    help = textButton(dialog, label("Help"));
    help->setToolTip(Texts::text(TextId::ManualTip));
    header->addWidget(titleLabel);
    // The stretch of 1 gives the spare width of the header to the title field; the other widgets
    // keep their own size.
    header->addWidget(projectTitle, 1);
    header->addWidget(showPath);
    header->addWidget(listSwitch);
    header->addWidget(newProject);
    header->addWidget(open);
    header->addWidget(saveAs);
    header->addWidget(checkEvening);
    header->addWidget(packEvening);
    header->addWidget(back);
    header->addWidget(help);
    // The header layout was made without a parent; adding it hands it over to m_main.
    m_main->addLayout(header);
}

// Creates the controls of one row without placing them; the caller puts them in the grid. The
// label is left to the caller too, since the single-row editor gets none and borrows that of the
// first grid row.
SeriesRowWidgets EditorForm::makeRowWidgets(QDialog *dialog)
{
    SeriesRowWidgets row;
    row.title = field(dialog, TextId::SeriesTitleTip);
    row.file = field(dialog, TextId::SeriesFileTip);
    row.options = field(dialog, TextId::SeriesOptionsTip);
    row.volume = new VolumeSpinBox(dialog);
    row.volume->setToolTip(Texts::text(TextId::SeriesVolumeTip));
    row.choose = iconButton(dialog, EditorIcon::OpenFolder, label("Choose"), TextId::ChooseFileTip);
    row.test = iconButton(dialog, EditorIcon::Play, label("Test"), TextId::TestShowTip);
    row.stop = iconButton(dialog, EditorIcon::Stop, label("Stop"), TextId::StopShowTip);
    row.clear = iconButton(dialog, EditorIcon::Clear, label("Clear"), TextId::ClearFileTip);
    row.duration = new QLabel(dialog);
    // Reserves room for a full time with its star, so the column does not jump when a duration
    // appears or is cleared.
    row.duration->setMinimumWidth(
        row.duration->fontMetrics().horizontalAdvance(QStringLiteral("00:00:00 *")));
    return row;
}

void EditorForm::buildSeriesArea(QDialog *dialog)
{
    m_seriesGrid = new QGridLayout;
    titleHead = new QLabel(label("Title or description"), dialog);
    fileHead = new QLabel(label("File"), dialog);
    optionsHead = new QLabel(label("Options"), dialog);
    volumeHead = new QLabel(QStringLiteral("-/+ dB"), dialog);
    for (QLabel *head : {titleHead, fileHead, optionsHead, volumeHead})
        setBold(head);
    m_seriesGrid->addWidget(titleHead, 0, ColTitle);
    m_seriesGrid->addWidget(fileHead, 0, ColFile);
    m_seriesGrid->addWidget(optionsHead, 0, ColOptions);
    m_seriesGrid->addWidget(volumeHead, 0, ColVolume);

    // The single-row editor lies where the first grid row lies; it comes first in the tab
    // order, so in the list form the order runs from it to the list below.
    single = makeRowWidgets(dialog);

    for (int r = 0; r < kGridRows; ++r) {
        SeriesRowWidgets &row = grid[size_t(r)];
        row.label = new QLabel(gridRowLabel(r), dialog);
        SeriesRowWidgets widgets = makeRowWidgets(dialog);
        // The row is replaced as a whole by the next statement, so the label has to go into the
        // new struct first or its pointer would be lost.
        widgets.label = row.label;
        row = widgets;
        // Lets the digit mnemonic of the label jump to the row's title field.
        row.label->setBuddy(row.title);
        const int line = r + 1;
        m_seriesGrid->addWidget(row.label, line, ColLabel);
        m_seriesGrid->addWidget(row.title, line, ColTitle);
        m_seriesGrid->addWidget(row.file, line, ColFile);
        m_seriesGrid->addWidget(row.options, line, ColOptions);
        m_seriesGrid->addWidget(row.volume, line, ColVolume);
        m_seriesGrid->addWidget(row.choose, line, ColChoose);
        m_seriesGrid->addWidget(row.test, line, ColTest);
        m_seriesGrid->addWidget(row.stop, line, ColStop);
        m_seriesGrid->addWidget(row.clear, line, ColClear);
        m_seriesGrid->addWidget(row.duration, line, ColDuration);
    }
    // These are the cells of the first grid row. gridRow and singleRow give opposite visibility,
    // so the two sets of controls do not show on top of one another.
    m_seriesGrid->addWidget(single.title, 1, ColTitle);
    m_seriesGrid->addWidget(single.file, 1, ColFile);
    m_seriesGrid->addWidget(single.options, 1, ColOptions);
    m_seriesGrid->addWidget(single.volume, 1, ColVolume);
    m_seriesGrid->addWidget(single.choose, 1, ColChoose);
    m_seriesGrid->addWidget(single.test, 1, ColTest);
    m_seriesGrid->addWidget(single.stop, 1, ColStop);
    m_seriesGrid->addWidget(single.clear, 1, ColClear);
    m_seriesGrid->addWidget(single.duration, 1, ColDuration);

    list = new QTreeWidget(dialog);
    list->setRootIsDecorated(false);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setAllColumnsShowFocus(true);
    list->setColumnCount(ListColumnCount);
    // Labels go by position, in the same order as the cells that FillSeriesList passes for a line.
    // A column added or moved has to change in both places.
    list->setHeaderLabels({Texts::text(TextId::NumberColumn), Texts::text(TextId::TitleColumn),
                           Texts::text(TextId::FileColumn), Texts::text(TextId::OptionsColumn),
                           Texts::text(TextId::VolumeColumn), Texts::text(TextId::TimeColumn)});
    list->headerItem()->setTextAlignment(ListNumber, Qt::AlignRight);
    list->headerItem()->setTextAlignment(ListVolume, Qt::AlignRight);
    setTextColour(list, kCommandColour);
    m_seriesGrid->addWidget(list, 2, ColTitle, kGridRows - 1, ColClear - ColTitle + 1);

    auto *listButtons = new QVBoxLayout;
    plus = iconButton(dialog, EditorIcon::Add, QStringLiteral("Plus"), TextId::AddSeriesTip);
    up = iconButton(dialog, EditorIcon::MoveUp, label("Up"), TextId::MoveUpTip);
    down = iconButton(dialog, EditorIcon::MoveDown, label("Down"), TextId::MoveDownTip);
    remove = iconButton(dialog, EditorIcon::Clear, label("Clear"), TextId::RemoveSeriesTip);
    // Equal stretches above and below keep the four buttons halfway up the list.
    listButtons->addStretch(1);
    for (QPushButton *button : {plus, up, down, remove})
        listButtons->addWidget(button);
    listButtons->addStretch(1);
    m_seriesGrid->addLayout(listButtons, 2, ColDuration, kGridRows - 1, 1);

    // Title and file share the spare width as 3 to 4. When apply shows the options column it joins
    // with 1, which makes it 3 to 4 to 1.
    m_seriesGrid->setColumnStretch(ColTitle, 3);
    m_seriesGrid->setColumnStretch(ColFile, 4);
    // Has to come before the height is worked out below: a grid layout without a parent cannot ask
    // the style for its spacing and reports -1.
    m_main->addLayout(m_seriesGrid);

    // The list takes the place of the grid rows below the single-row editor, as high as they
    // are, and its title column takes the width the other columns leave.
    const int rowHeight =
        qMax(grid[0].title->sizeHint().height(),
             qMax(grid[0].choose->sizeHint().height(), grid[0].volume->sizeHint().height()));
    const int listRows = kGridRows - 1;
    // Nine rows have eight gaps between them: with rows of 24 and a spacing of 6 this gives 9 * 24
    // + 8 * 6 = 264. qMax keeps a spacing of -1 from shrinking the list.
    list->setMinimumHeight(listRows * rowHeight +
                           (listRows - 1) * qMax(0, m_seriesGrid->verticalSpacing()));
    // A tree view stretches its last section by default, which would widen the time column at the
    // expense of the title.
    list->header()->setStretchLastSection(false);
    list->header()->setSectionResizeMode(ListTitle, QHeaderView::Stretch);
}

void EditorForm::buildLower(QDialog *dialog)
{
    auto *legendRow = new QHBoxLayout;
    plannedTime = new QLabel(dialog);
    plannedTime->setObjectName(QStringLiteral("plannedTime"));
    status = new QLabel(dialog);
    status->setObjectName(QStringLiteral("status"));
    // Left to itself, a QLabel guesses the format and would render text that looks like HTML; as
    // plain text a notice appears letter for letter.
    status->setTextFormat(Qt::PlainText);
    status->setIndent(2 * status->fontMetrics().averageCharWidth()); // apart from the plan
    legend = new QLabel(label("* = last showing finished or stopped after this time"), dialog);
    legend->setAlignment(Qt::AlignRight);
    legendRow->addWidget(plannedTime);
    // The status takes the spare width, which keeps the planned time at the left edge and the
    // legend at the right.
    legendRow->addWidget(status, 1);
    legendRow->addWidget(legend);
    m_main->addLayout(legendRow);

    auto *settingsRow = new QGridLayout;
    portableLabel = new QLabel(label("Portable"), dialog);
    portable = new QCheckBox(
        label("Ignore drive letters in file names (everything is on this drive)"), dialog);
    monitorLabel = new QLabel(label("Monitor"), dialog);
    monitor = new QComboBox(dialog);
    monitorLabel->setBuddy(monitor);
    warning =
        new QLabel(label("Note: this project holds more shows/rows than are shown now!"), dialog);
    setBold(warning);
    setTextColour(warning, kCommandColour);
    settingsRow->addWidget(portableLabel, 0, 0);
    settingsRow->addWidget(portable, 0, 1);
    settingsRow->addWidget(monitorLabel, 1, 0);
    // Without the alignment the box would be drawn out over column 1, which takes the spare width
    // of this grid.
    settingsRow->addWidget(monitor, 1, 1, Qt::AlignLeft);
    settingsRow->addWidget(warning, 2, 0, 1, 2);
    settingsRow->setColumnStretch(1, 1);
    m_main->addLayout(settingsRow);

    auto *buttons = new QHBoxLayout;
    gong = textButton(dialog, label("&Gong"));
    preview = textButton(dialog, label("Pre&view of the presentation\nscreen"));
    hide = textButton(dialog, label("&Hide presentation screen"));
    show = textButton(dialog, label("&Show presentation screen"));
    // Enter in a text field presses this button. It depends on the auto-default setting being off
    // for the other buttons made here.
    show->setDefault(true);
    setBold(show);
    options = textButton(dialog, label("&Options"));
    eraseAll = textButton(dialog, label("&Erase all"));
    closeSaving = textButton(dialog, label("&Close\n(with saving)"));
    closeWithoutSaving = textButton(dialog, label("Close\n(&without saving)"));
    for (QPushButton *button :
         {gong, preview, hide, show, options, eraseAll, closeSaving, closeWithoutSaving}) {
        buttons->addWidget(button);
    }
    m_main->addLayout(buttons);
}

void EditorForm::setGongIcon(const QIcon &icon)
{
    gong->setIcon(icon);
}

// Serves the grid rows and the single-row editor alike, and so must leave row.label alone: the
// single-row editor is given no label, and those of the grid have a visibility of their own.
void EditorForm::applyRow(const SeriesRowWidgets &row, const SeriesRowState &state)
{
    // The braced list needs one element type, hence the casts to QWidget.
    for (QWidget *widget : {static_cast<QWidget *>(row.title), static_cast<QWidget *>(row.file),
                            static_cast<QWidget *>(row.choose), static_cast<QWidget *>(row.test),
                            static_cast<QWidget *>(row.stop), static_cast<QWidget *>(row.clear),
                            static_cast<QWidget *>(row.duration)})
        widget->setVisible(state.visible);
    row.options->setVisible(state.optionsVisible);
    row.volume->setVisible(state.volumeVisible);
    row.title->setEnabled(state.titleEnabled);
    row.file->setEnabled(state.fileEnabled);
    row.options->setEnabled(state.optionsEnabled);
    row.choose->setEnabled(state.chooseEnabled);
    row.test->setEnabled(state.testEnabled);
    row.stop->setEnabled(state.stopEnabled);
    row.clear->setEnabled(state.clearEnabled);
    // Read-only rather than disabled: the path can still be selected and copied.
    row.file->setReadOnly(!state.fileEditable);
}

void EditorForm::apply(const EditorControlState &state)
{
    // Without the options column the file column reaches the Kies buttons.
    const int optionsStretch = state.optionsHeadVisible ? 1 : 0;
    if (m_seriesGrid->columnStretch(ColOptions) != optionsStretch)
        m_seriesGrid->setColumnStretch(ColOptions, optionsStretch);
    optionsHead->setVisible(state.optionsHeadVisible);
    volumeHead->setVisible(state.volumeHeadVisible);
    for (int r = 0; r < kGridRows; ++r) {
        applyRow(grid[size_t(r)], state.grid[size_t(r)]);
        // Set apart from the row, because the first two labels stay visible in the list form while
        // their rows are hidden.
        grid[size_t(r)].label->setVisible(state.rowLabelVisible[size_t(r)]);
    }
    setLabelText(grid[0].label, state.firstRowLabel);
    setLabelText(grid[1].label, state.secondRowLabel);
    // The labels keep their mnemonics for the grid; in the list form they name the list parts.
    setLabelBuddy(grid[0].label, state.listForm ? single.title : grid[0].title);
    // The cast gives both branches a common type; a list and a line edit pointer do not convert to
    // one another.
    setLabelBuddy(grid[1].label, state.listForm ? static_cast<QWidget *>(list) : grid[1].title);

    applyRow(single, state.single);
    list->setVisible(state.listForm);
    list->setEnabled(state.listEnabled);
    for (QPushButton *button : {plus, up, down, remove})
        button->setVisible(state.listForm);
    plus->setEnabled(state.plusEnabled);
    up->setEnabled(state.upEnabled);
    down->setEnabled(state.downEnabled);
    remove->setEnabled(state.deleteEnabled);

    // The lock does not reach the buttons for opening, saving, checking, packing, going back,
    // help, the gong and closing: they are not in this list and are not disabled elsewhere in this
    // method.
    for (QWidget *widget :
         {static_cast<QWidget *>(projectTitle), static_cast<QWidget *>(portable),
          static_cast<QWidget *>(portableLabel), static_cast<QWidget *>(eraseAll),
          static_cast<QWidget *>(options), static_cast<QWidget *>(showPath),
          static_cast<QWidget *>(listSwitch), static_cast<QWidget *>(monitorLabel),
          static_cast<QWidget *>(newProject)})
        widget->setEnabled(state.projectControlsEnabled);
    // The list of monitors stays closed with a single monitor; the initialisation decides.
    monitor->setEnabled(state.projectControlsEnabled && monitorsToChoose);

    hide->setEnabled(state.hideEnabled);
    show->setEnabled(state.showEnabled);
    preview->setEnabled(state.previewEnabled);
    // An editor opened from the presentation leaves the warning out, as it does the monitor choice
    // and the buttons for showing, hiding and previewing.
    warning->setVisible(state.warningVisible && state.presentationControlsVisible);
    for (QWidget *widget : {static_cast<QWidget *>(hide), static_cast<QWidget *>(show),
                            static_cast<QWidget *>(preview), static_cast<QWidget *>(monitorLabel),
                            static_cast<QWidget *>(monitor)})
        widget->setVisible(state.presentationControlsVisible);
    back->setVisible(state.backVisible);
}

void EditorForm::applyColours(const VorlentDataset &project, int currentRow)
{
    // Starts from a fresh palette, so a colour from an earlier look is dropped when it no longer
    // applies, for example after a missing file has been found.
    const auto colourField = [&project](QLineEdit *edit, int row) {
        const FileFieldLook look = FileFieldLookFor(project.series[size_t(row)]);
        QPalette palette;
        if (look.command)
            palette.setColor(QPalette::Text, kCommandColour);
        // Comes after the command colour, so a field that is both turns red and not blue. The file
        // list colours the ground instead of the text and can go with either.
        if (look.missing)
            palette.setColor(QPalette::Text, kMissingColour);
        if (look.fileList)
            palette.setColor(QPalette::Base, kFileListColour);
        if (edit->palette() != palette)
            edit->setPalette(palette);
    };
    // Colours the grid fields in the list form too, so the project must hold at least kGridRows
    // series whichever form shows.
    for (int r = 0; r < kGridRows; ++r)
        colourField(grid[size_t(r)].file, r);
    if (currentRow >= 0 && currentRow < int(project.series.size()))
        colourField(single.file, currentRow);
    // The list's file column flags its series as the grid's file fields do; commands are blue
    // as the whole list is.
    for (int i = 0; i < list->topLevelItemCount() && i < int(project.series.size()); ++i) {
        // Line i stands for series i because FillSeriesList adds the lines in project order. New
        // lines arrive without colours, so the list has to be filled before this method runs.
        QTreeWidgetItem *item = list->topLevelItem(i);
        const FileFieldLook look = FileFieldLookFor(project.series[size_t(i)]);
        // No brush at all, not an empty one, leaves the list's own colours.
        const QVariant text = look.missing ? QVariant(QBrush(kMissingColour)) : QVariant();
        const QVariant ground = look.fileList ? QVariant(QBrush(kFileListColour)) : QVariant();
        if (item->data(ListFile, Qt::ForegroundRole) != text)
            item->setData(ListFile, Qt::ForegroundRole, text);
        if (item->data(ListFile, Qt::BackgroundRole) != ground)
            item->setData(ListFile, Qt::BackgroundRole, ground);
    }

    // The heading turns red when volume per series is 1 and VolumeHelperFound is exactly 0;
    // another value of VolumeHelperFound keeps the usual colour.
    const bool helperMissing =
        project.VolumeVeranderenPerSerie == 1 && project.VolumeHelperFound == 0;
    // The usual colour is read from a new palette, not from the heading itself, which may still be
    // red from an earlier call.
    setTextColour(volumeHead,
                  helperMissing ? kMissingColour : QPalette().color(QPalette::WindowText));
}

// Hides and sizes the list's columns for the options in force. The title column gets no width
// here, since it stretches over what the others leave.
void EditorForm::setListColumns(bool advancedOptions, bool volumePerSeries)
{
    list->setColumnHidden(ListOptions, !advancedOptions);
    // Volume needs both options, the same rule by which volumeHeadVisible shows the heading above
    // the rows.
    list->setColumnHidden(ListVolume, !(advancedOptions && volumePerSeries));
    list->setColumnWidth(ListNumber, 30);
    // When the options column goes, its 60 pixels are shared out: the file column grows by 40,
    // from 300 to 340, and the title gets the other 20.
    list->setColumnWidth(ListFile, advancedOptions ? 300 : 340);
    list->setColumnWidth(ListOptions, 60);
    list->setColumnWidth(ListVolume, 50);
    list->setColumnWidth(ListTime, 60);
}

/*
 * Copies values between the project and the form's widgets in both directions and fills the list
 * from the project. AlternatieveLayout chooses the widgets either way: the ten grid rows, or the
 * single-row editor for series currentRow. Reading must therefore use the layout and row of the
 * last write, or the text of one series lands in another. The list is filled but not read back.
 */
#include "editor/editorexchange.h"

#include "editor/editorform.h"
#include "editor/seriestable.h"
#include "editor/volumespinbox.h"
#include "project/vorlentdataset.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

namespace {

// Setting the same text again would move the cursor and drop the undo history. A field the
// user is not in shows the start of its text: a long title or path is known by its beginning.
void setText(QLineEdit *edit, const QString &text)
{
    if (edit->text() != text)
        edit->setText(text);
    if (!edit->hasFocus())
        edit->setCursorPosition(0);
}

void setText(QLabel *label, const QString &text)
{
    if (label->text() != text)
        label->setText(text);
}

void writeRow(const SeriesEntry &entry, const SeriesRowWidgets &row, int baseVolume)
{
    setText(row.title, entry.title);
    setText(row.file, entry.DisplayFile);
    setText(row.options, entry.arguments);
    setText(row.duration, entry.DurationText);
    row.volume->setBaseVolume(baseVolume);
    row.volume->showVolume(entry.volume);
}

// The duration is not read back: playback keeps it in the project, and the label may lag
// behind a show that just ended.
void readRow(const SeriesRowWidgets &row, SeriesEntry &entry)
{
    entry.title = row.title->text();
    entry.DisplayFile = row.file->text();
    entry.arguments = row.options->text();
    entry.volume = row.volume->value();
}

bool validRow(const VorlentDataset &project, int row)
{
    return row >= 0 && row < int(project.series.size());
}

// A volume of 0 leaves the cell empty; -5 gives "-5".
QString volumeText(int volume)
{
    return volume == 0 ? QString() : QString::number(volume);
}

} // namespace

void WriteProjectToForm(const VorlentDataset &project, EditorForm &form, int currentRow)
{
    setText(form.projectTitle, project.Titel);
    form.portable->setChecked(project.NegeerSchijfletters != 0);
    form.showPath->setChecked(project.ToonPadnaam != 0);
    const bool listForm = project.AlternatieveLayout != 0;
    if (!listForm) {
        for (int r = 0; r < kGridRows; ++r)
            writeRow(project.series[size_t(r)], form.grid[size_t(r)],
                     project.VolumeStandaardWaarde);
    } else if (validRow(project, currentRow)) {
        // A currentRow outside the series leaves the single-row editor with what it showed before.
        writeRow(project.series[size_t(currentRow)], form.single, project.VolumeStandaardWaarde);
    }
    // A MonitorID that is not in the list is found at -1, which leaves the box without a choice.
    form.monitor->setCurrentIndex(form.monitor->findData(project.MonitorID));
    form.listSwitch->setChecked(listForm);
}

void ReadFormIntoProject(const EditorForm &form, VorlentDataset &project, int currentRow)
{
    project.Titel = form.projectTitle->text();
    project.NegeerSchijfletters = form.portable->isChecked() ? 1 : 0;
    project.ToonPadnaam = form.showPath->isChecked() ? 1 : 0;
    // The list switch is not read here: the project's own flag tells which widgets the rows were
    // written to, also when the switch has just been clicked.
    if (!project.AlternatieveLayout) {
        for (int r = 0; r < kGridRows; ++r) {
            SeriesEntry &entry = project.series[size_t(r)];
            // Kept before readRow overwrites them, to tell below whether the user changed the row.
            const QString title = entry.title;
            const QString file = entry.DisplayFile;
            readRow(form.grid[size_t(r)], entry);
            // A title typed in the empty sixth row passes r = 5 to CountSeriesUpTo. Emptying a
            // row, or changing just its options or volume, does not.
            const bool edited = entry.title != title || entry.DisplayFile != file;
            if (edited && !(entry.title.isEmpty() && entry.DisplayFile.isEmpty()))
                CountSeriesUpTo(project, r);
        }
    } else if (validRow(project, currentRow)) {
        readRow(form.single, project.series[size_t(currentRow)]);
    }
    const int entry = form.monitor->currentIndex();
    project.MonitorID = entry < 0 ? -1 : form.monitor->itemData(entry).toInt();
}

void FillSeriesList(const VorlentDataset &project, EditorForm &form, int currentRow)
{
    if (!project.AlternatieveLayout)
        return;
    QTreeWidget *list = form.list;
    // Deletes the old items, so a pointer to one must not be kept across a refill.
    list->clear();
    const int count = project.shownSeriesCount();
    QList<QTreeWidgetItem *> items;
    items.reserve(count);
    for (int i = 0; i < count; ++i) {
        const SeriesEntry &entry = project.series[size_t(i)];
        auto *item =
            new QTreeWidgetItem({QString::number(i + 1), entry.title, entry.DisplayFile,
                                 entry.arguments, volumeText(entry.volume), entry.DurationText});
        // The line numbered 3 carries 2, the index into the project's series.
        item->setData(ListNumber, Qt::UserRole, i);
        item->setTextAlignment(ListNumber, Qt::AlignRight);
        item->setTextAlignment(ListVolume, Qt::AlignRight);
        items.append(item);
    }
    list->addTopLevelItems(items);
    // Makes the list emit its current-item signals while the caller is still at work.
    if (currentRow >= 0 && currentRow < count)
        list->setCurrentItem(items[currentRow]);
}

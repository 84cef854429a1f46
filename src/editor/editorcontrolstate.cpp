/*
 * Works out from the project and the editor's situation which controls are visible, enabled and
 * editable, and returns the answer as plain values without touching a widget. The lock is decided
 * first, because nearly every later flag depends on it. The grid rows and the single row are then
 * both filled in, whichever form is showing, and the form decides which of them is visible.
 * Nothing is kept between calls, so a changed project or selection needs a new computation.
 */
#include "editor/editorcontrolstate.h"

#include "editor/seriestable.h"
#include "project/texts.h"
#include "project/vorlentdataset.h"

namespace {

// Indexes series without a bounds check and is called for every grid row, in the list form too, so
// the project must hold at least kGridRows entries.
SeriesRowState gridRow(const VorlentDataset &project, int row, bool locked, bool listForm)
{
    const SeriesEntry &entry = project.series[size_t(row)];
    SeriesRowState state;
    state.visible = !listForm;
    state.optionsVisible = state.visible && project.AdvancedOptions;
    state.volumeVisible = state.optionsVisible && project.VolumeVeranderenPerSerie;
    const bool hasFile = !entry.DisplayFile.isEmpty();
    state.titleEnabled = !locked;
    state.fileEnabled = !locked;
    state.optionsEnabled = !locked;
    state.chooseEnabled = !locked;
    state.testEnabled = !locked && hasFile;
    state.clearEnabled = !locked && hasFile;
    // Left out of the lock on purpose: a running series is what locks the form, and Stop must stay
    // within reach.
    state.stopEnabled = entry.isRunning();
    state.fileEditable = project.AdvancedOptions && project.ToonPadnaam;
    return state;
}

// In the list form Stop is also open for a series that has a file but does not run.
SeriesRowState singleRow(const VorlentDataset &project, int row, bool locked, bool listForm)
{
    // The row is clamped to the stored series: with 10 of them, row 12 reads entry 9. The list
    // must not be empty.
    const SeriesEntry &entry =
        project.series[size_t(qBound(0, row, int(project.series.size()) - 1))];
    SeriesRowState state;
    state.visible = listForm;
    state.optionsVisible = listForm && project.AdvancedOptions;
    state.volumeVisible = state.optionsVisible && project.VolumeVeranderenPerSerie;
    state.fileEditable = project.AdvancedOptions && project.ToonPadnaam;
    if (locked) {
        state.titleEnabled = state.fileEnabled = state.optionsEnabled = false;
        state.chooseEnabled = state.testEnabled = state.clearEnabled = false;
        // Tests the unclamped row, so a row past the shown series doesn't get Stop from the entry
        // the clamp landed on.
        state.stopEnabled = row < project.shownSeriesCount() && entry.isRunning();
        return state;
    }
    const bool hasFile = !entry.file.isEmpty();
    state.testEnabled = state.stopEnabled = state.clearEnabled = hasFile;
    return state;
}

} // namespace

bool EditorLocked(const VorlentDataset &project, bool presentationVisible)
{
    if (!presentationVisible || project.PresentatieschermVerbergen)
        return false;
    const int shown = project.shownSeriesCount();
    // Running series beyond the shown count don't lock; the second bound guards against a count
    // larger than the stored list.
    for (int i = 0; i < shown && i < int(project.series.size()); ++i) {
        if (project.series[size_t(i)].isRunning())
            return true;
    }
    return false;
}

EditorControlState ComputeEditorControlState(const VorlentDataset &project,
                                             const EditorSituation &situation)
{
    EditorControlState state;
    const bool listForm = project.AlternatieveLayout != 0;
    const bool locked = EditorLocked(project, situation.presentationVisible);
    state.locked = locked;
    state.listForm = listForm;
    state.optionsHeadVisible = project.AdvancedOptions;
    state.volumeHeadVisible = project.AdvancedOptions && project.VolumeVeranderenPerSerie;

    for (int row = 0; row < kGridRows; ++row) {
        state.grid[size_t(row)] = gridRow(project, row, locked, listForm);
        // The first two labels stay in the list form, where they caption the single row and the
        // list.
        state.rowLabelVisible[size_t(row)] = row < 2 || !listForm;
    }
    if (listForm) {
        state.firstRowLabel = Texts::fill(Texts::text(TextId::SeriesLabelPattern),
                                          {QString::number(situation.currentRow + 1)});
        state.secondRowLabel = Texts::text(TextId::ListLabel);
    } else {
        state.firstRowLabel = Texts::text(TextId::FirstSeriesLabel);
        state.secondRowLabel = Texts::text(TextId::SecondSeriesLabel);
    }

    state.single = singleRow(project, situation.currentRow, locked, listForm);
    const int lines = project.shownSeriesCount();
    const int selected = situation.selectedLine;
    state.listEnabled = listForm && !locked;
    state.plusEnabled = listForm && !locked && project.AantalRijen < Limits::kMaxRows;
    state.upEnabled = listForm && !locked && selected > 0;
    state.downEnabled = listForm && !locked && selected >= 0 && selected < lines - 1;
    // The last remaining line can't be deleted.
    state.deleteEnabled = listForm && !locked && selected >= 0 && selected < lines && lines > 1;

    state.projectControlsEnabled = !locked;
    const bool anyVisible = situation.presentationVisible || situation.previewVisible;
    state.hideEnabled = anyVisible;
    state.showEnabled = !anyVisible;
    state.previewEnabled = !anyVisible;
    state.warningVisible = !listForm && project.AantalRijen > Limits::kGridFormRows;
    state.presentationControlsVisible = !situation.openedFromPresentation;
    state.backVisible = !situation.historyEmpty;
    return state;
}

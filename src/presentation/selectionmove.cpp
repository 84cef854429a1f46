/*
 * Works out where the selection goes next without changing the project. SelectionAfterMove goes
 * round at the ends, while NextTitledRow searches forward once and gives up.
 */
#include "presentation/selectionmove.h"

#include "project/vorlentdataset.h"

#include <algorithm>

namespace {

// Only the digit keys reach beyond the tenth row; automatic next stops there too.
constexpr int kLastAutoNextRow = 9;

} // namespace

int SelectionAfterMove(const VorlentDataset &project, bool up, SelectableRow selectable)
{
    const int last = project.shownSeriesCount() - 1;
    const auto canSelect = [&project, selectable](int row) {
        const SeriesEntry &entry = project.series[size_t(row)];
        return selectable == SelectableRow::WithFile ? !entry.file.isEmpty()
                                                     : !entry.title.isEmpty();
    };
    if (last < 0)
        return project.LastStarted;
    // The loop below ends only at a selectable row, so without this check it would run forever
    // when there is none.
    bool anySelectable = false;
    for (int row = 0; row <= last && !anySelectable; ++row)
        anySelectable = canSelect(row);
    if (!anySelectable)
        return project.LastStarted;

    // With rows 0 to 4 and the selection at 4, down steps to 5 and goes round to 0. A lone
    // selectable row is reached again after a full round.
    int row = project.LastStarted;
    do {
        row += up ? -1 : 1;
        if (row < 0)
            row = last;
        else if (row > last)
            row = 0;
    } while (!canSelect(row));
    return row;
}

int NextTitledRow(const VorlentDataset &project)
{
    const int last = std::min(kLastAutoNextRow, project.shownSeriesCount() - 1);
    // A LastStarted of -1 or lower starts the search at row 0.
    for (int row = std::max(project.LastStarted + 1, 0); row <= last; ++row) {
        if (!project.series[size_t(row)].title.isEmpty())
            return row;
    }
    return -1;
}

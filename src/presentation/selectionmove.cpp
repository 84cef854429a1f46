#include "presentation/selectionmove.h"

#include "project/vorlentdataset.h"

int SelectionAfterMove(const VorlentDataset &project, bool up)
{
    const int last = project.shownSeriesCount() - 1;
    const auto hasFile = [&project](int row) {
        return !project.series[size_t(row)].file.isEmpty();
    };
    if (last < 0)
        return project.LastStarted;
    bool anyFile = false;
    for (int row = 0; row <= last && !anyFile; ++row)
        anyFile = hasFile(row);
    if (!anyFile)
        return project.LastStarted;

    int row = project.LastStarted;
    do {
        row += up ? -1 : 1;
        if (row < 0)
            row = last;
        else if (row > last)
            row = 0;
    } while (!hasFile(row));
    return row;
}

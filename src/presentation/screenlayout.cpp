/*
 * Finds what lies under a point by trying the areas of a layout in a fixed order, so the first
 * match wins where areas overlap.
 */
#include "presentation/screenlayout.h"

#include <algorithm>

ScreenHit HitTest(const ScreenLayout &layout, int shownRows, int x, int y)
{
    // Clamping keeps the loop inside rowAreas for a count that is negative or too large.
    const int rows = std::clamp(shownRows, 0, int(layout.rowAreas.size()));
    for (int row = 0; row < rows; ++row) {
        if (layout.rowAreas[size_t(row)].contains(x, y))
            return {ScreenHit::Target::Row, row};
    }
    if (layout.closeArea.contains(x, y))
        return {ScreenHit::Target::Close};
    if (layout.infoArea.contains(x, y))
        return {ScreenHit::Target::Information};
    if (layout.gongArea.contains(x, y))
        return {ScreenHit::Target::Gong};
    return {};
}

#pragma once

/** How a picture is fitted into a rectangle; projects store the number. */
enum class FillMode : int
{
    FillNormal = 0,  // whole picture, aspect kept, centred
    FillStretch = 1, // whole picture stretched over the rectangle
    FillZoom = 2     // the rectangle covered, aspect kept, the overflow cut off
};

// The mode a stored number stands for: a value a hand-edited file may hold beyond the three
// modes counts as FillNormal, so the screen never loses its layout.
constexpr FillMode FillModeFromSetting(int stored)
{
    return stored == int(FillMode::FillStretch) || stored == int(FillMode::FillZoom)
               ? FillMode(stored)
               : FillMode::FillNormal;
}

#pragma once

#include "project/limits.h"
#include "project/pixelrect.h"

#include <array>

/**
 * What one paint of the presentation screen laid out, kept by the window that painted it: the
 * rectangles and the click areas its mouse handling reads until the next paint. Each window
 * (presentation, preview, an export) has its own, so a paint at another size never moves the
 * click areas of another window.
 */
struct ScreenLayout
{
    PixelRect client;
    PixelRect content; // where title, rows and status bar lie
    int rowMarginPx = 0;
    int titleMarginPx = 0;
    std::array<PixelRect, Limits::kSeriesCount> rowAreas{};
    PixelRect infoArea;
    PixelRect gongArea;
    PixelRect closeArea; // kept when the close text is hidden: it still closes
};

/** What a point of the screen lies on. */
struct ScreenHit
{
    enum class Target
    {
        Nothing,
        Row,
        Close,
        Information,
        Gong
    };

    Target target = Target::Nothing;
    int row = -1; // for Target::Row
};

// The rows come first, then the close, information and gong areas; only the first shownRows
// rows can be hit.
ScreenHit HitTest(const ScreenLayout &layout, int shownRows, int x, int y);

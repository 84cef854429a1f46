#pragma once

#include "project/pixelrect.h"

#include <QSize>

struct ScreenLayout;
class VorlentDataset;

struct FontPixelSizes
{
    int title = 0;
    int row = 0;
    int status = 0;
    friend bool operator==(const FontPixelSizes &, const FontPixelSizes &) = default;
};

// The area that holds title, rows and status bar: the fitted picture rectangle in FillNormal
// with a picture, else the whole client rectangle.
PixelRect ContentRectFor(const PixelRect &client, int fillMode, bool pictureLoaded,
                         const QSize &pictureHimetric);

// A margin in whole percent of the content width (at most 100 either way), truncated toward
// zero.
int MarginPx(int contentWidth, int percent);

struct FontHeights
{
    double title = 0;
    double row = 0;
    double status = 0;
};

// The character heights of the three screen fonts from the content height and the vertical
// logical dots per inch of the target screen.
FontPixelSizes FontPixelSizesFor(int contentHeight, int dpi, bool fontXL, bool fontHiRes);
// The same heights before they are made whole pixels: the same part of the content height at
// every size, where the pixel sizes are not (the content height is divided first, truncated).
FontHeights ExactFontHeightsFor(int contentHeight, int dpi, bool fontXL, bool fontHiRes);

// Sets the content rectangle and the two margins of layout from its client rectangle; the
// fonts are PresentationFonts' part of the pass.
void RunLayoutPass(ScreenLayout &layout, const VorlentDataset &project, bool pictureLoaded,
                   const QSize &pictureHimetric);

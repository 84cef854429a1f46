#pragma once

#include "project/pixelrect.h"

#include <QSize>

class VorlentDataset;

struct FontPixelSizes
{
    int title = 0;
    int row = 0;
    int status = 0;
    friend bool operator==(const FontPixelSizes &, const FontPixelSizes &) = default;
};

// The fill mode the screen works with: a value a hand-edited file may hold beyond the three
// modes counts as FillNormal, so the screen never loses its layout.
int EffectiveFillMode(int storedMode);

// The area that holds title, rows and status bar: the fitted picture rectangle in FillNormal
// with a picture, else the whole client rectangle.
PixelRect ContentRectFor(const PixelRect &client, int fillMode, bool pictureLoaded,
                         const QSize &pictureHimetric);

// A margin in whole percent of the content width (at most 100 either way), truncated toward
// zero.
int MarginPx(int contentWidth, int percent);

// The character heights of the three screen fonts from the content height and the vertical
// logical dots per inch of the target screen.
FontPixelSizes FontPixelSizesFor(int contentHeight, int dpi, bool fontXL, bool fontHiRes);

// Sets ContentRect, RowMarginPx and TitleMarginPx of the project from its ClientRect; the
// fonts are PresentationFonts' part of the pass.
void RunLayoutPass(VorlentDataset &project, bool pictureLoaded, const QSize &pictureHimetric);

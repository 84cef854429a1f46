#pragma once

#include "project/fillmode.h"
#include "project/pixelrect.h"

class CPicture;
class QImage;

/** How a background is laid: its colour, the picture's fill mode and the colour layer. */
struct BackgroundLook
{
    int backgroundColor = 0; // colour value, red in the lowest byte
    FillMode fillMode = FillMode::FillNormal;
    bool layered = false;
    int layerColor = 0;
    int layerPercent = 0;
};

// Fills frame with the background colour, draws a loaded picture into content by the fill mode
// and lays the colour layer over content. In FillNormal with a loaded picture content becomes
// the fitted rectangle, so the layer tints the picture and not the bars beside it. Every
// background of the program is made here: the presentation, the preview and the sample of the
// options.
void ComposeBackground(QImage &frame, const CPicture &picture, PixelRect &content,
                       const BackgroundLook &look);

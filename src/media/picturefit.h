#pragma once

#include "project/fillmode.h"
#include "project/pixelrect.h"

#include <QSize>

class CPicture;
class QPainter;

/*
 * How a picture is fitted into a rectangle. Every decision uses the picture's size in
 * hundredths of a millimetre, never its pixels, and the integer arithmetic is kept exactly so
 * that every window places a picture on the same pixel.
 */

// The largest rectangle of the picture's aspect ratio inside target, centred (letterbox).
PixelRect FitRect(const PixelRect &target, int pictureWidth, int pictureHeight);

// The smallest rectangle of the picture's aspect ratio that covers target, centred.
PixelRect CoverRect(const PixelRect &target, int pictureWidth, int pictureHeight);

// The part of the picture, in hundredths of a millimetre from its top-left corner, that falls
// inside target when the picture is laid over CoverRect(target).
PixelRect ZoomSourceWindow(const PixelRect &target, const QSize &himetric);

// Draws a loaded picture into target by mode. In FillNormal target becomes the fitted
// rectangle.
void DrawFilled(QPainter &painter, const CPicture &picture, PixelRect &target, FillMode mode);

#pragma once

#include "project/pixelrect.h"

class QImage;

// Lays a layer of one colour (a colour value, red in the lowest byte) over area of the frame
// with the given strength in percent. The result equals CBitmapEx::BlendRegion of a layer of
// the frame's size, pixel for pixel, and the whole area is covered on a monitor of any size;
// the rest of the frame is left as it is.
void MaskBackground(QImage &frame, const PixelRect &area, int layerColor, int percent);

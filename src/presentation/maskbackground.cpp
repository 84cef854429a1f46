#include "presentation/maskbackground.h"

#include "presentation/cbitmapex.h"

#include <QImage>

void MaskBackground(QImage &frame, const PixelRect &area, int layerColor, int percent)
{
    CBitmapEx layer;
    layer.Create(frame.width(), frame.height());
    layer.Fill(layerColor);
    CBitmapEx scene;
    scene.LoadFromImage(frame);
    if (!scene.HasPixels())
        return;
    scene.BlendRegion(area.left, area.top, area.width() - 1, area.height() - 1, layer, percent);
    frame = scene.toImage();
}

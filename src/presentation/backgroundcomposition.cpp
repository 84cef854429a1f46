/*
 * Paints a background in one frame, bottom to top: colour, picture, layer. The picture goes before
 * the layer because DrawFilled may change content, which MaskBackground then takes.
 */
#include "presentation/backgroundcomposition.h"

#include "media/cpicture.h"
#include "media/picturefit.h"
#include "presentation/maskbackground.h"
#include "project/colorref.h"

#include <QImage>
#include <QPainter>

void ComposeBackground(QImage &frame, const CPicture &picture, PixelRect &content,
                       const BackgroundLook &look)
{
    if (frame.isNull())
        return;
    frame.fill(ColorRef::toQColor(look.backgroundColor));
    if (picture.IsLoaded()) {
        // The inner scope ends this painter before MaskBackground gets the frame.
        QPainter painter(&frame);
        DrawFilled(painter, picture, content, look.fillMode);
    }
    if (look.layered)
        MaskBackground(frame, content, look.layerColor, look.layerPercent);
}

#include "options/smallbackground.h"

#include "media/cpicture.h"

#include <QSize>

namespace {

// A picture a little smaller than the screen is blown up too little to look unsharp.
constexpr double kSmallPictureShare = 0.9;

} // namespace

bool IsBlownUpOnScreen(const CPicture &picture, const QSize &screenPixels)
{
    if (!picture.IsLoaded())
        return false;
    const QSize pixels = picture.WholePixelSize();
    return pixels.width() < kSmallPictureShare * screenPixels.width() ||
           pixels.height() < kSmallPictureShare * screenPixels.height();
}

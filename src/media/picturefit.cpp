/*
 * Computes where a picture lands in a target rectangle and which part of it is seen, then draws it
 * by fill mode. FitRect and CoverRect compare the same two aspect ratios but scale opposite sides,
 * one shrinking inside the target, the other growing past it. ZoomSourceWindow turns the overhang
 * of CoverRect back into picture units, and DrawFilled passes that window on as the source.
 */
#include "media/picturefit.h"

#include "media/cpicture.h"

namespace {

// Both aspect ratios as the fit decisions compare them; false when the target has no height
// or the picture none.
bool aspects(const PixelRect &target, int pictureWidth, int pictureHeight, double *targetAspect,
             double *pictureAspect)
{
    // Only the heights are checked because they are the divisors here. On false the outputs stay
    // untouched, and the callers return target unchanged before comparing them.
    if (target.height() == 0 || pictureHeight == 0)
        return false;
    *targetAspect = double(target.width()) / double(target.height());
    *pictureAspect = double(pictureWidth) / double(pictureHeight);
    return true;
}

} // namespace

PixelRect FitRect(const PixelRect &target, int pictureWidth, int pictureHeight)
{
    double at = 0;
    double ap = 0;
    if (!aspects(target, pictureWidth, pictureHeight, &at, &ap) || at == ap)
        return target;
    const int width = target.width();
    const int height = target.height();
    if (ap > at) {
        const int newHeight = int(double(height) * at / ap);
        const int top = target.top + (height - newHeight) / 2;
        return {target.left, top, target.right, top + newHeight};
    }
    // A square picture in a target of 800 by 400 at the origin has ap 1 and at 2, so newWidth is
    // 400 and left is 200.
    const int newWidth = int(double(width) * ap / at);
    const int left = target.left + (width - newWidth) / 2;
    return {left, target.top, left + newWidth, target.bottom};
}

PixelRect CoverRect(const PixelRect &target, int pictureWidth, int pictureHeight)
{
    double at = 0;
    double ap = 0;
    if (!aspects(target, pictureWidth, pictureHeight, &at, &ap) || at == ap)
        return target;
    const int width = target.width();
    const int height = target.height();
    if (ap > at) {
        const int newWidth = int(double(width) * ap / at);
        const int left = target.left - (newWidth - width) / 2;
        return {left, target.top, left + newWidth, target.bottom};
    }
    // The same square picture now grows to a height of 800 and top becomes -200, leaving 200
    // pixels over at both top and bottom.
    const int newHeight = int(double(height) * at / ap);
    const int top = target.top - (newHeight - height) / 2;
    return {target.left, top, target.right, top + newHeight};
}

PixelRect ZoomSourceWindow(const PixelRect &target, const QSize &himetric)
{
    const int w = himetric.width();
    const int h = himetric.height();
    const PixelRect cover = CoverRect(target, w, h);
    const int coverWidth = cover.width();
    const int coverHeight = cover.height();
    // Both sides of the cover are divisors below, so an empty one gives an empty window.
    if (coverWidth == 0 || coverHeight == 0)
        return {};
    const int left = int(double((coverWidth - target.width()) / 2) * w / coverWidth);
    // For a picture of 1000 by 1000 units and that target, the cover is 800 by 800: top is 1000 *
    // 200 / 800 = 250 and bottom 250 + 500 = 750, the middle half of the picture.
    const int top = int(double(h) * ((coverHeight - target.height()) / 2) / coverHeight);
    const int right = left + int(double(w) * target.width() / coverWidth);
    const int bottom = top + int(double(h) * target.height() / coverHeight);
    return {left, top, right, bottom};
}

void DrawFilled(QPainter &painter, const CPicture &picture, PixelRect &target, FillMode mode)
{
    const QSize himetric = picture.HimetricSize();
    switch (mode) {
    case FillMode::FillNormal:
        target = FitRect(target, himetric.width(), himetric.height());
        picture.DrawWhole(painter, target);
        return;
    case FillMode::FillStretch:
        picture.DrawWhole(painter, target);
        return;
    case FillMode::FillZoom:
        // The cropping happens in the source window, so target itself goes on unchanged.
        picture.DrawPart(painter, target, ZoomSourceWindow(target, himetric));
        return;
    }
}

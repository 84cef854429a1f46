/*
 * Works out the content area, margins and font heights of a presentation screen. RunLayoutPass
 * reads layout.client, which must be set beforehand, and writes its results into the same layout.
 * The font functions take the content height as an argument and share one table of scales, so
 * pixel and exact heights differ only by rounding and the one-pixel minimum.
 */
#include "presentation/layoutpass.h"

#include "media/muldiv.h"
#include "media/picturefit.h"
#include "presentation/screenlayout.h"
#include "project/fillmode.h"
#include "project/vorlentdataset.h"

#include <algorithm>

namespace {

// MulDiv(contentHeight / scale, dpi, points); a font needs at least one pixel.
int fontPixels(int contentHeight, int scale, int dpi, int points)
{
    // At height 1080, scale 100, 96 dpi and 72 points, 1080 / 100 truncates to 10 and the result
    // is 13, where the exact height is 14.4.
    return std::max(1, MulDiv(contentHeight / scale, dpi, points));
}

struct FontScales
{
    int title;
    int row;
    int status;
    int points;
};

FontScales scalesFor(bool fontXL, bool fontHiRes)
{
    // The first three divide the content height, so a smaller number gives a larger font; 144 in
    // place of 72 halves each height.
    return {fontXL ? 18 : 24, fontXL ? 24 : 36, fontXL ? 80 : 100, fontHiRes ? 144 : 72};
}

} // namespace

PixelRect ContentRectFor(const PixelRect &client, int fillMode, bool pictureLoaded,
                         const QSize &pictureHimetric)
{
    if (FillModeFromSetting(fillMode) == FillMode::FillNormal && pictureLoaded)
        return FitRect(client, pictureHimetric.width(), pictureHimetric.height());
    return client;
}

int MarginPx(int contentWidth, int percent)
{
    // A hand-edited margin beyond the whole width only pushes text off screen; limiting it keeps
    // the edge arithmetic far from overflow.
    const int limited = std::clamp(percent, -100, 100);
    // Width 1366 at 5 percent gives 68.3, cut to 68; a negative percent gives a negative margin.
    return int(double(contentWidth * limited) / 100.0);
}

FontPixelSizes FontPixelSizesFor(int contentHeight, int dpi, bool fontXL, bool fontHiRes)
{
    const FontScales scales = scalesFor(fontXL, fontHiRes);
    return {fontPixels(contentHeight, scales.title, dpi, scales.points),
            fontPixels(contentHeight, scales.row, dpi, scales.points),
            fontPixels(contentHeight, scales.status, dpi, scales.points)};
}

FontHeights ExactFontHeightsFor(int contentHeight, int dpi, bool fontXL, bool fontHiRes)
{
    const FontScales scales = scalesFor(fontXL, fontHiRes);
    const auto exact = [&](int scale) {
        return double(contentHeight) * double(dpi) / (double(scale) * double(scales.points));
    };
    return {exact(scales.title), exact(scales.row), exact(scales.status)};
}

void RunLayoutPass(ScreenLayout &layout, const VorlentDataset &project, bool pictureLoaded,
                   const QSize &pictureHimetric)
{
    layout.content = ContentRectFor(layout.client, project.AchtergrondAfbeeldingUitvullen,
                                    pictureLoaded, pictureHimetric);
    // Both margins are shares of the content width, so the content rectangle must be set first.
    const int width = layout.content.width();
    layout.rowMarginPx = MarginPx(width, project.Marge);
    layout.titleMarginPx = MarginPx(width, project.Titel_Marge);
}

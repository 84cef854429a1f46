#pragma once

#include "project/pixelrect.h"

#include <QSize>

/** Horizontal alignment of the title and the rows, as the project stores it. */
enum class TextAlignment
{
    Left = 0,
    Centred = 1,
    Right = 2
};

// A stored alignment; values a hand-edited file may hold beyond 0 to 2 centre, as the default.
TextAlignment AlignmentFromSetting(int value);

/**
 * Where the title band, the series rows and the status band lie in the content rectangle, and
 * the click areas around their texts. All arithmetic is integer and truncates toward zero, so
 * the presentation window, the preview and the hit tests agree on every pixel.
 */
class PresentationGeometry
{
public:
    // rowUnits is AantalRijen (series rows + 2), brought into 3 to 22.
    PresentationGeometry(const PixelRect &content, int rowUnits, bool fontXL);

    int unit() const { return m_unit; }
    int titleHeight() const { return m_titleHeight; }
    int statusHeight() const { return m_statusHeight; }
    int width() const { return m_content.width(); }
    int rowCount() const { return m_rowUnits - 2; }

    PixelRect titleBand() const;
    PixelRect titleTextRect(TextAlignment alignment, int margin) const;
    int rowTop(int row) const;
    PixelRect rowTextRect(int row, TextAlignment alignment, int margin) const;
    // extent: the size of the drawn title in the row font.
    PixelRect rowClickArea(int row, TextAlignment alignment, int margin, QSize extent) const;

    PixelRect statusBand() const;
    PixelRect statusTextRect() const;
    // extent: the size of the drawn status text in the status font.
    PixelRect infoArea(QSize extent) const;
    PixelRect gongArea(QSize extent) const;
    PixelRect closeArea(QSize extent) const;

    // Moves a text rectangle by a margin: left and right alignment indent by |margin|, centred
    // text moves margin pixels to the right (or left when negative).
    static PixelRect applyAlignment(PixelRect rect, TextAlignment alignment, int margin);

private:
    PixelRect m_content;
    int m_rowUnits = 3;
    int m_unit = 0;
    int m_titleHeight = 0;
    int m_statusHeight = 0;
};

#pragma once

#include <QFont>
#include <QString>

#include <optional>

class VorlentDataset;

/**
 * A screen font and what decides where its lines are cut. The pixel sizes are whole and
 * rounded from a truncated division, so the same font is a slightly different part of the
 * screen at 960×540 than at 1920×1080, and hinting moves letters by whole pixels: measured in
 * the pixels drawn, a title that just fits in the preview is cut on the projector. A line is
 * therefore measured in the font's shape (a large size without hinting, where widths grow in
 * proportion), scaled to its exact height, and cut at the same letter at every size.
 */
struct LineFont
{
    QFont font;        // what the line is drawn with
    QFont shape;       // the same font at kShapePixels, without hinting
    double height = 0; // the exact height that font's pixel size is made from

    static constexpr int kShapePixels = 1000;
};

// text as it is drawn in width pixels: whole, or cut with an ellipsis where it is too long.
QString FittedLine(const LineFont &line, const QString &text, int width);

/**
 * The title, row and status fonts of one presentation window. They are made again only when
 * something they are made from differs from last time: the face, the title style, XL, Hi-Res,
 * the content height or the screen's resolution. Each window compares for itself, so the
 * preview and the projector never depend on which of them painted first.
 */
class PresentationFonts
{
public:
    // Reads Font, FontXL and the title style of the project; hiRes halves the sizes
    // (FontHiRes, where the window honours it). True when the fonts were made now.
    bool update(const VorlentDataset &project, int contentHeight, int dpi, bool hiRes);

    const QFont &titleFont() const { return m_title.font; }
    const QFont &rowFont() const { return m_row.font; }
    const QFont &statusFont() const { return m_status.font; }
    const LineFont &titleLine() const { return m_title; }
    const LineFont &rowLine() const { return m_row; }
    const LineFont &statusLine() const { return m_status; }
    const QString &FontFaceInUse() const { return m_faceInUse; }

private:
    // Everything the fonts are made from.
    struct Inputs
    {
        QString face;
        bool bold = false;
        bool italic = false;
        bool underline = false;
        bool strikeOut = false;
        bool xl = false;
        bool hiRes = false;
        int contentHeight = -1;
        int dpi = 0;

        bool operator==(const Inputs &) const = default;
    };

    LineFont m_title;
    LineFont m_row;
    LineFont m_status;
    QString m_faceInUse;
    std::optional<Inputs> m_madeFrom;
};

#pragma once

#include <QFont>
#include <QString>

#include <optional>

class VorlentDataset;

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

    const QFont &titleFont() const { return m_title; }
    const QFont &rowFont() const { return m_row; }
    const QFont &statusFont() const { return m_status; }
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

    QFont m_title;
    QFont m_row;
    QFont m_status;
    QString m_faceInUse;
    std::optional<Inputs> m_madeFrom;
};

#pragma once

#include <QFont>
#include <QString>

class VorlentDataset;

/**
 * The title, row and status fonts of one presentation window. They are made again only when
 * the face name changes, when LayoutStale asks for it, or when the content height or the
 * screen's resolution differ from those they were made for (another monitor, another picture).
 */
class PresentationFonts
{
public:
    // Reads Font, FontXL, LayoutStale and the title style of the project; hiRes halves the
    // sizes (FontHiRes, where the window honours it). True when the fonts were made now; the
    // window that owns the project then clears LayoutStale.
    bool update(const VorlentDataset &project, int contentHeight, int dpi, bool hiRes);

    const QFont &titleFont() const { return m_title; }
    const QFont &rowFont() const { return m_row; }
    const QFont &statusFont() const { return m_status; }
    const QString &FontFaceInUse() const { return m_faceInUse; }

private:
    QFont m_title;
    QFont m_row;
    QFont m_status;
    QString m_faceInUse;
    int m_contentHeight = -1;
    int m_dpi = 0;
};

#include "presentation/presentationgeometry.h"

#include "project/limits.h"
#include "project/settingchoices.h"

#include <cstdlib>

#include <QtGlobal>

TextAlignment AlignmentFromSetting(int value)
{
    switch (StoredAlignment(value)) {
    case StoredAlignment::Left:
        return TextAlignment::Left;
    case StoredAlignment::Right:
        return TextAlignment::Right;
    case StoredAlignment::Centre:
    default:
        return TextAlignment::Centred;
    }
}

PresentationGeometry::PresentationGeometry(const PixelRect &content, int rowUnits, bool fontXL)
    : m_content(content), m_rowUnits(qBound(Limits::kMinRows, rowUnits, Limits::kMaxRows))
{
    // The lower bound on the row units keeps this divisor above zero. A height of 768 with 12
    // units gives a unit of 64, a title of 76 (98 with XL) and a status band of 32.
    m_unit = m_content.height() / m_rowUnits;
    m_titleHeight = int(m_unit * 1.2);
    if (fontXL)
        m_titleHeight = int(m_titleHeight * 1.3);
    m_statusHeight = m_unit / 2;
}

PixelRect PresentationGeometry::titleBand() const
{
    return {m_content.left, m_content.top, m_content.left + width() + 1,
            m_content.top + m_titleHeight};
}

PixelRect PresentationGeometry::titleTextRect(TextAlignment alignment, int margin) const
{
    return applyAlignment(titleBand(), alignment, margin);
}

int PresentationGeometry::rowTop(int row) const
{
    return m_content.top + row * m_unit + m_titleHeight;
}

PixelRect PresentationGeometry::rowTextRect(int row, TextAlignment alignment, int margin) const
{
    const int y = rowTop(row);
    return applyAlignment({m_content.left, y, m_content.left + width() + 1, y + m_unit}, alignment,
                          margin);
}

PixelRect PresentationGeometry::rowClickArea(int row, TextAlignment alignment, int margin,
                                             QSize extent) const
{
    const int y = rowTop(row);
    const int cw = extent.width();
    const int ch = extent.height();
    const int x0 = (m_content.left + m_content.left + width() + 2) / 2;
    const int y0 = (y + y + m_unit + 1) / 2;
    PixelRect area{x0 - cw / 2 - 2, y0 - ch / 2 - 2, x0 + cw / 2 + 2, y0 + ch / 2 + 2};
    // Taken before the left edge moves, so the area keeps its width. With content from 0 to 1024,
    // a text 200 wide and margin 10, the centred area starts at 411 and is 204 wide; left
    // alignment puts it at 10 to 214, right alignment at 814 to 1018.
    const int areaWidth = area.width();
    switch (alignment) {
    case TextAlignment::Left:
        area.left = m_content.left + std::abs(margin);
        break;
    case TextAlignment::Centred:
        area.left += margin;
        break;
    case TextAlignment::Right:
        area.left += (width() + 2 - cw) / 2 - std::abs(margin);
        break;
    }
    area.right = area.left + areaWidth;
    return area;
}

PixelRect PresentationGeometry::statusBand() const
{
    return {m_content.left, m_content.bottom - m_statusHeight, m_content.right, m_content.bottom};
}

PixelRect PresentationGeometry::statusTextRect() const
{
    return {m_content.left + 5, m_content.bottom - m_statusHeight + 5, m_content.right - 5,
            m_content.bottom - 5};
}

PixelRect PresentationGeometry::infoArea(QSize extent) const
{
    return {m_content.left, m_content.bottom - 7 - extent.height(),
            m_content.left + extent.width() + 7, m_content.bottom};
}

PixelRect PresentationGeometry::gongArea(QSize extent) const
{
    return {m_content.left + (width() - extent.width()) / 2 - 2,
            m_content.bottom - 7 - extent.height(),
            m_content.left + (width() + extent.width()) / 2 + 2, m_content.bottom};
}

PixelRect PresentationGeometry::closeArea(QSize extent) const
{
    return {m_content.right - 7 - extent.width(), m_content.bottom - 7 - extent.height(),
            m_content.right, m_content.bottom};
}

PixelRect PresentationGeometry::applyAlignment(PixelRect rect, TextAlignment alignment, int margin)
{
    switch (alignment) {
    case TextAlignment::Left:
        rect.left += std::abs(margin);
        break;
    case TextAlignment::Centred:
        // Centred text moves by half of what one edge moves, hence twice the margin: 0 to 1000
        // with margin 20 becomes 0 to 1040, and the centre goes from 500 to 520.
        if (margin < 0)
            rect.left += 2 * margin;
        else
            rect.right += 2 * margin;
        break;
    case TextAlignment::Right:
        rect.right -= std::abs(margin);
        break;
    }
    return rect;
}

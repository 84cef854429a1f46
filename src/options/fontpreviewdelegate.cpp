/*
 * Passes the painting of the open list's rows to the combo box and derives their size from the
 * widths it has measured.
 */
#include "options/fontpreviewdelegate.h"

#include "options/cfontpreviewcombo.h"

#include <QPainter>

FontPreviewDelegate::FontPreviewDelegate(CFontPreviewCombo &combo)
    : QStyledItemDelegate(&combo), m_combo(combo)
{
}

void FontPreviewDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                const QModelIndex &index) const
{
    m_combo.paintEntry(*painter, option, index.row(), false);
}

QSize FontPreviewDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    // The fixed parts add 15 + 10 + 20 = 45 pixels to the two widths; the hint grows while samples
    // are still being measured.
    return {m_combo.widestName() + m_combo.widestSample() + CFontPreviewCombo::kMarkWidth +
                CFontPreviewCombo::kNameIndent + CFontPreviewCombo::kSampleGap,
            CFontPreviewCombo::kRowHeight};
}

#pragma once

#include <QStyledItemDelegate>

class CFontPreviewCombo;

/** Paints the rows of the font list's open list through the list itself. */
class FontPreviewDelegate : public QStyledItemDelegate
{
public:
    explicit FontPreviewDelegate(CFontPreviewCombo &combo);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    const CFontPreviewCombo &m_combo;
};

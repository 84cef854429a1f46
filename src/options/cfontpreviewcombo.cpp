/*
 * Fills a combo box with font families and paints the entries itself, in the open list as well as
 * in the closed field. Filling cleans and sorts the names, makes the preview fonts and starts an
 * idle timer that measures the samples in slices; showPopup completes the measuring before it uses
 * the widths. m_nextToMeasure is the index up to which entries are measured, so adding or removing
 * the extra entry at index 0 has to shift it. Preview fonts are looked up through familyOf,
 * because the text of that extra entry may differ from its family.
 */
#include "options/cfontpreviewcombo.h"

#include "options/fontpreviewdelegate.h"

#include <QAbstractItemView>
#include <QFontDatabase>
#include <QFontInfo>
#include <QListView>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionComboBox>
#include <QStyleOptionFocusRect>
#include <QStyleOptionViewItem>
#include <QStylePainter>
#include <QTimer>

#include <algorithm>

namespace {

// A cell of 16 pixels, as the list's rows are measured; common faces fill it at this em size.
constexpr int kPreviewPixelSize = 14;
// Counted from the row's top left corner: 4 pixels above a mark 12 high leave 4 below it in a row
// of 20.
constexpr QPoint kMarkOffset(5, 4);

QPixmap makeOutlineMark(const QColor &colour)
{
    // A letter drawn as its outline: the face scales because it is made of outlines.
    QPixmap mark(CFontPreviewCombo::kMarkWidth, 12);
    // A new pixmap has undefined contents; the transparent fill also lets the row's base or
    // highlight colour show through.
    mark.fill(Qt::transparent);
    QPainter painter(&mark);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font;
    font.setPixelSize(14);
    font.setBold(true);
    QPainterPath letter;
    letter.addText(0, 0, font, QStringLiteral("T"));
    const QRectF box = letter.boundingRect();
    // addText puts the baseline at the origin, so most of the letter has negative heights. The
    // shift brings the centre of its bounding box to the centre of the mark, (7.5, 6).
    letter.translate(QPointF(mark.width(), mark.height()) / 2 - box.center());
    painter.setPen(QPen(colour, 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(letter);
    return mark;
}

// The entry of a face that is not installed keeps its family here; its text names two faces.
constexpr int kMissingFamilyRole = Qt::UserRole + 1;

// "Nimbus Sans [URW ]" is fontconfig's name for one foundry's "Nimbus Sans".
QString plainFamily(const QString &listed)
{
    // Only a name that ends in a bracket is cut: in "Nimbus Sans [URW ]" the bracket opens at
    // index 12, and the 12 characters before it are trimmed to "Nimbus Sans". An ending bracket
    // that was never opened leaves the name whole.
    if (!listed.endsWith(u']'))
        return listed;
    const qsizetype open = listed.lastIndexOf(u'[');
    return open < 0 ? listed : listed.left(open).trimmed();
}

bool namesInListOrder(const QString &a, const QString &b)
{
    // Names that differ only in case are ordered by the exact comparison. Identical names
    // therefore stand side by side, which the std::unique in FillFontList relies on.
    const int folded = QString::compare(a, b, Qt::CaseInsensitive);
    return folded != 0 ? folded < 0 : a < b;
}

} // namespace

CFontPreviewCombo::CFontPreviewCombo(QWidget *parent)
    : QComboBox(parent), m_sampleText(QStringLiteral("abcdeABCDE")),
      m_sampleColour(palette().color(QPalette::Text)),
      m_outlineMark(makeOutlineMark(palette().color(QPalette::Text))),
      m_measureTimer(new QTimer(this))
{
    // The delegate makes this combo box its parent and is deleted with it; setItemDelegate itself
    // takes no ownership.
    setItemDelegate(new FontPreviewDelegate(*this));
    // Every row is as high as the next: the open list need not ask a thousand of them.
    if (auto *list = qobject_cast<QListView *>(view()))
        list->setUniformItemSizes(true);
    m_measureTimer->setObjectName(QStringLiteral("sampleMeasureTimer"));
    // An interval of 0 fires as soon as the event loop has nothing else to do. The timer only
    // starts once the list is filled.
    m_measureTimer->setInterval(0);
    connect(m_measureTimer, &QTimer::timeout, this, &CFontPreviewCombo::measureSomeSamples);
}

void CFontPreviewCombo::FillFontList()
{
    FillFontList(QFontDatabase::families());
}

void CFontPreviewCombo::FillFontList(const QStringList &families)
{
    // Holds until the end of the method: clearing, inserting and selecting can each change the
    // current index.
    const QSignalBlocker quiet(this);
    clear();
    m_previewFonts.clear();

    QStringList sorted;
    sorted.reserve(families.size());
    for (const QString &family : families)
        sorted << plainFamily(family);
    std::sort(sorted.begin(), sorted.end(), namesInListOrder);
    // Several foundries' versions of a family have the same plain name by now and become one
    // entry.
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    m_previewFonts.reserve(sorted.size());
    insertItems(0, sorted);
    for (int index = 0; index < sorted.size(); ++index) {
        const QString &family = sorted[index];
        const bool scalable = QFontDatabase::isSmoothlyScalable(family);
        // The list was empty before the insertion, so an index into sorted is also the entry's
        // row.
        setItemData(index, scalable ? kOutlineFont : 0, Qt::UserRole);
        addPreviewFont(family, family, family);
    }
    if (count() > 0)
        setCurrentIndex(0);
    // The entries measured before are gone, so measuring begins again at the first. With an empty
    // list the first tick simply stops the timer.
    m_nextToMeasure = 0;
    m_measureTimer->start();
}

// family is the key for later lookups, face the font that is really drawn, and shownName the text
// whose width counts for the name column. For an installed family all three are the same.
void CFontPreviewCombo::addPreviewFont(const QString &family, const QString &face,
                                       const QString &shownName)
{
    QFont preview(face);
    preview.setPixelSize(kPreviewPixelSize);
    preview.setWeight(QFont::Normal);
    preview.setStyleStrategy(QFont::PreferAntialias);
    m_widestName = std::max(m_widestName, fontMetrics().horizontalAdvance(shownName));
    m_previewFonts.insert(family, preview);
}

void CFontPreviewCombo::addMissingEntry(const QString &family)
{
    // What the screen shows for the family, fontconfig's substitute for a missing one.
    const QString face = QFontInfo(QFont(family)).family();
    // A substitute whose name differs only in case counts as the same face and gets no arrow.
    const QString shownName = face.compare(family, Qt::CaseInsensitive) == 0
                                  ? family
                                  : QStringLiteral("%1 \u2192 %2").arg(family, face);
    insertItem(0, shownName);
    setItemData(0, QFontDatabase::isSmoothlyScalable(face) ? kOutlineFont : 0, Qt::UserRole);
    setItemData(0, family, kMissingFamilyRole);
    addPreviewFont(family, face, shownName);
    // At 0 nothing needs to move: the timer starts at index 0 and reaches the new entry itself.
    if (m_nextToMeasure > 0)
        ++m_nextToMeasure; // the entries measured moved down by one
    // Measured here because the timer may already be past index 0 or stopped. The pointer cannot
    // be null, as addPreviewFont has just stored this family.
    QFontMetrics metrics(*previewFont(family));
    m_widestSample = std::max(m_widestSample, metrics.horizontalAdvance(m_sampleText));
}

void CFontPreviewCombo::removeMissingEntry()
{
    // Only index 0 can hold the extra entry: addMissingEntry inserts it there, and
    // SelectFontByName removes the old one before it adds another.
    if (count() == 0 || !itemData(0, kMissingFamilyRole).isValid())
        return;
    // The family is read from the entry, so its font has to go before the entry does.
    m_previewFonts.remove(familyOf(0));
    removeItem(0);
    if (m_nextToMeasure > 0)
        --m_nextToMeasure;
}

QString CFontPreviewCombo::familyOf(int index) const
{
    const QVariant missing = itemData(index, kMissingFamilyRole);
    return missing.isValid() ? missing.toString() : itemText(index);
}

void CFontPreviewCombo::measureSomeSamples()
{
    // The last slice is cut to the list's length: 40 entries are measured up to 16, 32 and then
    // 40.
    measureSamplesUpTo(std::min(m_nextToMeasure + kSamplesPerSlice, count()));
}

void CFontPreviewCombo::measureSamplesUpTo(int end)
{
    // Continues where the previous slice ended, so showPopup measures just the remainder, and
    // nothing if the timer has finished.
    for (; m_nextToMeasure < end; ++m_nextToMeasure) {
        if (const QFont *preview = previewFont(familyOf(m_nextToMeasure)))
            m_widestSample =
                std::max(m_widestSample, QFontMetrics(*preview).horizontalAdvance(m_sampleText));
    }
    if (m_nextToMeasure >= count())
        m_measureTimer->stop();
}

void CFontPreviewCombo::SelectFontByName(const QString &storedName)
{
    {
        // Taking the entry out can move the current index. Only that is kept silent; the
        // selections below stand outside this block and can emit their change signals.
        const QSignalBlocker quiet(this);
        removeMissingEntry();
    }
    const QString family = plainFamily(storedName);
    for (int index = 0; index < count(); ++index) {
        // The first match in list order wins: with "Arial" and "Arial Black" in the list, "arial"
        // selects "Arial".
        if (itemText(index).startsWith(family, Qt::CaseInsensitive)) {
            setCurrentIndex(index);
            return;
        }
    }
    // An empty list knows no face at all, neither the stored one nor a stand-in.
    if (!family.isEmpty() && count() > 0) {
        // An insertion at the top shifts the index of the entry selected so far; the shift stays
        // silent, the choice of entry 0 below does not.
        const QSignalBlocker quiet(this);
        addMissingEntry(family);
    }
    setCurrentIndex(count() > 0 ? 0 : -1);
}

QString CFontPreviewCombo::selectedFontName() const
{
    return currentIndex() < 0 ? QString() : familyOf(currentIndex());
}

const QFont *CFontPreviewCombo::previewFont(const QString &family) const
{
    // The pointer leads into the hash and holds only until a font is added or removed or the list
    // is filled again.
    const auto it = m_previewFonts.constFind(family);
    return it == m_previewFonts.constEnd() ? nullptr : &it.value();
}

void CFontPreviewCombo::paintEntry(QPainter &painter, const QStyleOptionViewItem &option, int index,
                                   bool editPart) const
{
    // The closed field passes -1 when nothing is selected.
    if (index < 0)
        return;
    painter.save();
    QRect rect = option.rect;
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    QColor nameColour = option.palette.color(QPalette::Text);
    QColor sampleColour = m_sampleColour;
    if (selected) {
        painter.fillRect(rect, option.palette.highlight());
        nameColour = sampleColour = option.palette.color(QPalette::HighlightedText);
    } else {
        painter.fillRect(rect, option.palette.base());
    }
    if (option.state.testFlag(QStyle::State_HasFocus)) {
        QStyleOptionFocusRect focus;
        focus.rect = rect;
        focus.palette = option.palette;
        focus.state = option.state;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }

    if (itemData(index, Qt::UserRole).toInt() & kOutlineFont)
        painter.drawPixmap(rect.topLeft() + kMarkOffset, m_outlineMark);
    // Moved for every entry, marked or not, so that the names line up.
    rect.setLeft(rect.left() + kMarkWidth);

    const QString name = itemText(index);
    const QFontMetrics nameMetrics = fontMetrics();
    painter.setFont(font());
    painter.setPen(nameColour);
    // Centres the line of text: a font 16 pixels high in a row of 20 starts 2 below the top.
    // drawText expects the baseline, hence the ascent added to it.
    const int nameTop = rect.top() + (rect.height() - nameMetrics.height()) / 2;
    painter.drawText(rect.left() + kNameIndent, nameTop + nameMetrics.ascent(), name);

    // Both name and sample are placed from the end of the mark's room, the name 10 pixels in and
    // the sample 20 plus this offset. That leaves 10 pixels between the widest name and its
    // sample.
    const int offset = editPart ? nameMetrics.horizontalAdvance(name) : m_widestName;
    // Without a preview font the sample is drawn in the font of the name.
    if (const QFont *preview = previewFont(familyOf(index)))
        painter.setFont(*preview);
    const QFontMetrics sampleMetrics = painter.fontMetrics();
    painter.setPen(sampleColour);
    const int sampleTop = rect.top() + (rect.height() - sampleMetrics.height()) / 2;
    painter.drawText(rect.left() + offset + kSampleGap, sampleTop + sampleMetrics.ascent(),
                     m_sampleText);
    painter.restore();
}

void CFontPreviewCombo::showPopup()
{
    // The width below needs the widest sample, so whatever the timer has not reached is measured
    // now.
    measureSamplesUpTo(count());
    // The spare 35 is exactly the mark's room of 15 plus the sample gap of 20; the name's indent
    // falls within that gap. The width must be set before the base class opens the list.
    view()->setMinimumWidth(style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this) +
                            m_widestName + m_widestSample + kPopupSpare);
    QComboBox::showPopup();
}

void CFontPreviewCombo::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionComboBox frame;
    initStyleOption(&frame);
    frame.currentText.clear();
    frame.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, frame);

    QStyleOptionViewItem entry;
    entry.initFrom(this);
    entry.rect =
        style()->subControlRect(QStyle::CC_ComboBox, &frame, QStyle::SC_ComboBoxEditField, this);
    // initFrom copies the widget's focus state, for which paintEntry would draw a focus frame
    // around the text.
    entry.state &= ~QStyle::State_HasFocus;
    paintEntry(painter, entry, currentIndex(), true);
}

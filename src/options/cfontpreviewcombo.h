#pragma once

#include <QComboBox>
#include <QFont>
#include <QHash>
#include <QPixmap>
#include <QString>
#include <QStringList>

class QPainter;
class QStyleOptionViewItem;
class QTimer;

/**
 * The font list of the options: every installed family once, by its plain name (fontconfig
 * lists a family made by several foundries as "Family [Foundry]" for each, a name Windows
 * never finds), each entry showing a mark for scalable (outline) faces, the family's name in
 * the dialog font and a sample in the face itself. A stored face that is not installed is
 * shown as its name and the face the screen gets for it, with a sample in that face. The
 * samples line up in one column in the open list; the closed list shows the sample right after
 * the selected name.
 *
 * One preview font per entry is made when the list is filled and kept until it is filled
 * again, so painting makes none. The samples are measured for the open list's width in idle
 * time after filling, and at the latest when the list opens.
 */
class CFontPreviewCombo : public QComboBox
{
    Q_OBJECT

public:
    // An entry's item data (Qt::UserRole) holds these flags; scalable faces carry kOutlineFont.
    static constexpr int kOutlineFont = 4;
    static constexpr int kRowHeight = 20;  // the preview font's cell of 16 pixels plus 4
    static constexpr int kMarkWidth = 15;  // room for the mark, with or without one
    static constexpr int kNameIndent = 10; // from the mark's room to the name
    static constexpr int kSampleGap = 20;  // from the name column to the sample
    static constexpr int kPopupSpare = 35; // added to the open list's width
    // Measuring a sample loads its face, about a quarter of a millisecond for a face not
    // loaded yet: slices of this many keep the dialog responsive while the list measures.
    static constexpr int kSamplesPerSlice = 16;

    explicit CFontPreviewCombo(QWidget *parent = nullptr);

    // Fills the list without emitting change signals and selects entry 0.
    void FillFontList();
    // The same from a given list of families, for tests and benchmarks.
    void FillFontList(const QStringList &families);
    // Selects the first entry whose name begins with storedName (its foundry aside), case
    // ignored. A name no entry begins with gets an entry of its own at the top, "Verdana →
    // DejaVu Sans", that stays until the next choice or filling; an empty one selects entry 0.
    // An empty list selects nothing.
    void SelectFontByName(const QString &storedName);
    // The family of the selected entry, a face that is not installed included; empty when
    // nothing is selected.
    QString selectedFontName() const;

    // The preview font made for an entry's family; for a face that is not installed, the face
    // the screen gets. Null for a family without an entry.
    const QFont *previewFont(const QString &family) const;
    QString sampleText() const { return m_sampleText; }
    int widestName() const { return m_widestName; }
    // Grows while the samples are measured.
    int widestSample() const { return m_widestSample; }

    // Paints one entry into rect; editPart is the closed list's own field, where the sample
    // follows the entry's own name instead of the widest one.
    void paintEntry(QPainter &painter, const QStyleOptionViewItem &option, int index,
                    bool editPart) const;

    void showPopup() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void addPreviewFont(const QString &family, const QString &face, const QString &shownName);
    void addMissingEntry(const QString &family);
    void removeMissingEntry();
    QString familyOf(int index) const;
    void measureSomeSamples();
    void measureSamplesUpTo(int end);

    QString m_sampleText;
    QColor m_sampleColour;
    QPixmap m_outlineMark;
    QHash<QString, QFont> m_previewFonts;
    int m_widestName = 0;
    int m_widestSample = 0;
    QTimer *m_measureTimer;
    int m_nextToMeasure = 0;
};

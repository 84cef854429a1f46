// The font list: its order and plain family names, the choice by stored name, a face that is
// not installed, and where the mark, the name and the sample of an entry are drawn.
#include "options/cfontpreviewcombo.h"

#include <QAbstractItemView>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QTimer>

namespace {

const QStringList kFamilies{QStringLiteral("Courier"), QStringLiteral("arial black"),
                            QStringLiteral("Arial"), QStringLiteral("DejaVu Sans"),
                            QStringLiteral("Courier")};

// The columns of an entry painted at 400x20 that differ from the background.
QList<int> inkColumns(const CFontPreviewCombo &combo, int index, bool editPart)
{
    QImage image(400, CFontPreviewCombo::kRowHeight, QImage::Format_RGB32);
    const QColor background = combo.palette().color(QPalette::Base);
    image.fill(background);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.initFrom(&combo);
    option.state &= ~(QStyle::State_HasFocus | QStyle::State_Selected);
    option.rect = image.rect();
    combo.paintEntry(painter, option, index, editPart);
    painter.end();
    QList<int> columns;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (image.pixel(x, y) != background.rgb()) {
                columns << x;
                break;
            }
        }
    }
    return columns;
}

bool anyInk(const QList<int> &columns, int from, int to)
{
    for (int x : columns) {
        if (x >= from && x <= to)
            return true;
    }
    return false;
}

} // namespace

class TestCFontPreviewCombo : public QObject
{
    Q_OBJECT

private slots:
    void sortedWithoutCaseAndWithoutDoubles()
    {
        CFontPreviewCombo combo;
        combo.FillFontList(kFamilies);
        QStringList entries;
        for (int index = 0; index < combo.count(); ++index)
            entries << combo.itemText(index);
        QCOMPARE(entries, (QStringList{"Arial", "arial black", "Courier", "DejaVu Sans"}));
        QCOMPARE(combo.currentIndex(), 0);
    }

    void selectByStoredName_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("selected");
        QTest::newRow("exact") << "Courier"
                               << "Courier";
        QTest::newRow("case ignored") << "dejavu sans"
                                      << "DejaVu Sans";
        QTest::newRow("the shorter of two that begin alike") << "Arial"
                                                             << "Arial";
        QTest::newRow("the beginning of the longer") << "ARIAL B"
                                                     << "arial black";
        QTest::newRow("not installed: kept") << "Wingdings"
                                             << "Wingdings";
        QTest::newRow("with a foundry") << "Courier [Adobe]"
                                        << "Courier";
        QTest::newRow("empty: the first entry") << ""
                                                << "Arial";
    }

    void selectByStoredName()
    {
        QFETCH(QString, stored);
        QFETCH(QString, selected);
        CFontPreviewCombo combo;
        combo.FillFontList(kFamilies);
        combo.setCurrentIndex(3);
        combo.SelectFontByName(stored);
        QCOMPARE(combo.selectedFontName(), selected);
    }

    // fontconfig names each foundry's copy of a family "Family [Foundry]"; such a name in the
    // project is found by no Windows machine, and one foundry's copy held only an italic.
    void oneEntryPerFamilyWithoutItsFoundry()
    {
        CFontPreviewCombo combo;
        combo.FillFontList({QStringLiteral("Nimbus Sans [URW ]"), QStringLiteral("DejaVu Sans"),
                            QStringLiteral("Nimbus Sans [urw]"),
                            QStringLiteral("Nimbus Sans [UKWN]"),
                            QStringLiteral("Nimbus Sans Narrow [URW]")});
        QStringList entries;
        for (int index = 0; index < combo.count(); ++index)
            entries << combo.itemText(index);
        QCOMPARE(entries, (QStringList{"DejaVu Sans", "Nimbus Sans", "Nimbus Sans Narrow"}));
        combo.setCurrentIndex(1);
        QCOMPARE(combo.selectedFontName(), QStringLiteral("Nimbus Sans"));
        QCOMPARE(combo.previewFont(QStringLiteral("Nimbus Sans"))->family(),
                 QStringLiteral("Nimbus Sans"));
    }

    // A project's face that is not installed ("Verdana" on most Linux machines) is shown with
    // the face the screen really gets, its sample drawn in that face, and stays the stored
    // face; before, the first entry was selected and drawn in a face the screen never used.
    void aMissingFaceShowsTheFaceTheScreenGets()
    {
        const QString missing = QStringLiteral("Vorlent Missing Face 4711");
        const QString face = QFontInfo(QFont(missing)).family();
        QVERIFY(QFontDatabase::families().contains(face));
        CFontPreviewCombo combo;
        combo.FillFontList();
        combo.SelectFontByName(missing);
        QCOMPARE(combo.currentIndex(), 0);
        QCOMPARE(combo.currentText(), missing + QStringLiteral(" \u2192 ") + face);
        QCOMPARE(combo.selectedFontName(), missing);
        QCOMPARE(combo.previewFont(missing)->family(), face);
        QCOMPARE(bool(combo.itemData(0, Qt::UserRole).toInt() & CFontPreviewCombo::kOutlineFont),
                 QFontDatabase::isSmoothlyScalable(face));
        QVERIFY(combo.widestName() >= combo.fontMetrics().horizontalAdvance(combo.currentText()));

        // An installed face chosen next takes the entry away again.
        const int installed = combo.count() - 1;
        combo.SelectFontByName(QStringLiteral("DejaVu Sans"));
        QCOMPARE(combo.selectedFontName(), QStringLiteral("DejaVu Sans"));
        QCOMPARE(combo.count(), installed);
        QVERIFY(!combo.previewFont(missing));
        QCOMPARE(combo.findText(missing, Qt::MatchStartsWith), -1);
    }

    // Choosing again replaces the entry of a missing face rather than adding one more, and the
    // closed list draws its sample in the face the screen gets.
    void aMissingFaceIsDrawnInItsSubstitute()
    {
        const QString missing = QStringLiteral("Vorlent Nix");
        CFontPreviewCombo combo;
        combo.FillFontList(kFamilies);
        combo.SelectFontByName(missing);
        combo.SelectFontByName(missing);
        QCOMPARE(combo.count(), 5);
        QCOMPARE(combo.itemText(1), QStringLiteral("Arial"));

        // The closed list's sample starts 15 + 20 pixels after the entry's name; drawn in the
        // substitute, it looks as that face's own entry draws it.
        const QString face = QFontInfo(QFont(missing)).family();
        CFontPreviewCombo substitute;
        substitute.FillFontList({face});
        const auto sampleColumns = [](const CFontPreviewCombo &list) {
            const int start = 35 + list.fontMetrics().horizontalAdvance(list.itemText(0));
            QList<int> columns;
            for (int x : inkColumns(list, 0, true)) {
                if (x >= start - 2)
                    columns << x - start;
            }
            return columns;
        };
        const QList<int> drawn = sampleColumns(combo);
        const QList<int> expected = sampleColumns(substitute);
        QVERIFY(!drawn.isEmpty());
        QCOMPARE(drawn, expected.mid(0, drawn.size()));
    }

    void anEmptyListSelectsNothing()
    {
        CFontPreviewCombo combo;
        combo.FillFontList(QStringList{});
        combo.SelectFontByName(QStringLiteral("Arial"));
        QCOMPARE(combo.currentIndex(), -1);
        QCOMPARE(combo.selectedFontName(), QString());
        QVERIFY(inkColumns(combo, -1, true).isEmpty());
    }

    void onePreviewFontPerEntryInItsFace()
    {
        CFontPreviewCombo combo;
        combo.FillFontList(kFamilies);
        for (int index = 0; index < combo.count(); ++index) {
            const QFont *preview = combo.previewFont(combo.itemText(index));
            QVERIFY(preview);
            QCOMPARE(preview->family(), combo.itemText(index));
            QCOMPARE(preview->weight(), QFont::Normal);
        }
        QVERIFY(!combo.previewFont(QStringLiteral("Wingdings")));

        // Filling again replaces the fonts of entries that are gone.
        combo.FillFontList({QStringLiteral("Courier")});
        QVERIFY(!combo.previewFont(QStringLiteral("Arial")));
        QVERIFY(combo.previewFont(QStringLiteral("Courier")));
    }

    // Every installed family is in the list once, by its plain name, scalable faces marked as
    // outline fonts.
    void installedFamilies()
    {
        CFontPreviewCombo combo;
        combo.FillFontList();
        QSet<QString> plain;
        for (const QString &family : QFontDatabase::families())
            plain.insert(family.section(QStringLiteral(" ["), 0, 0));
        QCOMPARE(combo.count(), plain.size());
        for (int index = 0; index < combo.count(); ++index) {
            const QString family = combo.itemText(index);
            QVERIFY(plain.contains(family));
            const bool marked =
                combo.itemData(index, Qt::UserRole).toInt() & CFontPreviewCombo::kOutlineFont;
            QCOMPARE(marked, QFontDatabase::isSmoothlyScalable(family));
        }
        QCOMPARE(combo.view()->sizeHintForRow(0), CFontPreviewCombo::kRowHeight);
    }

    // The mark only before outline faces; every name 15 + 10 pixels in; the sample after the
    // entry's own name in the closed list, after the widest name in the open one.
    void entryLayout()
    {
        const QStringList installed = QFontDatabase::families();
        QString scalable;
        for (const QString &family : installed) {
            if (QFontDatabase::isSmoothlyScalable(family) && !family.contains(u'[')) {
                scalable = family;
                break;
            }
        }
        QVERIFY2(!scalable.isEmpty(), "an outline font must be installed");
        const QString unknown = QStringLiteral("I");
        const QString wide = QStringLiteral("WWWWWWWWWW WWWWWWWWWW");
        CFontPreviewCombo combo;
        combo.FillFontList({scalable, unknown, wide});
        const int outlineEntry = combo.findText(scalable);
        const int plainEntry = combo.findText(unknown);
        QVERIFY(
            !(combo.itemData(plainEntry, Qt::UserRole).toInt() & CFontPreviewCombo::kOutlineFont));

        const QList<int> marked = inkColumns(combo, outlineEntry, false);
        const QList<int> plain = inkColumns(combo, plainEntry, false);
        QVERIFY(anyInk(marked, 5, 19));
        QVERIFY(!anyInk(plain, 0, 23));
        QVERIFY(anyInk(plain, 24, 28)); // the name, at 15 + 10

        const QFontMetrics nameMetrics = combo.fontMetrics();
        const int ownName = nameMetrics.horizontalAdvance(unknown);
        QVERIFY(combo.widestName() >= nameMetrics.horizontalAdvance(wide));
        const int closedSample = 15 + ownName + 20;
        const int openSample = 15 + combo.widestName() + 20;
        const QList<int> closed = inkColumns(combo, plainEntry, true);
        QVERIFY(!anyInk(closed, 25 + ownName + 2, closedSample - 2));
        QVERIFY(anyInk(closed, closedSample - 1, closedSample + 6));
        QVERIFY(!anyInk(plain, 25 + ownName + 2, openSample - 2));
        QVERIFY(anyInk(plain, openSample - 1, openSample + 6));
    }

    // The samples are measured in idle time after filling, not during it.
    void samplesMeasuredAfterFilling()
    {
        CFontPreviewCombo combo;
        combo.FillFontList(kFamilies);
        auto *measuring = combo.findChild<QTimer *>(QStringLiteral("sampleMeasureTimer"));
        QVERIFY(measuring->isActive());
        QCOMPARE(combo.widestSample(), 0);
        QTRY_VERIFY(!measuring->isActive());
        QFont arial(QStringLiteral("Arial"));
        arial.setPixelSize(combo.previewFont(QStringLiteral("Arial"))->pixelSize());
        QVERIFY(combo.widestSample() >= QFontMetrics(arial).horizontalAdvance(combo.sampleText()));
    }

    void openListWidth()
    {
        CFontPreviewCombo combo;
        combo.FillFontList(kFamilies);
        combo.show();
        combo.showPopup();
        const int scrollBar =
            combo.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &combo);
        QCOMPARE(combo.view()->minimumWidth(),
                 scrollBar + combo.widestName() + combo.widestSample() + 35);
        QVERIFY(combo.widestSample() > 0);
        QVERIFY(combo.view()->window()->width() >= combo.view()->minimumWidth());
        combo.hidePopup();
    }
};

QTEST_MAIN(TestCFontPreviewCombo)
#include "tst_cfontpreviewcombo.moc"

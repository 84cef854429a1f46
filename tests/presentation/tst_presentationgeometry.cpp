/*
 * Checks the pixel arithmetic of the presentation screen against numbers worked out by hand:
 * bands, rows, font sizes, margins, click areas, the place of the picture, and the drive letter
 * rule. Qt Test runs the private slots in turn; where a slot has a twin ending in _data, the twin
 * fills a table and the slot runs once per table row, fetching columns by name. The cases build
 * their own geometry or layout and share no state. Rectangles are written as left, top, right,
 * bottom, so a width is right minus left.
 */
#include "presentation/driveletterrule.h"
#include "presentation/layoutpass.h"
#include "presentation/presentationgeometry.h"
#include "presentation/screenlayout.h"
#include "project/fillmode.h"
#include "project/vorlentdataset.h"

#include <QtTest>

// Table columns need PixelRect as a Qt metatype. The macro specialises a Qt template, so it stands
// at global scope, before the first column that uses the type.
Q_DECLARE_METATYPE(PixelRect)

namespace {

// The origin is (0, 0), so the expected edges below contain no screen offset.
constexpr PixelRect kFullHd{0, 0, 1920, 1080};

} // namespace

class TestPresentationGeometry : public QObject
{
    Q_OBJECT

private slots:
    // The height is shared by the shown rows plus two: 1080 / (10 + 2) = 90. The title takes 1.2
    // of these units and the status bar half a unit.
    void bandsOfAFullHdScreen()
    {
        const PresentationGeometry geometry(kFullHd, 12, false);
        QCOMPARE(geometry.unit(), 90);
        QCOMPARE(geometry.titleHeight(), 108);
        QCOMPARE(geometry.statusHeight(), 45);
        QCOMPARE(geometry.rowCount(), 10);
        // The parentheses keep the commas inside the braces from splitting the macro's arguments.
        // Title and row text run to 1921, one pixel past the client, but the status band stops at
        // 1920.
        QCOMPARE(geometry.titleBand(), (PixelRect{0, 0, 1921, 108}));
        QCOMPARE(geometry.rowTextRect(0, TextAlignment::Centred, 0),
                 (PixelRect{0, 108, 1921, 198}));
        // Row 9 is the tenth: 108 + 9 * 90 = 918.
        QCOMPARE(geometry.rowTextRect(9, TextAlignment::Centred, 0),
                 (PixelRect{0, 918, 1921, 1008}));
        QCOMPARE(geometry.statusBand(), (PixelRect{0, 1035, 1920, 1080}));
        QCOMPARE(geometry.statusTextRect(), (PixelRect{5, 1040, 1915, 1075}));
    }

    // The taller title pushes the rows down while the unit stays 90: 140 + 10 * 90 = 1040, five
    // pixels below the top of the status bar. The overlap is the expected result.
    void largerFontRaisesTheTitleAndTheLastRowOverlapsTheStatusBar()
    {
        const PresentationGeometry geometry(kFullHd, 12, true);
        QCOMPARE(geometry.titleHeight(), 140);
        QCOMPARE(geometry.rowTextRect(9, TextAlignment::Centred, 0).bottom, 1040);
        QCOMPARE(geometry.statusBand().top, 1035);
    }

    // Out-of-range settings end at 1 or 20 rows: 1080 / (1 + 2) = 360, and 1080 / (20 + 2) =
    // 49.09, cut to 49.
    void handEditedRowCountsAreBrought_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("unit");
        QTest::newRow("0") << 0 << 1 << 360;
        QTest::newRow("-4") << -4 << 1 << 360;
        QTest::newRow("40") << 40 << 20 << 49;
    }

    void handEditedRowCountsAreBrought()
    {
        QFETCH(int, rows);
        QFETCH(int, shown);
        QFETCH(int, unit);
        const PresentationGeometry geometry(kFullHd, rows, false);
        QCOMPARE(geometry.rowCount(), shown);
        QCOMPARE(geometry.unit(), unit);
    }

    // High resolution halves the sizes, but 13 becomes 7 and 17 becomes 9, so the half is not an
    // integer division of the size in the other row.
    void fontSizes_data()
    {
        QTest::addColumn<bool>("xl");
        QTest::addColumn<bool>("hiRes");
        QTest::addColumn<int>("title");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("status");
        QTest::newRow("plain") << false << false << 60 << 40 << 13;
        QTest::newRow("larger") << true << false << 80 << 60 << 17;
        QTest::newRow("high resolution") << false << true << 30 << 20 << 7;
        QTest::newRow("both") << true << true << 40 << 30 << 9;
    }

    void fontSizes()
    {
        QFETCH(bool, xl);
        QFETCH(bool, hiRes);
        QFETCH(int, title);
        QFETCH(int, row);
        QFETCH(int, status);
        QCOMPARE(FontPixelSizesFor(1080, 96, xl, hiRes), (FontPixelSizes{title, row, status}));
    }

    // In proportion to 40 pixels at height 1080, the row font would be 0.74 pixel here. The floor
    // of 1 matters because Qt accepts no font pixel size of zero.
    void fontsOfATinyScreenKeepAPixel()
    {
        QCOMPARE(FontPixelSizesFor(20, 96, false, false), (FontPixelSizes{1, 1, 1}));
    }

    // Left alignment ignores the sign of the margin. Centred text keeps it: one side grows by
    // twice the margin, so that the centre moves by the margin itself, as in 1921 + 2 * 192 =
    // 2305.
    void margins_data()
    {
        QTest::addColumn<int>("alignment");
        QTest::addColumn<int>("percent");
        QTest::addColumn<PixelRect>("text");
        QTest::newRow("left 10") << 0 << 10 << PixelRect{192, 108, 1921, 198};
        QTest::newRow("left -10 indents too") << 0 << -10 << PixelRect{192, 108, 1921, 198};
        QTest::newRow("right 10") << 2 << 10 << PixelRect{0, 108, 1729, 198};
        QTest::newRow("centred 10 moves right") << 1 << 10 << PixelRect{0, 108, 2305, 198};
        QTest::newRow("centred -10 moves left") << 1 << -10 << PixelRect{-384, 108, 1921, 198};
        QTest::newRow("unknown alignment centres") << 5 << 10 << PixelRect{0, 108, 2305, 198};
    }

    void margins()
    {
        QFETCH(int, alignment);
        QFETCH(int, percent);
        QFETCH(PixelRect, text);
        const int margin = MarginPx(1920, percent);
        // The sign is left out here because the -10 rows give -192; its effect shows in the
        // rectangle compared below.
        QCOMPARE(std::abs(margin), 192);
        const PresentationGeometry geometry(kFullHd, 12, false);
        QCOMPARE(geometry.rowTextRect(0, AlignmentFromSetting(alignment), margin), text);
    }

    void marginTruncatesTowardZero()
    {
        QCOMPARE(MarginPx(1439, 7), 100);   // 100.73
        QCOMPARE(MarginPx(1439, -7), -100); // -100.73
        // 5000 percent would be 96000 pixels; the margin is held to the full width.
        QCOMPARE(MarginPx(1920, 5000), 1920);
    }

    // The expected areas are the text size plus 4 both ways, 404 by 52. For the centred one, 961 -
    // 200 - 2 = 759 and 153 - 24 - 2 = 127.
    void rowClickAreas_data()
    {
        QTest::addColumn<int>("alignment");
        QTest::addColumn<int>("margin");
        QTest::addColumn<PixelRect>("area");
        // A title 400 by 48 pixels in row 0: centre (961, 153).
        QTest::newRow("centred") << 1 << 0 << PixelRect{759, 127, 1163, 179};
        QTest::newRow("centred, moved right") << 1 << 192 << PixelRect{951, 127, 1355, 179};
        QTest::newRow("centred, moved left") << 1 << -192 << PixelRect{567, 127, 971, 179};
        QTest::newRow("left") << 0 << 192 << PixelRect{192, 127, 596, 179};
        // (1922 - 400) / 2 - 192 = 569 to the right of the centred place.
        QTest::newRow("right") << 2 << 192 << PixelRect{1328, 127, 1732, 179};
    }

    void rowClickAreas()
    {
        QFETCH(int, alignment);
        QFETCH(int, margin);
        QFETCH(PixelRect, area);
        const PresentationGeometry geometry(kFullHd, 12, false);
        QCOMPARE(geometry.rowClickArea(0, AlignmentFromSetting(alignment), margin, QSize(400, 48)),
                 area);
    }

    void statusAreas()
    {
        const PresentationGeometry geometry(kFullHd, 12, false);
        // The corner areas add 7 to the text size and touch the screen edge: 1920 - (60 + 7) =
        // 1853. The gong area is centred on 960 with 2 pixels on either side.
        QCOMPARE(geometry.infoArea(QSize(100, 16)), (PixelRect{0, 1057, 107, 1080}));
        QCOMPARE(geometry.gongArea(QSize(100, 16)), (PixelRect{908, 1057, 1012, 1080}));
        // Without text, a strip 4 pixels wide remains.
        QCOMPARE(geometry.gongArea(QSize(0, 16)), (PixelRect{958, 1057, 962, 1080}));
        QCOMPARE(geometry.closeArea(QSize(60, 16)), (PixelRect{1853, 1057, 1920, 1080}));
    }

    // The mode column is an int so that it can hold 9, which is no named mode. The fitted
    // rectangle takes both normal mode and a picture; otherwise the whole client is used.
    void contentRect_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("picture");
        QTest::addColumn<PixelRect>("content");
        const PixelRect fitted = FitRectForTest();
        QTest::newRow("normal with a 4:3 picture") << int(FillMode::FillNormal) << true << fitted;
        QTest::newRow("normal without a picture") << int(FillMode::FillNormal) << false << kFullHd;
        QTest::newRow("stretch") << int(FillMode::FillStretch) << true << kFullHd;
        QTest::newRow("zoom") << int(FillMode::FillZoom) << true << kFullHd;
        QTest::newRow("hand-edited mode counts as normal") << 9 << true << fitted;
    }

    void contentRect()
    {
        QFETCH(int, mode);
        QFETCH(bool, picture);
        QFETCH(PixelRect, content);
        QCOMPARE(ContentRectFor(kFullHd, mode, picture, QSize(10583, 7938)), content);
    }

    void layoutPassFillsTheLayout()
    {
        VorlentDataset project;
        project.ResetDefaults({});
        // The margins are set after ResetDefaults so that the defaults cannot replace them.
        project.Marge = 10;
        project.Titel_Marge = -5;
        ScreenLayout layout;
        layout.client = kFullHd;
        RunLayoutPass(layout, project, true, QSize(10583, 7938));
        QCOMPARE(layout.content, FitRectForTest());
        // The percentage is taken of the content width, 1679 - 240 = 1439. The client width would
        // give 192.
        QCOMPARE(layout.rowMarginPx, 143);   // 1439 * 10 / 100
        QCOMPARE(layout.titleMarginPx, -71); // -71.95
    }

    void driveLetters_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("ignore");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("expected");
        const QString zomer = QStringLiteral("C:\\Shows\\Zomer.exe");
        QTest::newRow("kept when not ignored") << zomer << false << "" << zomer;
        QTest::newRow("dropped without a source") << zomer << true << ""
                                                  << "\\Shows\\Zomer.exe";
        // The source lends its drive, not its folder: E: replaces C: and \Avond is not used.
        QTest::newRow("from the project's drive") << zomer << true << "E:\\Avond\\avond.vrl"
                                                  << "E:\\Shows\\Zomer.exe";
        QTest::newRow("a project path here has no drive")
            << zomer << true << "/media/stick/avond.vrl"
            << "\\Shows\\Zomer.exe";
        QTest::newRow("no drive in the path") << "shows/x.jpg" << true << "E:\\a.vrl"
                                              << "shows/x.jpg";
        // Too short for a letter and a colon, so it comes back unchanged.
        QTest::newRow("one character") << "C" << true << ""
                                       << "C";
    }

    void driveLetters()
    {
        QFETCH(QString, path);
        QFETCH(bool, ignore);
        QFETCH(QString, source);
        QFETCH(QString, expected);
        QCOMPARE(ApplyDriveLetterRule(path, ignore, source), expected);
    }

private:
    // 1920 * (10583 / 7938) / (1920 / 1080) = 1439.87: the centred 4:3 rectangle.
    static PixelRect FitRectForTest() { return {240, 0, 1679, 1080}; }
};

// Runs with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestPresentationGeometry)
#include "tst_presentationgeometry.moc"

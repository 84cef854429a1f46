/*
 * Paints the same project under the preview's rules and under the presentation's rules, and checks
 * where the two may differ: font size with FontHiRes, the colour of command rows, and when a
 * failed background picture is tried again. For other projects, odd ones included, both frames
 * must be equal pixel for pixel. Each test builds its renderers through one helper that sets the
 * rules before the first paint, then calls renderInto directly on a 960 by 540 frame. A separate
 * table checks the arithmetic for the preview window's position and size.
 */
#include "presentation/presentationrenderer.h"
#include "presentation/previewgeometry.h"
#include "project/colorref.h"
#include "project/vorlentdataset.h"
#include "support/fixedclock.h"

#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Half of full HD in both directions. Both kinds of renderer paint at this size, so a difference
// comes from their rules and not from scaling.
constexpr QSize kPreviewSize(960, 540);

int countPixels(const QImage &frame, const PixelRect &area, const QColor &color)
{
    int count = 0;
    // Clipped to the frame, so an area that reaches outside is counted for its visible part only,
    // and one wholly outside gives 0.
    const QRect bounds = area.toQRect() & frame.rect();
    for (int y = bounds.top(); y <= bounds.bottom(); ++y)
        for (int x = bounds.left(); x <= bounds.right(); ++x)
            count += frame.pixelColor(x, y) == color ? 1 : 0;
    return count;
}

} // namespace

/** Where the preview's frame differs from the presentation window's, and where it must not. */
class TestPreviewRendering : public QObject
{
    Q_OBJECT

private:
    // Shared by all tests here; a picture written by one stays until the object is destroyed.
    QTemporaryDir m_folder;
    FixedClock m_clock;

    VorlentDataset defaultProject() const
    {
        VorlentDataset project;
        project.ResetDefaults({});
        project.ProjectPath = m_folder.filePath(QStringLiteral("avond.vrl"));
        return project;
    }

    // Returns the renderer by value, so each caller owns its fonts and background and two
    // renderers in one test share no painted state.
    PresentationRenderer renderer(const ScreenRules &rules)
    {
        PresentationRenderer made(m_clock, QStringLiteral("Vorlent"));
        made.setRules(rules);
        return made;
    }

    QString writePicture(const QString &name, QColor color)
    {
        QImage image(QSize(64, 48), QImage::Format_RGB32);
        image.fill(color);
        const QString path = m_folder.filePath(name);
        if (!image.save(path, "PNG"))
            qFatal("cannot write test picture");
        return path;
    }

private slots:
    void windowRect_data()
    {
        QTest::addColumn<QRect>("primary");
        QTest::addColumn<int>("divisor");
        QTest::addColumn<QRect>("expected");

        const QRect fullHd(0, 0, 1920, 1080);
        QTest::newRow("half") << fullHd << 2 << QRect(0, 0, 960, 540);
        QTest::newRow("a third") << fullHd << 3 << QRect(0, 0, 640, 360);
        // Each side is divided and cut off on its own: 1366 / 3 = 455.33 becomes 455, and 768 / 3
        // is exactly 256.
        QTest::newRow("rounded down") << QRect(0, 0, 1366, 768) << 3 << QRect(0, 0, 455, 256);
        // Only the size is divided. The corner stays at 1366, or the preview would open on the
        // other monitor.
        QTest::newRow("a primary right of another monitor")
            << QRect(1366, 0, 1920, 1080) << 2 << QRect(1366, 0, 960, 540);
        QTest::newRow("divisor 0 counts as 2") << fullHd << 0 << QRect(0, 0, 960, 540);
        QTest::newRow("a negative divisor counts as 2") << fullHd << -4 << QRect(0, 0, 960, 540);
        // 1920 / 1000000 is 0 in whole numbers; each side is raised to 1 so that the window never
        // gets an empty size.
        QTest::newRow("a huge divisor leaves one pixel") << fullHd << 1000000 << QRect(0, 0, 1, 1);
    }

    void windowRect()
    {
        QFETCH(QRect, primary);
        QFETCH(int, divisor);
        QFETCH(QRect, expected);
        QCOMPARE(PreviewWindowRect(primary, divisor), expected);
    }

    void fontHiResLeavesThePreviewFontsAlone()
    {
        VorlentDataset project = defaultProject();
        PresentationRenderer presentation = renderer(ScreenRules::presentation());
        PresentationRenderer preview = renderer(ScreenRules::preview());
        QImage frame;
        // Fonts are read after a paint, because their size depends on the project and the frame
        // height given to renderInto.
        presentation.renderInto(frame, project, kPreviewSize);
        preview.renderInto(frame, project, kPreviewSize);
        const int presentationRow = presentation.fonts().rowFont().pixelSize();
        const int previewRow = preview.fonts().rowFont().pixelSize();
        // The starting point: without FontHiRes both rule sets give the same row font, so the
        // difference below comes from that setting alone.
        QCOMPARE(previewRow, presentationRow);

        project.FontHiRes = 1;
        presentation.renderInto(frame, project, kPreviewSize);
        preview.renderInto(frame, project, kPreviewSize);
        // FontHiRes halves the row font on the presentation screen, while the preview keeps the
        // size it had.
        QCOMPARE(presentation.fonts().rowFont().pixelSize(), presentationRow / 2);
        QCOMPARE(preview.fonts().rowFont().pixelSize(), previewRow);
        // Evaluated from left to right in whole numbers: 540 / 24 = 22, times 96 is 2112, divided
        // by 72 is 29.
        QCOMPARE(preview.fonts().titleFont().pixelSize(), 540 / 24 * 96 / 72);
    }

    void commandRowsInThePlayingColour_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("previewDimmed");
        QTest::addColumn<bool>("presentationDimmed");
        // The one case where the windows differ: a command row has the normal colour in the
        // preview and the dimmed one on the presentation screen.
        QTest::newRow("a command") << "@gong" << false << true;
        QTest::newRow("no file") << "" << true << true;
        QTest::newRow("a real file") << "zomer.pdf" << false << false;
    }

    void commandRowsInThePlayingColour()
    {
        QFETCH(QString, file);
        QFETCH(bool, previewDimmed);
        QFETCH(bool, presentationDimmed);
        VorlentDataset project = defaultProject();
        // Pure red and pure blue, so that a soft text edge in one colour cannot produce the other,
        // and the count of 0 below can be exact.
        project.RGB2 = ColorRef::fromRgb(255, 0, 0);
        project.RGB3 = ColorRef::fromRgb(0, 0, 255);
        project.series[1].title = QStringLiteral("Zomer in Noorwegen");
        project.series[1].file = file;
        const int unit = kPreviewSize.height() / project.AantalRijen;
        // The title band takes 1.2 units and the row at index 1 starts one unit below it. With 12
        // rows the unit is 540 / 12 = 45, and the row runs from 54 + 45 = 99 to 144.
        const int top = int(unit * 1.2) + unit;
        const PixelRect row{0, top, kPreviewSize.width(), top + unit};

        for (const bool preview : {true, false}) {
            PresentationRenderer painter =
                renderer(preview ? ScreenRules::preview() : ScreenRules::presentation());
            QImage frame;
            painter.renderInto(frame, project, kPreviewSize);
            const bool dimmed = preview ? previewDimmed : presentationDimmed;
            const QColor expected = ColorRef::toQColor(dimmed ? project.RGB3 : project.RGB2);
            const QColor other = ColorRef::toQColor(dimmed ? project.RGB2 : project.RGB3);
            QVERIFY2(countPixels(frame, row, expected) > 50, preview ? "preview" : "presentation");
            QCOMPARE(countPixels(frame, row, other), 0);
        }
    }

    // The presentation window tries a failed picture at every paint; the preview only once the
    // path changes, or when the editor drops its background.
    void aFailedBackgroundWaitsForItsPathToChange()
    {
        VorlentDataset project = defaultProject();
        // The file does not exist yet, so the first paint fails in both renderers.
        project.Achtergrond = m_folder.filePath(QStringLiteral("later.png"));
        PresentationRenderer presentation = renderer(ScreenRules::presentation());
        PresentationRenderer preview = renderer(ScreenRules::preview());
        QImage frame;
        presentation.renderInto(frame, project, kPreviewSize);
        preview.renderInto(frame, project, kPreviewSize);
        QVERIFY(!presentation.background().IsLoaded());
        QVERIFY(!preview.background().IsLoaded());
        // The preview remembers the path although loading failed. An unchanged path is therefore
        // not tried again.
        QCOMPARE(preview.background().LoadedBackground(), project.Achtergrond);

        writePicture(QStringLiteral("later.png"), Qt::green);
        presentation.renderInto(frame, project, kPreviewSize);
        QVERIFY(presentation.background().IsLoaded());
        // Both renderers paint into the same frame, so the preview must paint last for the pixel
        // check below to see its result.
        preview.renderInto(frame, project, kPreviewSize);
        QVERIFY(!preview.background().IsLoaded());
        QCOMPARE(frame.pixelColor(kPreviewSize.width() / 2, kPreviewSize.height() / 2),
                 ColorRef::toQColor(project.RGB1));

        // Drops the remembered path, after which the same path counts as new and is loaded.
        preview.forgetBackground();
        preview.renderInto(frame, project, kPreviewSize);
        QVERIFY(preview.background().IsLoaded());

        // A detour through another path. It replaces the remembered one, so returning to later.png
        // is a change and loads the picture without forgetBackground.
        project.Achtergrond = m_folder.filePath(QStringLiteral("missing.png"));
        preview.renderInto(frame, project, kPreviewSize);
        QVERIFY(!preview.background().IsLoaded());
        project.Achtergrond = m_folder.filePath(QStringLiteral("later.png"));
        preview.renderInto(frame, project, kPreviewSize);
        QVERIFY(preview.background().IsLoaded());
    }

    // Odd projects paint in the preview exactly as on the presentation screen at that size:
    // the same rows, the same title cut with an ellipsis, and no crash.
    void oddProjectsPaintAsOnThePresentationScreen_data()
    {
        QTest::addColumn<int>("rowsSetting");
        QTest::addColumn<int>("titleLength");
        QTest::addColumn<int>("seriesCount");
        QTest::newRow("no series") << 3 << 0 << 0;
        // 22 is the title and status bar plus all twenty series rows; 20 is also the largest
        // seriesCount in this table, and it indexes series directly.
        QTest::newRow("22 rows") << 22 << 20 << 20;
        QTest::newRow("a 2,000-character title") << 12 << 2000 << 10;
        QTest::newRow("hand-edited 0 rows") << 0 << 10 << 3;
        QTest::newRow("hand-edited 99 rows") << 99 << 10 << 20;
    }

    void oddProjectsPaintAsOnThePresentationScreen()
    {
        QFETCH(int, rowsSetting);
        QFETCH(int, titleLength);
        QFETCH(int, seriesCount);
        VorlentDataset project = defaultProject();
        project.AantalRijen = rowsSetting;
        project.Titel = QString(titleLength, u'W');
        for (int i = 0; i < seriesCount; ++i) {
            project.series[size_t(i)].title = QString(titleLength, u'M');
            // Names of real files on purpose: a command would be coloured differently in the two
            // windows, and the frames could not be equal.
            project.series[size_t(i)].file = QStringLiteral("show%1.pdf").arg(i);
        }
        PresentationRenderer presentation = renderer(ScreenRules::presentation());
        PresentationRenderer preview = renderer(ScreenRules::preview());
        QImage presentationFrame;
        QImage previewFrame;
        const ScreenLayout presentationLayout =
            presentation.renderInto(presentationFrame, project, kPreviewSize);
        const ScreenLayout previewLayout = preview.renderInto(previewFrame, project, kPreviewSize);
        QCOMPARE(previewFrame, presentationFrame);
        // Equal pixels do not show the click areas, so these are compared separately.
        QCOMPARE(previewLayout.rowAreas, presentationLayout.rowAreas);
        // A long title is cut inside the screen: its band keeps its own colour at both ends.
        const QColor band = ColorRef::toQColor(project.Titel_RGB1);
        // The samples lie in the first and last columns, near the top of the band. A title of
        // 2,000 letters that ran to the edges could cover them.
        QCOMPARE(previewFrame.pixelColor(0, 5), band);
        QCOMPARE(previewFrame.pixelColor(kPreviewSize.width() - 1, 5), band);
    }
};

QTEST_MAIN(TestPreviewRendering)
#include "tst_previewrendering.moc"

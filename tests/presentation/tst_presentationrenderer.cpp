#include "presentation/presentationgeometry.h"
#include "presentation/presentationrenderer.h"
#include "project/colorref.h"
#include "project/fillmode.h"
#include "project/vorlentdataset.h"
#include "support/bytesread.h"
#include "support/fixedclock.h"

#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Pixel positions in the tests are worked out for this size: rows are 90 pixels high and start
// below a title band of 1.2 rows, 108 pixels.
constexpr QSize kFullHd(1920, 1080);

// A change to the project or to the screen's resolution.
using Change = std::function<void(VorlentDataset &, int &dpi)>;

// Project colours are stored as integers; converting them here lets them be compared directly with
// QImage::pixelColor.
QColor colorOf(int colorRef)
{
    return ColorRef::toQColor(colorRef);
}

// Counts exact matches only, so the blended pixels at soft text edges are left out. Tests on text
// therefore ask for a minimum count and not for an exact one.
int countPixels(const QImage &frame, const PixelRect &area, const QColor &color)
{
    int count = 0;
    // Clipping to the frame keeps pixelColor inside the image. If nothing overlaps, the rectangle
    // is empty, its bottom lies above its top, and the count is 0.
    const QRect bounds = area.toQRect() & frame.rect();
    // QRect's bottom() and right() are the last pixels inside the rectangle, hence <= in both
    // loops.
    for (int y = bounds.top(); y <= bounds.bottom(); ++y)
        for (int x = bounds.left(); x <= bounds.right(); ++x)
            count += frame.pixelColor(x, y) == color ? 1 : 0;
    return count;
}

// Pixels that differ from the colour: drawn text of any shade.
int countOther(const QImage &frame, const PixelRect &area, const QColor &color)
{
    // Must clip in the same way as countPixels, because the result is the clipped surface minus
    // that function's count.
    const QRect bounds = area.toQRect() & frame.rect();
    return bounds.width() * bounds.height() - countPixels(frame, area, color);
}

} // namespace

class TestPresentationRenderer : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_folder;
    // Shared by the renderers: some tests compare frames from different renderers pixel for pixel,
    // so a date or time on the screen must not vary between them.
    FixedClock m_clock;
    // Overwritten by each call of render. It describes the latest paint, not the renderer or
    // project a test happens to look at.
    ScreenLayout m_layout;

    // The project path lies in the temporary folder so that a bare picture name, such as wit.png,
    // is found beside the project. The project itself is only built in memory.
    VorlentDataset defaultProject() const
    {
        VorlentDataset project;
        project.ResetDefaults({});
        project.ProjectPath = m_folder.filePath(QStringLiteral("avond.vrl"));
        return project;
    }

    // Overwrites a file of the same name. PNG is lossless, so the fill colour can be expected back
    // exactly in the frame.
    QString writePicture(const QString &name, QSize size, QColor color)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(color);
        const QString path = m_folder.filePath(name);
        if (!image.save(path, "PNG"))
            qFatal("cannot write test picture");
        return path;
    }

    // Keeps what the paint laid out in m_layout, as a window does.
    QImage render(PresentationRenderer &renderer, VorlentDataset &project, QSize size = kFullHd)
    {
        // A new image per call, so earlier frames stay unchanged and can be compared with later
        // ones.
        QImage frame;
        m_layout = renderer.renderInto(frame, project, size);
        return frame;
    }

    // The renderer is gone when this returns, and with it its fonts and background. Tests that
    // inspect those, or that paint twice with the same state, create their own renderer and use
    // the other overload.
    QImage render(VorlentDataset &project, QSize size = kFullHd)
    {
        PresentationRenderer renderer(m_clock, QStringLiteral("Vorlent"));
        renderer.place(project, size);
        return render(renderer, project, size);
    }

private slots:
    // A title that fits in the preview fits on the projector, and one that is cut is cut at the
    // same letter: the evening of the sizes below, its title growing a word at a time.
    void aTitleIsCutAtTheSameLetterAtEverySize_data()
    {
        QTest::addColumn<QString>("face");
        QTest::addColumn<int>("bold");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<int>("margin");
        QTest::newRow("DejaVu Serif bold, centred") << "DejaVu Serif" << 1 << 1 << 0;
        QTest::newRow("Verdana, left with a margin") << "Verdana" << 0 << 0 << 3;
        QTest::newRow("DejaVu Sans bold, right with a margin") << "DejaVu Sans" << 1 << 2 << 7;
    }
    void aTitleIsCutAtTheSameLetterAtEverySize()
    {
        QFETCH(QString, face);
        QFETCH(int, bold);
        QFETCH(int, alignment);
        QFETCH(int, margin);
        VorlentDataset project = defaultProject();
        project.Font = face;
        project.TitelVet = bold;
        project.Titel_Uitlijning = alignment;
        project.Titel_Marge = margin;
        project.AchtergrondAfbeeldingUitvullen = int(FillMode::FillNormal);
        const QList<QSize> sizes{{960, 540}, {1280, 720}, {1920, 1080}, {3840, 2160}};
        std::vector<std::unique_ptr<PresentationRenderer>> renderers;
        QList<int> rooms;
        for (const QSize &size : sizes) {
            renderers.push_back(std::make_unique<PresentationRenderer>(m_clock, "Vorlent"));
            renderers.back()->place(project, size);
            render(*renderers.back(), project, size);
            const PresentationGeometry geometry(m_layout.content, project.AantalRijen, false);
            rooms.append(
                geometry.titleTextRect(AlignmentFromSetting(alignment), m_layout.titleMarginPx)
                    .width());
        }
        const QStringList words =
            QStringLiteral(
                "Clubavond van de fotoclub De Lens op maandag 4 januari 2027 met reizen naar "
                "Noorwegen, IJsland en de Lofoten, en na de pauze de wedstrijd van het jaar")
                .split(u' ');
        int cut = 0;
        for (qsizetype count = 1; count <= words.size(); ++count) {
            const QString title = words.mid(0, count).join(u' ');
            const QString atFirst =
                FittedLine(renderers.front()->fonts().titleLine(), title, rooms.first());
            cut += atFirst != title ? 1 : 0;
            for (qsizetype i = 1; i < sizes.size(); ++i) {
                const QString fitted =
                    FittedLine(renderers[size_t(i)]->fonts().titleLine(), title, rooms[i]);
                QVERIFY2(fitted == atFirst,
                         qPrintable(QStringLiteral("%1x%2: \"%3\", at 960x540 \"%4\"")
                                        .arg(sizes[i].width())
                                        .arg(sizes[i].height())
                                        .arg(fitted, atFirst)));
            }
        }
        // The longest titles do not fit: the cut itself was compared too.
        QVERIFY(cut > 0 && cut < words.size());
    }

    void defaultScreenOfTenEmptyRows()
    {
        VorlentDataset project = defaultProject();
        project.Titel = QStringLiteral("Reisavond");
        const QImage frame = render(project);

        QCOMPARE(frame.size(), kFullHd);
        QCOMPARE(m_layout.client, (PixelRect{0, 0, 1920, 1080}));
        QCOMPARE(m_layout.content, m_layout.client);
        // Three samples near the left edge: the title band, an empty row (500 lies in the fifth
        // row, 468 to 557) and the status bar, which shares the title band's colour.
        QCOMPARE(frame.pixelColor(3, 3), colorOf(project.Titel_RGB1));
        QCOMPARE(frame.pixelColor(3, 500), colorOf(project.RGB1));
        QCOMPARE(frame.pixelColor(3, 1037), colorOf(project.Titel_RGB1));
        QVERIFY(countPixels(frame, {0, 0, 1920, 108}, colorOf(project.Titel_RGB2)) > 100);
        // Product name left, date in the middle, close text right, all in the title colour.
        QVERIFY(!m_layout.infoArea.isEmpty());
        QVERIFY(!m_layout.closeArea.isEmpty());
        QVERIFY(countOther(frame, m_layout.infoArea, colorOf(project.Titel_RGB1)) > 20);
        QVERIFY(countOther(frame, m_layout.gongArea, colorOf(project.Titel_RGB1)) > 20);
        QVERIFY(countOther(frame, m_layout.closeArea, colorOf(project.Titel_RGB1)) > 20);
        // The right edge of a PixelRect is exclusive, so 1920 means that the close area reaches
        // the last pixel column, 1919.
        QCOMPARE(m_layout.closeArea.right, 1920);
        // Fonts at 96 dots per inch.
        PresentationRenderer renderer(m_clock, QStringLiteral("Vorlent"));
        render(renderer, project);
        // A point is 1/72 inch, so at 96 dots per inch 45 points become 45 * 96 / 72 = 60 pixels,
        // and 30 points become 40.
        QCOMPARE(renderer.fonts().titleFont().pixelSize(), 60);
        QCOMPARE(renderer.fonts().rowFont().pixelSize(), 40);
        QCOMPARE(renderer.fonts().statusFont().pixelSize(), 13);
        QCOMPARE(renderer.fonts().FontFaceInUse(), QStringLiteral("Verdana"));
        // The date in the middle of a default status bar does not count as a token in use.
        QVERIFY(!renderer.TokensUsed());
    }

    void rowColoursFollowTheirFiles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("accent");
        // The text is stored as a QString by Qt Test's overload for const char*, which matches the
        // column type.
        QTest::newRow("a real file") << "zomer.pdf" << false;
        QTest::newRow("a command") << "@gong" << true;
        QTest::newRow("no file") << "" << true;
    }

    void rowColoursFollowTheirFiles()
    {
        QFETCH(QString, file);
        QFETCH(bool, accent);
        VorlentDataset project = defaultProject();
        project.series[2].title = QStringLiteral("Zomer in Noorwegen");
        project.series[2].file = file;
        const QImage frame = render(project);
        // Index 2 is the third row: 108 + 180 = 288 to 378, over the full width.
        const PixelRect row{0, 108 + 2 * 90, 1920, 108 + 3 * 90};
        QVERIFY(countPixels(frame, row, colorOf(accent ? project.RGB3 : project.RGB2)) > 100);
        // The darker accent can show in the soft edges of light text, never the other way.
        if (accent)
            QCOMPARE(countPixels(frame, row, colorOf(project.RGB2)), 0);
        // The click area surrounds the centred title.
        const PixelRect area = m_layout.rowAreas[2];
        QVERIFY(area.left > 100 && area.right < 1820);
        QVERIFY(area.top >= row.top && area.bottom <= row.bottom);
        // The centre comes out one pixel right of the screen's middle, 960.
        QCOMPARE((area.left + area.right) / 2, 961);
    }

    void selectionMarkUnderTheSelectedRow_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("real");
        QTest::newRow("file") << "zomer.pdf" << true;
        // For the mark a command counts as a file and gets RGB2, although its title is drawn in
        // RGB3. Only a row without a file gets a mark in RGB3.
        QTest::newRow("command") << "@gong" << true;
        QTest::newRow("empty") << "" << false;
    }

    void selectionMarkUnderTheSelectedRow()
    {
        QFETCH(QString, file);
        QFETCH(bool, real);
        VorlentDataset project = defaultProject();
        project.series[1].title = QStringLiteral("Zomer");
        project.series[1].file = file;
        project.SelectionVisible = 1;
        // LastStarted is an index into series, counted from 0, so this selects the row filled just
        // above.
        project.LastStarted = 1;
        const QImage frame = render(project);
        // A copy, because the second paint below replaces m_layout and the same spot is sampled
        // again.
        const PixelRect area = m_layout.rowAreas[1];
        const QColor mark = colorOf(real ? project.RGB2 : project.RGB3);
        // The two samples cover both ends and both lines of the mark, bottom - 1 and bottom. The
        // third, one pixel left of the area, shows that the mark starts no earlier than the
        // title's click area.
        QCOMPARE(frame.pixelColor(area.left + 1, area.bottom - 1), mark);
        QCOMPARE(frame.pixelColor(area.right - 1, area.bottom), mark);
        QCOMPARE(frame.pixelColor(area.left - 1, area.bottom), colorOf(project.RGB1));

        // LastStarted stays at 1, so the mark has to disappear through SelectionVisible alone.
        project.SelectionVisible = 0;
        const QImage hidden = render(project);
        QCOMPARE(hidden.pixelColor(area.left + 1, area.bottom - 1), colorOf(project.RGB1));
    }

    void pictureBarsAndLayer()
    {
        VorlentDataset project = defaultProject();
        writePicture(QStringLiteral("wit.png"), QSize(400, 300), Qt::white);
        project.Achtergrond = QStringLiteral("wit.png"); // beside the project
        project.RGB1 = ColorRef::fromRgb(0, 0, 80);
        project.AchtergrondAfbeeldingDonker = 1;
        project.AchtergrondHelderheid = 50;
        const QImage frame = render(project);

        // A 400 by 300 picture scaled to the height of 1080 is 1440 wide, which leaves (1920 -
        // 1440) / 2 = 240 pixels at the left. The content ends at 1679 and not 1680, so column
        // 1679 already belongs to the right bar.
        QCOMPARE(m_layout.content.left, 240);
        QCOMPARE(m_layout.content.right, 1679);
        // A layer at 50 percent halves white: 255 / 2 = 127.5, cut off to 127.
        QCOMPARE(frame.pixelColor(245, 540), QColor(127, 127, 127));
        QCOMPARE(frame.pixelColor(1673, 540), QColor(127, 127, 127));
        QCOMPARE(frame.pixelColor(239, 540), colorOf(project.RGB1));
        QCOMPARE(frame.pixelColor(1679, 540), colorOf(project.RGB1));
        // The title band reaches one pixel past the picture; the bar covers it.
        QCOMPARE(frame.pixelColor(1678, 5), colorOf(project.Titel_RGB1));
        QCOMPARE(frame.pixelColor(1679, 5), colorOf(project.RGB1));
    }

    void zoomAndStretchCoverTheScreen_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("zoom") << int(FillMode::FillZoom);
        QTest::newRow("stretch") << int(FillMode::FillStretch);
    }

    void zoomAndStretchCoverTheScreen()
    {
        QFETCH(int, mode);
        VorlentDataset project = defaultProject();
        project.Achtergrond = writePicture(QStringLiteral("rood.png"), QSize(400, 300), Qt::red);
        project.AchtergrondAfbeeldingUitvullen = mode;
        const QImage frame = render(project);
        QCOMPARE(m_layout.content, m_layout.client);
        // Columns 2 and 1917 would fall in the 240-pixel bars if the 4:3 picture kept its whole
        // shape, so red here shows that the picture covers the sides.
        QCOMPARE(frame.pixelColor(2, 540), QColor(Qt::red));
        QCOMPARE(frame.pixelColor(1917, 540), QColor(Qt::red));
    }

    void layerWithoutPictureIsNotDrawn()
    {
        VorlentDataset project = defaultProject();
        project.RGB1 = ColorRef::fromRgb(200, 100, 0);
        project.AchtergrondAfbeeldingDonker = 1;
        // A layer colour that differs from RGB1: if the layer were drawn without a picture, the
        // sample would come out darker.
        project.AchtergrondMaskeren_RGB = 0;
        const QImage frame = render(project);
        // The middle of the screen lies in a row without a title, so no text can cover the sample.
        QCOMPARE(frame.pixelColor(960, 540), colorOf(project.RGB1));
    }

    void closeAreaAndOutlines()
    {
        VorlentDataset project = defaultProject();
        // Hides the close text but keeps its area, so the corner still has a layout rectangle to
        // click.
        project.SluitknopVerbergen = 1;
        project.ToonKlikgebieden = 1;
        project.StatusBalk = 0;
        const QImage frame = render(project);
        const PixelRect close = m_layout.closeArea;
        QVERIFY(!close.isEmpty());
        // Hidden text: inside the outline only the background shows.
        QCOMPARE(countPixels(frame,
                             {close.left + 1, close.top + 1, close.right - 1, close.bottom - 1},
                             colorOf(project.RGB1)),
                 (close.width() - 2) * (close.height() - 2));
        // The outline is one pixel wide, which is why the count above leaves out one pixel on each
        // side.
        QCOMPARE(frame.pixelColor(close.left, close.top + 2), QColor(Qt::white));
        QCOMPARE(frame.pixelColor(m_layout.infoArea.left, m_layout.infoArea.top),
                 QColor(Qt::white));

        // Unlike hiding, emptying a text removes its area altogether.
        project.StatusRechts.clear();
        project.StatusLinks.clear();
        render(project);
        QCOMPARE(m_layout.closeArea, PixelRect{});
        QCOMPARE(m_layout.infoArea, PixelRect{});
        QVERIFY(!m_layout.gongArea.isEmpty()); // the middle text always has its area
    }

    void tokensOnScreenAreReported_data()
    {
        QTest::addColumn<QString>("statusLeft");
        QTest::addColumn<QString>("rowTitle");
        QTest::addColumn<bool>("used");
        // The other text is left empty in the first two cases, so each shows that a token in that
        // one place is enough.
        QTest::newRow("clock in the status bar") << "[T2]"
                                                 << "" << true;
        QTest::newRow("date in a row title") << ""
                                             << "Vandaag [D0]" << true;
        QTest::newRow("no tokens") << "Vorlent"
                                   << "Zomer" << false;
    }

    void tokensOnScreenAreReported()
    {
        QFETCH(QString, statusLeft);
        QFETCH(QString, rowTitle);
        QFETCH(bool, used);
        VorlentDataset project = defaultProject();
        project.StatusLinks = statusLeft;
        project.series[0].title = rowTitle;
        PresentationRenderer renderer(m_clock, QStringLiteral("Vorlent"));
        render(renderer, project);
        QCOMPARE(renderer.TokensUsed(), used);
        // The same renderer paints again without tokens. The answer must fall back to false, so it
        // describes the latest paint and does not pile up over paints.
        project.StatusLinks = QStringLiteral("Vorlent");
        project.series[0].title.clear();
        render(renderer, project);
        QVERIFY(!renderer.TokensUsed());
    }

    void fontsAreMadeAgainWhenWhatTheyAreMadeFromChanges_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<bool>("madeAgain");
        QTest::newRow("nothing") << Change([](VorlentDataset &, int &) {}) << false;
        // Guards against the opposite mistake: a colour change must leave the fonts as they were.
        QTest::newRow("a setting the fonts ignore")
            << Change([](VorlentDataset &p, int &) { p.RGB2 = 0x00ff00; }) << false;
        QTest::newRow("face")
            << Change([](VorlentDataset &p, int &) { p.Font = QStringLiteral("DejaVu Serif"); })
            << true;
        QTest::newRow("bold") << Change([](VorlentDataset &p, int &) { p.TitelVet = 1; }) << true;
        QTest::newRow("italic")
            << Change([](VorlentDataset &p, int &) { p.TitelCursief = 1; }) << true;
        QTest::newRow("underlined")
            << Change([](VorlentDataset &p, int &) { p.TitelOnderlijnen = 1; }) << true;
        QTest::newRow("struck out")
            << Change([](VorlentDataset &p, int &) { p.TitelDoorhalen = 1; }) << true;
        QTest::newRow("XL") << Change([](VorlentDataset &p, int &) { p.FontXL = 1; }) << true;
        QTest::newRow("Hi-Res") << Change([](VorlentDataset &p, int &) { p.FontHiRes = 1; })
                                << true;
        QTest::newRow("resolution") << Change([](VorlentDataset &, int &dpi) { dpi = 192; })
                                    << true;
    }

    void fontsAreMadeAgainWhenWhatTheyAreMadeFromChanges()
    {
        QFETCH(Change, change);
        QFETCH(bool, madeAgain);
        VorlentDataset project = defaultProject();
        PresentationRenderer renderer(m_clock, QStringLiteral("Vorlent"));
        render(renderer, project);
        // Copies, since the renderer may replace its fonts during the next paint.
        const QFont title = renderer.fonts().titleFont();
        const QFont row = renderer.fonts().rowFont();
        // Starts from the renderer's own value, so cases that leave dpi alone hand the same
        // resolution back to setDpi.
        int dpi = renderer.dpi();
        change(project, dpi);
        renderer.setDpi(dpi);
        render(renderer, project);
        // QFont compares by its attributes, so this sees fonts that turned out different, not new
        // objects with equal attributes. One changed font is enough, as a setting may concern the
        // title or the rows alone.
        const bool differs =
            renderer.fonts().titleFont() != title || renderer.fonts().rowFont() != row;
        QCOMPARE(differs, madeAgain);
    }

    void fontSizesFollowXlAndTheContentHeight()
    {
        VorlentDataset project = defaultProject();
        PresentationRenderer renderer(m_clock, QStringLiteral("Vorlent"));
        render(renderer, project);
        QCOMPARE(renderer.fonts().titleFont().pixelSize(), 60);
        project.FontXL = 1;
        render(renderer, project);
        QCOMPARE(renderer.fonts().titleFont().pixelSize(), 80);
        project.FontXL = 0;
        render(renderer, project, QSize(960, 540));
        // Whole-number division makes this 29 and not 30: 540 / 24 = 22 points, and 22 * 96 / 72 =
        // 29. Here the same renderer must follow a smaller frame without a new call of place.
        QCOMPARE(renderer.fonts().titleFont().pixelSize(), 29);
    }

    // The preview and the projector each keep their own fonts: a bold title applied while the
    // preview is open reaches the projector too, whichever window paints first.
    void eachWindowFollowsTheTitleStyle()
    {
        VorlentDataset project = defaultProject();
        PresentationRenderer projector(m_clock, QStringLiteral("Vorlent"));
        PresentationRenderer preview(m_clock, QStringLiteral("Vorlent"));
        preview.setRules(ScreenRules::preview());
        // Both renderers paint once before the change, so each already holds fonts for the plain
        // title and has to notice the new style by itself.
        render(projector, project);
        render(preview, project, QSize(640, 360));

        project.TitelVet = 1;
        render(preview, project, QSize(640, 360));
        render(projector, project);
        QCOMPARE(preview.fonts().titleFont().weight(), QFont::ExtraBold);
        QCOMPARE(projector.fonts().titleFont().weight(), QFont::ExtraBold);
    }

    // Cancel in the editor over the screen puts back the project it was opened with.
    void aRestoredProjectGetsItsFontsBack()
    {
        VorlentDataset project = defaultProject();
        VorlentDataset openedWith;
        openedWith.CopyFrom(project);
        PresentationRenderer renderer(m_clock, QStringLiteral("Vorlent"));
        project.TitelVet = 1;
        project.FontXL = 1;
        // This paint is needed so that the renderer really holds the bold, larger fonts before the
        // old settings return.
        render(renderer, project);
        QCOMPARE(renderer.fonts().titleFont().weight(), QFont::ExtraBold);

        project.CopyFrom(openedWith);
        render(renderer, project);
        QCOMPARE(renderer.fonts().titleFont().weight(), QFont::Normal);
        QCOMPARE(renderer.fonts().titleFont().pixelSize(), 60);
    }

    void badPicturesShowTheBackgroundColourAndAreTriedAgain_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("exists");
        // The first two cases have the same empty bytes; exists decides whether a file is written
        // at all.
        QTest::newRow("missing") << QByteArray() << false;
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("not a picture") << QByteArray("geen afbeelding") << true;
        // The length is given because the data contains zero bytes, at which a plain C string
        // would end. The 16 bytes are 8 of PNG signature, 4 of length and 4 of chunk name.
        QTest::newRow("cut short") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << true;
    }

    void badPicturesShowTheBackgroundColourAndAreTriedAgain()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, exists);
        const QString path = m_folder.filePath(QStringLiteral("kapot.png"));
        // The previous table row ended by writing a good picture under this name, which would
        // otherwise still be there for the missing case.
        QFile::remove(path);
        if (exists) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        VorlentDataset project = defaultProject();
        project.RGB1 = ColorRef::fromRgb(10, 20, 30);
        project.Achtergrond = path;
        PresentationRenderer renderer(m_clock, QStringLiteral("Vorlent"));
        renderer.place(project, kFullHd);
        QImage frame = render(renderer, project);
        // With the rules a renderer starts with, a failed picture leaves no path behind. The
        // layout then falls back to the whole screen, without side bars.
        QVERIFY(renderer.background().LoadedBackground().isEmpty());
        QCOMPARE(frame.pixelColor(960, 540), colorOf(project.RGB1));
        QCOMPARE(m_layout.content, m_layout.client);

        // Once the file is right, the next paint shows it.
        QFile::remove(path);
        writePicture(QStringLiteral("kapot.png"), QSize(16, 9), Qt::green);
        // Same renderer and same path: only the file on disk has changed.
        frame = render(renderer, project);
        QCOMPARE(renderer.background().LoadedBackground(), path);
        QCOMPARE(frame.pixelColor(960, 540), QColor(Qt::green));
    }

    // A damaged file of a known kind is read in whole before it fails; at every paint that
    // stalled the presentation for as long as a large file takes to read.
    void aFailedBackgroundIsReadAgainOnlyOnceItsFileChanged()
    {
        const QString path = m_folder.filePath(QStringLiteral("half-copied.png"));
        QFile::remove(path);
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The signature alone makes the file recognisable as a PNG, so the reader does not
            // turn it down at once by its first bytes.
            file.write(QByteArray("\x89PNG\r\n\x1a\n", 8));
            QVERIFY(file.resize(64 * 1024 * 1024)); // sparse: the rest reads as zeros
        }
        VorlentDataset project = defaultProject();
        project.Achtergrond = path;
        PresentationRenderer renderer(m_clock, QStringLiteral("Vorlent"));
        renderer.place(project, kFullHd);
        render(renderer, project);
        QVERIFY(!renderer.background().IsLoaded());

        // Taken after the first failed paint, whose full read is allowed. One more read of the 64
        // MiB file would pass the limit of 1 MiB for both paints many times over, while small
        // unrelated reads still fit.
        const qint64 before = BytesReadByThisProcess();
        render(renderer, project);
        render(renderer, project);
        QCOMPARE_LT(BytesReadByThisProcess() - before, 1024 * 1024);
        QVERIFY(renderer.background().LoadedBackground().isEmpty());

        QFile::remove(path);
        writePicture(QStringLiteral("half-copied.png"), QSize(16, 9), Qt::green);
        const QImage frame = render(renderer, project);
        QCOMPARE(renderer.background().LoadedBackground(), path);
        QCOMPARE(frame.pixelColor(960, 540), QColor(Qt::green));
    }

    void handEditedValuesStillPaint_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("fillMode");
        QTest::addColumn<QString>("font");
        QTest::addColumn<int>("titleLength");
        // Rows 0 must still show at least one title, as the pixel count in the test applies to
        // this case too.
        QTest::newRow("no rows") << 0 << 0 << "Verdana" << 10;
        QTest::newRow("forty rows") << 40 << 0 << "Verdana" << 10;
        QTest::newRow("unknown fill mode") << 12 << 9 << "Verdana" << 10;
        QTest::newRow("font not installed") << 12 << 0 << "Geen Lettertype 123" << 10;
        QTest::newRow("titles of 2000 characters") << 12 << 0 << "Verdana" << 2000;
    }

    void handEditedValuesStillPaint()
    {
        QFETCH(int, rows);
        QFETCH(int, fillMode);
        QFETCH(QString, font);
        QFETCH(int, titleLength);
        VorlentDataset project = defaultProject();
        project.Achtergrond = writePicture(QStringLiteral("blauw.png"), QSize(400, 300), Qt::blue);
        project.AantalRijen = rows;
        project.AchtergrondAfbeeldingUitvullen = fillMode;
        project.Font = font;
        project.Uitlijning = 0;
        project.Titel = QString(titleLength, u'W');
        for (SeriesEntry &entry : project.series) {
            entry.title = QString(titleLength, u'M');
            // Makes each entry count as a real file, so the titles are drawn in RGB2, the colour
            // counted below.
            entry.file = QStringLiteral("x.pdf");
        }
        const QImage frame = render(project);
        QVERIFY(!frame.isNull());
        QVERIFY(!m_layout.content.isEmpty());
        QVERIFY(countPixels(frame, {0, 0, 1920, 1080}, colorOf(project.RGB2)) > 100);
        for (const PixelRect &area : m_layout.rowAreas)
            QVERIFY(area.right <= 1921 + 4); // the title is cut to its rectangle
        // The rows setting includes two rows' worth for title and status bar: 12 gives ten series
        // rows, and index 19, the twentieth, needs 22. With 40 the twentieth area is filled as
        // well.
        QCOMPARE(m_layout.rowAreas[19].isEmpty(), rows < 22);
    }

    void degenerateFrameSizes()
    {
        VorlentDataset project = defaultProject();
        // A size without pixels gives a null image; the tiny sizes below must give a frame of
        // exactly that size, although no row fits in it.
        QVERIFY(render(project, QSize(0, 0)).isNull());
        QCOMPARE(render(project, QSize(1, 1)).size(), QSize(1, 1));
        QCOMPARE(render(project, QSize(40, 3)).size(), QSize(40, 3));
    }

    void theComposedBackgroundIsKeptUntilItChanges()
    {
        VorlentDataset project = defaultProject();
        project.Achtergrond = writePicture(QStringLiteral("grijs.png"), QSize(320, 200), Qt::gray);
        project.AchtergrondAfbeeldingUitvullen = int(FillMode::FillZoom);
        project.AchtergrondAfbeeldingDonker = 1;
        PresentationRenderer renderer(m_clock, QStringLiteral("Vorlent"));
        renderer.place(project, kFullHd);
        const QImage first = render(renderer, project);
        render(renderer, project);
        project.LastStarted = 3; // text changes do not touch the background
        project.SelectionVisible = 1;
        render(renderer, project);
        // Three paints, one composition: the selection is drawn over the kept background and is
        // not part of it.
        QCOMPARE(renderer.background().composeCount(), 1);

        project.AchtergrondHelderheid = 70;
        render(renderer, project);
        QCOMPARE(renderer.background().composeCount(), 2);
        project.AchtergrondMaskeren_RGB = 255;
        render(renderer, project);
        project.AchtergrondAfbeeldingUitvullen = int(FillMode::FillStretch);
        render(renderer, project);
        render(renderer, project, QSize(1280, 720));
        // Brightness made it 2; then the layer colour, the fill mode and the frame size add one
        // each, which gives 5.
        QCOMPARE(renderer.background().composeCount(), 5);

        // Without the cache every paint composes, and the frames are the same.
        project.AchtergrondHelderheid = 50;
        // These settings go back to what they were when first was painted; a single one left
        // behind would make the frames differ.
        project.AchtergrondMaskeren_RGB = 0;
        project.AchtergrondAfbeeldingUitvullen = int(FillMode::FillZoom);
        project.LastStarted = -1;
        project.SelectionVisible = 0;
        PresentationRenderer uncached(m_clock, QStringLiteral("Vorlent"));
        uncached.setBackgroundCaching(false);
        uncached.place(project, kFullHd);
        // Painted twice so that the count of 2 shows a composition per paint; with caching it
        // would stay at 1.
        render(uncached, project);
        QCOMPARE(render(uncached, project), first);
        QCOMPARE(uncached.background().composeCount(), 2);
    }

    // With drive letters ignored, the file line shows the drive of the project given on the
    // command line: the screen looks exactly as if the file named that drive.
    void theFileLineTakesTheDriveOfTheDriveSource()
    {
        VorlentDataset project = defaultProject();
        project.NegeerSchijfletters = 1;
        project.ToonBestandsnamen = 1;
        project.series[0].title = QStringLiteral("Zomer");
        project.series[0].file = QStringLiteral("C:\\Shows\\Zomer.exe");
        PresentationRenderer renderer(m_clock, QStringLiteral("Vorlent"));
        // Only the drive is taken from this path; the folder and file name on the screen still
        // come from the series entry.
        renderer.setDriveSource(QStringLiteral("E:\\Avond\\avond.vrl"));
        renderer.place(project, kFullHd);
        const QImage fromDriveSource = render(renderer, project);

        VorlentDataset onDriveE = project;
        onDriveE.NegeerSchijfletters = 0;
        onDriveE.series[0].file = QStringLiteral("E:\\Shows\\Zomer.exe");
        // Painted by a renderer without a drive source and with drive letters respected, so the
        // expected E: comes from the entry itself.
        QCOMPARE(fromDriveSource, render(onDriveE));

        VorlentDataset asStored = onDriveE;
        asStored.series[0].file = QStringLiteral("C:\\Shows\\Zomer.exe");
        // Shows that the drive letter is visible in the frame. Without this check the equality
        // above would also hold if no file line were drawn.
        QVERIFY(fromDriveSource != render(asStored));
    }
};

// The Q_OBJECT class is declared in a .cpp, so the code moc generates for it has to be included
// below, after the class.
QTEST_MAIN(TestPresentationRenderer)
#include "tst_presentationrenderer.moc"

// The sample of the options: the background as the presentation composes it, pixel for pixel,
// from the unapplied choices; the six colour swatches; the empty frame without a picture.
#include "optionsrig.h"

#include "options/optionsform.h"
#include "options/optionssample.h"
#include "presentation/presentationbackground.h"
#include "project/colorref.h"

#include <QComboBox>
#include <QImage>
#include <QPushButton>
#include <QTest>

namespace {

// Neither colour occurs in the picture, so a pixel tells by its colour whether it comes from the
// background, the layer or the picture.
const int kBackground = ColorRef::fromRgb(0, 0, 160);
const int kLayer = ColorRef::fromRgb(255, 255, 0);

// A portrait picture: red above, green below.
QString writePortrait(const QString &path)
{
    // At 90 by 160 the picture is much narrower than a wide screen, so when it is shown whole,
    // bars of background remain on its left and right.
    QImage picture(90, 160, QImage::Format_RGB32);
    picture.fill(QColor(220, 0, 0));
    for (int y = 80; y < 160; ++y) {
        for (int x = 0; x < 90; ++x)
            picture.setPixel(x, y, qRgb(0, 200, 0));
    }
    // BMP keeps each pixel exactly, where JPEG would shift the colours and break the exact
    // comparisons.
    picture.save(path, "BMP");
    return path;
}

// What the presentation composes at the given size from the same settings.
QImage presentationBackground(const VorlentDataset &project, const QSize &size)
{
    PresentationBackground background;
    // The picture has to be loaded for this size before compose is called.
    background.reloadIfChanged(project, size);
    PixelRect content{0, 0, size.width(), size.height()};
    // copy() makes an image with pixels of its own, which does not depend on the local background
    // that ends with this function.
    return background.compose(project, size, content).copy();
}

QImage insideOfSample(CDlg_Opties &dialog)
{
    SamplePreview *sample = dialog.form().sample;
    // The widget is painted into an image and cut to the part inside the frame, so that pixel (0,
    // 0) is the first pixel of the background itself.
    return sample->grab()
        .toImage()
        .copy(sample->insideRect())
        .convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestOptionsSample : public QObject
{
    Q_OBJECT

private slots:
    void sampleIsThePresentationsBackground_data();
    void sampleIsThePresentationsBackground();
    void layerTintsThePictureNotTheBars();
    void noPictureLeavesAnEmptyFrame();
    void unappliedChoicesShow();
};

void TestOptionsSample::sampleIsThePresentationsBackground_data()
{
    QTest::addColumn<int>("fillMode");
    QTest::addColumn<int>("layered");
    QTest::addColumn<int>("strength");
    // Gives twelve rows: each of the three fill modes once without the layer, and with it at
    // strengths 0, 50 and 100.
    for (int mode : {0, 1, 2}) {
        QTest::addRow("mode %d without layer", mode) << mode << 0 << 50;
        for (int strength : {0, 50, 100})
            QTest::addRow("mode %d layer %d", mode, strength) << mode << 1 << strength;
    }
}

void TestOptionsSample::sampleIsThePresentationsBackground()
{
    QFETCH(int, fillMode);
    QFETCH(int, layered);
    QFETCH(int, strength);
    OptionsRig rig;
    rig.project.Achtergrond = writePortrait(rig.path(QStringLiteral("portrait.bmp")));
    rig.project.RGB1 = kBackground;
    rig.project.AchtergrondAfbeeldingUitvullen = fillMode;
    rig.project.AchtergrondAfbeeldingDonker = layered;
    rig.project.AchtergrondHelderheid = strength;
    rig.project.AchtergrondMaskeren_RGB = kLayer;
    CDlg_Opties &dialog = rig.open();

    const QImage sample = insideOfSample(dialog);
    // The expected image is composed at the size the sample turned out to have, so the test does
    // not depend on the dialog's layout.
    const QImage expected = presentationBackground(rig.project, sample.size());
    QCOMPARE(sample.size(), expected.size());
    // Every third pixel in both directions is compared, about one in nine, which keeps the number
    // of comparisons down.
    for (int y = 0; y < sample.height(); y += 3) {
        for (int x = 0; x < sample.width(); x += 3)
            QCOMPARE(sample.pixel(x, y), expected.pixel(x, y));
    }
    // The inside was cut out above, so the black frame is checked on the whole widget, in a corner
    // and halfway down the right edge.
    const QImage whole = dialog.form().sample->grab().toImage();
    QCOMPARE(whole.pixelColor(0, 0), QColor(Qt::black));
    QCOMPARE(whole.pixelColor(whole.width() - 1, whole.height() / 2), QColor(Qt::black));
}

void TestOptionsSample::layerTintsThePictureNotTheBars()
{
    OptionsRig rig;
    rig.project.Achtergrond = writePortrait(rig.path(QStringLiteral("portrait.bmp")));
    rig.project.RGB1 = kBackground;
    rig.project.AchtergrondAfbeeldingUitvullen = 0;
    rig.project.AchtergrondAfbeeldingDonker = 1;
    rig.project.AchtergrondMaskeren_RGB = kLayer;
    rig.project.AchtergrondHelderheid = 100;
    const QImage full = insideOfSample(rig.open());
    // A quarter of the way down lies in the red upper half: in a picture of 160 rows that is row
    // 40, and green starts at row 80.
    const int middle = full.height() / 4;
    // Column 1 lies in the left bar. It must keep the plain background even at full strength,
    // while the centre column shows nothing but the layer's colour.
    QCOMPARE(full.pixelColor(1, middle), ColorRef::toQColor(kBackground));
    QCOMPARE(full.pixelColor(full.width() / 2, middle), ColorRef::toQColor(kLayer));

    // The other end of the range: at strength 0 the layer leaves the red of the picture unchanged.
    rig.project.AchtergrondHelderheid = 0;
    const QImage none = insideOfSample(rig.open());
    QCOMPARE(none.pixelColor(full.width() / 2, middle), QColor(220, 0, 0));
}

void TestOptionsSample::noPictureLeavesAnEmptyFrame()
{
    OptionsRig rig;
    rig.project.RGB1 = ColorRef::fromRgb(255, 0, 0);
    // No file is written under this name, so the project names a picture that cannot be loaded.
    rig.project.Achtergrond = rig.path(QStringLiteral("gone.jpg"));
    CDlg_Opties &dialog = rig.open();
    const QImage whole = dialog.form().sample->grab().toImage();
    QCOMPARE(whole.pixelColor(0, 0), QColor(Qt::black));
    // The background is red here, so a red centre would mean that the sample was composed without
    // a picture.
    QVERIFY(whole.pixelColor(whole.width() / 2, whole.height() / 2) != QColor(255, 0, 0));
    QVERIFY(!dialog.form().fillMode->isEnabled());
}

void TestOptionsSample::unappliedChoicesShow()
{
    OptionsRig rig;
    rig.project.Achtergrond = writePortrait(rig.path(QStringLiteral("portrait.bmp")));
    rig.project.AchtergrondAfbeeldingUitvullen = 0;
    rig.project.RGB1 = kBackground;
    CDlg_Opties &dialog = rig.open();
    // Set before the click, because the click asks for the colour at once.
    rig.prompts.colours = {QColor(0, 255, 255)};
    QTest::mouseClick(dialog.form().backgroundColour, Qt::LeftButton);
    const QImage sample = insideOfSample(dialog);
    // Fill mode 0 leaves a bar at the left edge, where the newly chosen colour must show.
    QCOMPARE(sample.pixelColor(1, sample.height() / 2), QColor(0, 255, 255));
    // The choice lives only in the dialog until it is applied.
    QCOMPARE(rig.project.RGB1, kBackground);

    // Only the first swatch expects the new colour. The other five still show what the project
    // holds.
    const std::pair<ColourSwatch *, int> swatches[] = {
        {dialog.form().backgroundSwatch, ColorRef::fromRgb(0, 255, 255)},
        {dialog.form().textSwatch, rig.project.RGB2},
        {dialog.form().accentSwatch, rig.project.RGB3},
        {dialog.form().titleBackgroundSwatch, rig.project.Titel_RGB1},
        {dialog.form().titleTextSwatch, rig.project.Titel_RGB2},
        {dialog.form().layerSwatch, rig.project.AchtergrondMaskeren_RGB}};
    for (const auto &[swatch, colour] : swatches) {
        const QImage painted = swatch->grab().toImage();
        QCOMPARE(painted.pixelColor(painted.width() / 2, painted.height() / 2),
                 ColorRef::toQColor(colour));
    }
}

QTEST_MAIN(TestOptionsSample)
#include "tst_optionssample.moc"

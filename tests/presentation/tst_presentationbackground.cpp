/*
 * Checks how large a background photo is decoded for a given frame, and that the picture composed
 * from the reduced decoding matches the one made from the whole photo. The size rule is first
 * tested alone on plain numbers, then through a loaded background with a 6000 by 4000 JPEG written
 * once for the run. The later tests change the frame after loading, so the order matters there:
 * load at a small frame first, then ask for a reload at another size.
 */
#include "media/cpicture.h"
#include "presentation/backgroundcomposition.h"
#include "presentation/presentationbackground.h"
#include "project/vorlentdataset.h"

#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdlib>

namespace {

// A photo far larger than any screen, dark on its left half and light on its right, so that a
// picture drawn shifted, turned or cut shows.
QString writeLargePhoto(const QString &path, const QSize &size)
{
    // One byte per pixel, so the memset below can count in pixels; another format would need the
    // byte width of a pixel in both the offset and the length.
    QImage photo(size, QImage::Format_Grayscale8);
    photo.fill(40);
    // A width of 6000 gives 3000 dark and 3000 light pixels a line. Subtracting the half from the
    // width, instead of using it twice, also fills the last pixel of an odd width.
    for (int y = 0; y < size.height(); ++y)
        memset(photo.scanLine(y) + size.width() / 2, 220, size.width() - size.width() / 2);
    // qFatal ends the whole run, as the tests that load a picture have nothing to work with when
    // the photo is not there.
    if (!photo.save(path, "JPEG", 50))
        qFatal("cannot write the photo");
    return path;
}

int grey(const QImage &image, int x, int y)
{
    return qGray(image.pixel(x, y));
}

} // namespace

class TestPresentationBackground : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;
    // Path of the shared photo inside m_folder. Tests only read it; one that must delete its
    // picture makes a copy first.
    QString m_photo;

private slots:
    void initTestCase()
    {
        // Comes before the first picture is loaded, here once for the whole run, since the tests
        // after it load a photo of 24 million pixels.
        CPicture::AllowCameraSizedPictures();
        m_photo = writeLargePhoto(m_folder.filePath(QStringLiteral("groot.jpg")), {6000, 4000});
    }

    void theDecodingSizeIsWhatTheFrameShows_data()
    {
        QTest::addColumn<QSize>("whole");
        // The proportions on the screen, apart from the pixel counts in whole. A picture of 3000
        // by 1000 pixels with a square shape is fitted as 1080 by 1080; its width is reduced to
        // 1080, its height stays at the 1000 lines it has.
        QTest::addColumn<QSize>("shape");
        QTest::addColumn<int>("fillMode");
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QSize>("decoded");
        const QSize square(16000, 16000);
        const QSize panorama(16000, 4000);
        const QSize hd(1920, 1080);
        // Fitting takes the smaller scale: 1080 / 16000 is less than 1920 / 16000, so both sides
        // become 1080. Zooming takes the larger one and gives 1920 by 1920, of which the frame
        // shows a part.
        QTest::newRow("square, fitted") << square << square << 0 << hd << QSize(1080, 1080);
        QTest::newRow("square, stretched") << square << square << 1 << hd << QSize(1920, 1080);
        QTest::newRow("square, zoomed") << square << square << 2 << hd << QSize(1920, 1920);
        QTest::newRow("panorama, fitted") << panorama << panorama << 0 << hd << QSize(1920, 480);
        // Zoomed, the height decides: 1080 / 4000 = 0.27, and 16000 * 0.27 = 4320, wider than the
        // frame.
        QTest::newRow("panorama, zoomed") << panorama << panorama << 2 << hd << QSize(4320, 1080);
        // Zooming would need 1920 by 1440, but decoding above the picture's own pixels adds no
        // detail, so the size is capped at 800 by 600.
        QTest::newRow("smaller than the frame")
            << QSize(800, 600) << QSize(800, 600) << 2 << hd << QSize(800, 600);
        // The cap works for each side apart: the width stays 1000, the height goes from 9000 to
        // 1080.
        QTest::newRow("narrower than the frame, stretched")
            << QSize(1000, 9000) << QSize(1000, 9000) << 1 << hd << QSize(1000, 1080);
        // 300 dots per inch across and 100 down: square on the screen.
        QTest::newRow("unequal resolutions")
            << QSize(3000, 1000) << QSize(25400, 25400) << 0 << hd << QSize(1080, 1000);
        // An empty frame still gives one pixel a side, never a size of zero.
        QTest::newRow("no frame yet") << square << square << 0 << QSize(0, 0) << QSize(1, 1);
    }
    void theDecodingSizeIsWhatTheFrameShows()
    {
        QFETCH(QSize, whole);
        QFETCH(QSize, shape);
        QFETCH(int, fillMode);
        QFETCH(QSize, frame);
        QFETCH(QSize, decoded);
        QCOMPARE(BackgroundDecodeSize(whole, shape, frame, FillModeFromSetting(fillMode)), decoded);
    }

    // Decoded whole, a 16000 by 16000 photo took 1.24 GB as background.
    void aLargePhotoIsDecodedAtTheFramesSize_data()
    {
        QTest::addColumn<int>("fillMode");
        QTest::addColumn<QSize>("decoded");
        QTest::newRow("fitted") << 0 << QSize(1080, 720);
        QTest::newRow("stretched") << 1 << QSize(1280, 720);
        // 1280 / 6000 is the larger scale here, and 4000 * 1280 / 6000 = 853.3 becomes 853.
        QTest::newRow("zoomed") << 2 << QSize(1280, 853);
    }
    void aLargePhotoIsDecodedAtTheFramesSize()
    {
        QFETCH(int, fillMode);
        QFETCH(QSize, decoded);
        VorlentDataset project;
        project.Achtergrond = m_photo;
        project.AchtergrondAfbeeldingUitvullen = fillMode;
        PresentationBackground background;
        background.loadAtPlacement(project, QString(), QSize(1280, 720));
        QVERIFY(background.IsLoaded());
        // The size in hundredths of a millimetre, checked next, must not shrink with the decoding:
        // 6000 pixels at 96 per inch are 6000 * 2540 / 96 = 158750.
        QCOMPARE(background.DecodedSize(), decoded);
        // Fitted by its whole size, as before.
        QCOMPARE(background.HimetricSize(), QSize(158750, 105833));
    }

    // The frame made from the smaller decoding is the one the whole photo gives: the same place,
    // the same halves.
    void theFrameIsTheSameAsFromTheWholePhoto_data()
    {
        QTest::addColumn<int>("fillMode");
        QTest::newRow("fitted") << 0;
        QTest::newRow("stretched") << 1;
        QTest::newRow("zoomed") << 2;
    }
    void theFrameIsTheSameAsFromTheWholePhoto()
    {
        QFETCH(int, fillMode);
        const QSize size(1280, 720);
        VorlentDataset project;
        project.Achtergrond = m_photo;
        project.AchtergrondAfbeeldingUitvullen = fillMode;
        project.RGB1 = 0xff0000; // blue bars
        PresentationBackground background;
        background.loadAtPlacement(project, QString(), size);
        // Passed in as the wished area and compared after the call, so both ways of composing must
        // leave the same rectangle behind.
        PixelRect content{40, 30, 1240, 690};
        const QImage reduced = background.compose(project, size, content).copy();

        CPicture whole;
        QVERIFY(whole.LoadFile(m_photo));
        QImage expected(size, QImage::Format_RGB32);
        PixelRect wholeContent{40, 30, 1240, 690};
        // The reference: the same colour and fill mode, but with the picture decoded whole.
        ComposeBackground(expected, whole, wholeContent,
                          {project.RGB1, FillModeFromSetting(fillMode), false, 0, 0});
        QCOMPARE(content, wholeContent);
        for (int y = 8; y < size.height(); y += 37) {
            for (int x = 8; x < size.width(); x += 29) {
                if (std::abs(x - size.width() / 2) < 4)
                    continue; // the edge between the halves is softened either way
                // Scaling in two steps may round differently, hence the margin of 6 grey levels. A
                // shifted or mirrored half would differ by 220 - 40 = 180.
                QVERIFY2(std::abs(grey(reduced, x, y) - grey(expected, x, y)) <= 6,
                         qPrintable(QStringLiteral("at %1, %2").arg(x).arg(y)));
            }
        }
    }

    // A window placed small and shown larger later gets a sharper picture, not a blurred one.
    void aLargerFrameDecodesThePictureAgain()
    {
        VorlentDataset project;
        project.Achtergrond = m_photo;
        PresentationBackground background;
        background.loadAtPlacement(project, QString(), QSize(640, 360));
        QCOMPARE(background.DecodedSize(), QSize(540, 360));
        // A smaller frame needs only 270 by 180, which the decoding held already covers, so it is
        // kept.
        background.reloadIfChanged(project, QSize(320, 180));
        QCOMPARE(background.DecodedSize(), QSize(540, 360));
        background.reloadIfChanged(project, QSize(1920, 1080));
        QCOMPARE(background.DecodedSize(), QSize(1620, 1080));
    }

    // Pulled out with the stick, the file is gone; the picture held stays.
    void aPictureThatCannotBeDecodedAgainStays()
    {
        const QString copy = m_folder.filePath(QStringLiteral("kopie.jpg"));
        QVERIFY(QFile::copy(m_photo, copy));
        VorlentDataset project;
        project.Achtergrond = copy;
        PresentationBackground background;
        background.loadAtPlacement(project, QString(), QSize(640, 360));
        QVERIFY(QFile::remove(copy));
        // The larger frame asks for 1620 by 1080, but the file can no longer be read; the reload
        // must not drop the old picture before it has a new one.
        background.reloadIfChanged(project, QSize(1920, 1080));
        QVERIFY(background.IsLoaded());
        QCOMPARE(background.DecodedSize(), QSize(540, 360));
    }
};

QTEST_GUILESS_MAIN(TestPresentationBackground)
#include "tst_presentationbackground.moc"

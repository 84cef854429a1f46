/*
 * Checks how a picture is placed in a target rectangle: first the integer arithmetic by itself,
 * then the same placement drawn into a small image whose pixels are read back. Qt Test runs each
 * _data method first and then its test once for each row. The drawing tests encode a picture in
 * memory and load it through LoadBytes, so decoding takes part as well. DrawFilled writes the
 * rectangle it used back into the target it is given, and that is compared alongside the colours.
 */
#include "media/cpicture.h"
#include "media/picturefit.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QtTest>

Q_DECLARE_METATYPE(PixelRect)

namespace {

// A picture of the given pixels with no stated resolution, so it counts as 96 dpi.
CPicture pictureOf(int width, int height, QColor color)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    CPicture picture;
    // QVERIFY returns without a value on failure, so it cannot stand in a function that returns a
    // picture; qFatal ends the run instead.
    if (!picture.LoadBytes(bytes))
        qFatal("test picture does not load");
    return picture;
}

} // namespace

class TestPictureFit : public QObject
{
    Q_OBJECT

private slots:
    void fitAndCover_data()
    {
        QTest::addColumn<PixelRect>("target");
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<PixelRect>("fit");
        QTest::addColumn<PixelRect>("cover");

        // 500 * 10583 / 7938 is 666.6, cut to 666 columns, and half of the spare 334 gives the
        // left edge 167. Covering needs 1000 * 7938 / 10583 = 750 rows, 250 too many, so 125 hang
        // over at the top and at the bottom.
        QTest::newRow("taller picture")
            << PixelRect{0, 0, 1000, 500} << 10583 << 7938 << PixelRect{167, 0, 833, 500}
            << PixelRect{0, -125, 1000, 625};
        // 335 spare columns halve to 167 on the left and leave 168 on the right.
        QTest::newRow("odd difference leaves one more column right")
            << PixelRect{0, 0, 1001, 500} << 10583 << 7938 << PixelRect{167, 0, 833, 500}
            << PixelRect{0, -125, 1001, 625};
        QTest::newRow("wider picture")
            << PixelRect{10, 20, 410, 420} << 2000 << 1000 << PixelRect{10, 120, 410, 320}
            << PixelRect{-190, 20, 610, 420};
        QTest::newRow("same aspect is the target")
            << PixelRect{0, 0, 1920, 1080} << 16000 << 9000 << PixelRect{0, 0, 1920, 1080}
            << PixelRect{0, 0, 1920, 1080};
        // Without a height on either side there is no ratio to work with, and the target comes
        // back unchanged.
        QTest::newRow("no target height") << PixelRect{0, 0, 100, 0} << 400 << 300
                                          << PixelRect{0, 0, 100, 0} << PixelRect{0, 0, 100, 0};
        QTest::newRow("no picture height") << PixelRect{0, 0, 100, 50} << 400 << 0
                                           << PixelRect{0, 0, 100, 50} << PixelRect{0, 0, 100, 50};
    }

    void fitAndCover()
    {
        QFETCH(PixelRect, target);
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(PixelRect, fit);
        QFETCH(PixelRect, cover);
        QCOMPARE(FitRect(target, w, h), fit);
        QCOMPARE(CoverRect(target, w, h), cover);
    }

    void zoomSourceWindowCropsBothSidesEqually()
    {
        // The covering rectangle is 750 rows high with 125 cut off above, and 125 / 750 of 7938 is
        // 1323; the window ends at 625 / 750, which is 6615.
        QCOMPARE(ZoomSourceWindow({0, 0, 1000, 500}, QSize(10583, 7938)),
                 (PixelRect{0, 1323, 10583, 6615}));
    }

    void drawFilledPlacesThePicture_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<PixelRect>("expectedTarget");
        QTest::addColumn<QPoint>("insidePicture");
        QTest::addColumn<QPoint>("outsidePicture");

        // A 4:3 picture in a 2:1 target of 200 by 100.
        QTest::newRow("normal letterboxes")
            << int(FillMode::FillNormal) << PixelRect{33, 0, 166, 100} << QPoint(34, 50)
            << QPoint(31, 50);
        // A negative x marks a point that is not looked up, since a filled target leaves no black
        // outside it.
        QTest::newRow("stretch fills") << int(FillMode::FillStretch) << PixelRect{0, 0, 200, 100}
                                       << QPoint(1, 1) << QPoint(-1, -1);
        QTest::newRow("zoom fills") << int(FillMode::FillZoom) << PixelRect{0, 0, 200, 100}
                                    << QPoint(199, 99) << QPoint(-1, -1);
        QTest::newRow("a stored mode beyond the three draws as normal")
            << 7 << PixelRect{33, 0, 166, 100} << QPoint(34, 50) << QPoint(31, 50);
    }

    void drawFilledPlacesThePicture()
    {
        QFETCH(int, mode);
        QFETCH(PixelRect, expectedTarget);
        QFETCH(QPoint, insidePicture);
        QFETCH(QPoint, outsidePicture);

        const CPicture picture = pictureOf(40, 30, Qt::red);
        QImage frame(200, 100, QImage::Format_RGB32);
        frame.fill(Qt::black);
        PixelRect target{0, 0, 200, 100};
        {
            QPainter painter(&frame);
            DrawFilled(painter, picture, target, FillModeFromSetting(mode));
        }
        QCOMPARE(target, expectedTarget);
        if (insidePicture.x() >= 0)
            QCOMPARE(frame.pixelColor(insidePicture), QColor(Qt::red));
        if (outsidePicture.x() >= 0)
            QCOMPARE(frame.pixelColor(outsidePicture), QColor(Qt::black));
    }

    void zoomShowsTheMiddleOfThePicture()
    {
        // Top third blue, middle red, bottom third green; zoomed into a wide target only the
        // middle band remains.
        QImage image(60, 60, QImage::Format_RGB32);
        image.fill(Qt::red);
        QPainter(&image).fillRect(0, 0, 60, 20, Qt::blue);
        QPainter(&image).fillRect(0, 40, 60, 20, Qt::green);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        CPicture picture;
        QVERIFY(picture.LoadBytes(bytes));

        QImage frame(300, 100, QImage::Format_RGB32);
        frame.fill(Qt::black);
        PixelRect target{0, 0, 300, 100};
        {
            QPainter painter(&frame);
            DrawFilled(painter, picture, target, FillMode::FillZoom);
        }
        // Covering scales by 5 to 300 by 300 and shows source rows 20 to 39. Rows 3 and 96 come
        // from source rows 20.6 and 39.2, so a window off by one source row would show blue or
        // green.
        QCOMPARE(frame.pixelColor(150, 3), QColor(Qt::red));
        QCOMPARE(frame.pixelColor(150, 96), QColor(Qt::red));
        QCOMPARE(frame.pixelColor(299, 50), QColor(Qt::red));
    }
};

QTEST_MAIN(TestPictureFit)
#include "tst_picturefit.moc"

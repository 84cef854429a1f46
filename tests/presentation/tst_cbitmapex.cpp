/*
 * Checks the blending of one colour layer over a picture, the BMP file made from a pixel buffer,
 * and the masking of a frame. The blend tests come first and settle rounding, region bounds and
 * clipping with worked values. The mask is then held against that same blend pixel for pixel, so a
 * change in the arithmetic of one has to be made in the other too. Bitmaps are built from plain
 * colours or small patterns in memory, without a window.
 */
#include "presentation/cbitmapex.h"
#include "presentation/maskbackground.h"
#include "project/colorref.h"

#include <QImage>
#include <QtEndian>
#include <QtTest>

// Lets a PixelRect be a column of test data, which QTest stores in a QVariant.
Q_DECLARE_METATYPE(PixelRect)

namespace {

// The colour is a ColorRef number, so 0 gives black and 0xffffff white.
CBitmapEx filled(int width, int height, int colorRef)
{
    CBitmapEx bitmap;
    bitmap.Create(width, height);
    bitmap.fill(colorRef);
    return bitmap;
}

// Blue, green, red of a pixel counted from the top.
QColor colorAt(const CBitmapEx &bitmap, int x, int y)
{
    const std::uint8_t *p = bitmap.pixelAt(x, y);
    return QColor(p[2], p[1], p[0]);
}

// Reads byte by byte regardless of alignment, as the offsets in a BMP header need. The caller sees
// to it that four bytes follow offset.
quint32 le32(const QByteArray &bytes, int offset)
{
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

quint16 le16(const QByteArray &bytes, int offset)
{
    return qFromLittleEndian<quint16>(bytes.constData() + offset);
}

} // namespace

class TestCBitmapEx : public QObject
{
    Q_OBJECT

private slots:
    void blendStrength_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("picture");
        QTest::addColumn<int>("layer");
        QTest::addColumn<int>("expected");
        // Half strength gives a = 128: (0 * 128 + 255 * 128) / 256 = 127.5, cut down to 127.
        QTest::newRow("half black darkens, rounding down") << 50 << 255 << 0 << 127;
        // 101 * 128 / 256 = 50.5, cut down to 50.
        QTest::newRow("half of an odd value") << 50 << 101 << 0 << 50;
        QTest::newRow("half white") << 50 << 0 << 255 << 127;
        QTest::newRow("full is the layer") << 100 << 200 << 30 << 30;
        QTest::newRow("none is the picture") << 0 << 200 << 30 << 200;
        // Strengths beyond either end are brought back to 0 or 100 before the weights are made;
        // otherwise the picture's weight would go below zero here.
        QTest::newRow("150 counts as 100") << 150 << 200 << 30 << 30;
        QTest::newRow("-5 counts as 0") << -5 << 200 << 30 << 200;
        // a = int(0.33f * 256) = 84: (30 * 84 + 200 * 172) / 256 = 144.2
        QTest::newRow("a third") << 33 << 200 << 30 << 144;
    }

    void blendStrength()
    {
        QFETCH(int, percent);
        QFETCH(int, picture);
        QFETCH(int, layer);
        QFETCH(int, expected);
        CBitmapEx scene = filled(4, 3, ColorRef::fromRgb(picture, picture, picture));
        const CBitmapEx cover = filled(4, 3, ColorRef::fromRgb(layer, layer, layer));
        // The third and fourth arguments are one less than the width and height: 3 and 2 reach
        // columns 0 to 3 and rows 0 to 2, the whole of a 4 by 3 bitmap.
        scene.BlendRegion(0, 0, 3, 2, cover, percent);
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 4; ++x) {
                QCOMPARE(colorAt(scene, x, y), QColor(expected, expected, expected));
                // The fourth byte of a pixel is no part of the colour and must still be 0 after
                // the blend.
                QCOMPARE(int(scene.pixelAt(x, y)[3]), 0);
            }
        }
    }

    void blendKeepsToItsRegion()
    {
        CBitmapEx scene = filled(6, 5, ColorRef::fromRgb(200, 100, 50));
        const CBitmapEx cover = filled(6, 5, 0);
        scene.BlendRegion(1, 2, 2, 1, cover, 100); // columns 1 to 3, rows 2 to 3
        QCOMPARE(colorAt(scene, 1, 2), QColor(0, 0, 0));
        QCOMPARE(colorAt(scene, 3, 3), QColor(0, 0, 0));
        // The neighbours left, right, above and below the region follow, so a bound that is off by
        // one shows on whichever side it happens.
        QCOMPARE(colorAt(scene, 0, 2), QColor(200, 100, 50));
        QCOMPARE(colorAt(scene, 4, 3), QColor(200, 100, 50));
        QCOMPARE(colorAt(scene, 2, 1), QColor(200, 100, 50));
        QCOMPARE(colorAt(scene, 2, 4), QColor(200, 100, 50));
    }

    // By the inclusive count, 0 would mean a region one pixel wide or high; such a region is left
    // as it was, even at full strength.
    void thinRegionsAreNotBlended_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::newRow("one pixel wide") << 0 << 3;
        QTest::newRow("one pixel high") << 3 << 0;
    }

    void thinRegionsAreNotBlended()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        CBitmapEx scene = filled(5, 5, ColorRef::fromRgb(200, 200, 200));
        scene.BlendRegion(1, 1, w, h, filled(5, 5, 0), 100);
        QCOMPARE(colorAt(scene, 1, 1), QColor(200, 200, 200));
    }

    void blendIsClippedAtTheEdges()
    {
        CBitmapEx scene = filled(4, 4, ColorRef::fromRgb(200, 200, 200));
        // The layer's own corner lies on the region's corner, at -2,-2, so its columns 2 and 3
        // land on the scene's columns 0 and 1.
        scene.BlendRegion(-2, -2, 10, 10, filled(4, 4, 0), 100);
        QCOMPARE(colorAt(scene, 0, 0), QColor(0, 0, 0));
        QCOMPARE(colorAt(scene, 1, 1), QColor(0, 0, 0));
        // The layer is 4 wide and starts 2 columns in: it covers 2 columns of the scene.
        QCOMPARE(colorAt(scene, 2, 0), QColor(200, 200, 200));

        CBitmapEx outside = filled(4, 4, ColorRef::fromRgb(200, 200, 200));
        outside.BlendRegion(10, 0, 3, 3, filled(4, 4, 0), 100);
        QCOMPARE(colorAt(outside, 3, 0), QColor(200, 200, 200));
    }

    // A negative width gives a buffer without pixels. It has to be harmless as the target of a
    // blend, as its layer and as the source of a file.
    void emptyBuffersDoNothing()
    {
        CBitmapEx none;
        none.Create(-3, 5);
        QVERIFY(!none.hasPixels());
        none.BlendRegion(0, 0, 2, 2, filled(3, 3, 0), 50);
        QVERIFY(none.BmpFile().isEmpty());
        CBitmapEx scene = filled(3, 3, 0xffffff);
        scene.BlendRegion(0, 0, 2, 2, none, 100);
        QCOMPARE(colorAt(scene, 1, 1), QColor(255, 255, 255));
    }

    void lowColourFramesGiveNoPixels()
    {
        QImage indexed(4, 4, QImage::Format_Indexed8);
        // The colour table has to exist before the fill, so that index 0 names an entry.
        indexed.setColorCount(2);
        indexed.fill(0);
        CBitmapEx bitmap;
        bitmap.loadFromImage(indexed);
        QVERIFY(!bitmap.hasPixels());
    }

    void aBmpFileIsAPaddedTwentyFourBitFile()
    {
        QImage image(3, 2, QImage::Format_RGB32);
        // The channels run from 1 to 18 without a repeat, so a swapped channel, column or row
        // changes the bytes compared below.
        image.setPixel(0, 0, qRgb(1, 2, 3));
        image.setPixel(1, 0, qRgb(4, 5, 6));
        image.setPixel(2, 0, qRgb(7, 8, 9));
        image.setPixel(0, 1, qRgb(10, 11, 12));
        image.setPixel(1, 1, qRgb(13, 14, 15));
        image.setPixel(2, 1, qRgb(16, 17, 18));
        CBitmapEx bitmap;
        bitmap.loadFromImage(image);

        const QByteArray bytes = bitmap.BmpFile();

        QCOMPARE(bytes.size(), 78); // 54 + 2 rows of 9 bytes padded to 12
        QCOMPARE(bytes.left(2), QByteArray("BM"));
        // File size at 2, start of the pixels at 10 (14 bytes of file header + 40 of info header =
        // 54), then width and height. A positive height means that the bottom row comes first.
        QCOMPARE(le32(bytes, 2), 78u);
        QCOMPARE(le32(bytes, 6), 0u);
        QCOMPARE(le32(bytes, 10), 54u);
        QCOMPARE(le32(bytes, 14), 40u);
        QCOMPARE(le32(bytes, 18), 3u);
        QCOMPARE(le32(bytes, 22), 2u);
        QCOMPARE(le16(bytes, 26), quint16(1));
        QCOMPARE(le16(bytes, 28), quint16(24));
        // Six fields, at 30, 34, 38, 42, 46 and 50: compression, image size, two resolutions and
        // two colour counts. Zero is allowed in each for an uncompressed 24-bit picture.
        for (int offset = 30; offset < 54; offset += 4)
            QCOMPARE(le32(bytes, offset), 0u);
        // Bottom row first, blue green red, then three zero bytes of padding.
        QCOMPARE(bytes.mid(54, 12), QByteArray("\x0c\x0b\x0a\x0f\x0e\x0d\x12\x11\x10\0\0\0", 12));
        // The second row starts at 54 + 12 = 66. The length 12 is given because the zero bytes
        // would otherwise end the string early.
        QCOMPARE(bytes.mid(66, 12), QByteArray("\x03\x02\x01\x06\x05\x04\x09\x08\x07\0\0\0", 12));

        // Any reader of the format opens it.
        const QImage back = QImage::fromData(bytes, "BMP");
        QCOMPARE(back.size(), QSize(3, 2));
        QCOMPARE(back.pixel(2, 1), qRgb(16, 17, 18));
        // The buffer stays a 32-bit buffer.
        QCOMPARE(bitmap.pitch(), 12);
        QCOMPARE(colorAt(bitmap, 0, 0), QColor(1, 2, 3));
    }

    void maskCoversTheWholeAreaOfALargeFrame()
    {
        // A 4K projector beside a smaller primary screen: all of the area is layered.
        QImage frame(3840, 2160, QImage::Format_RGB32);
        frame.fill(qRgb(255, 255, 255));
        // Right and bottom are the first column and row outside the area, so 3799 is masked and
        // 3800 is not. White under half black gives 255 * 128 / 256, cut down to 127.
        MaskBackground(frame, {100, 50, 3800, 2160}, 0, 50);
        QCOMPARE(frame.pixel(100, 50), qRgb(127, 127, 127));
        QCOMPARE(frame.pixel(3799, 2159), qRgb(127, 127, 127));
        QCOMPARE(frame.pixel(99, 50), qRgb(255, 255, 255));
        QCOMPARE(frame.pixel(3800, 1000), qRgb(255, 255, 255));
        QCOMPARE(frame.pixel(200, 49), qRgb(255, 255, 255));
    }

    void maskEqualsTheBlendPixelForPixel_data()
    {
        QTest::addColumn<PixelRect>("area");
        QTest::addColumn<int>("percent");
        QTest::newRow("inside") << PixelRect{3, 4, 33, 19} << 37;
        QTest::newRow("whole frame") << PixelRect{0, 0, 37, 23} << 50;
        QTest::newRow("over the top-left corner") << PixelRect{-5, -3, 20, 10} << 80;
        QTest::newRow("past the bottom-right corner") << PixelRect{30, 15, 60, 40} << 100;
        // Here width() - 1 is 0, which BlendRegion leaves alone, so the mask must leave the column
        // alone as well.
        QTest::newRow("one pixel wide") << PixelRect{5, 5, 6, 20} << 100;
        QTest::newRow("outside") << PixelRect{40, 0, 50, 10} << 100;
        QTest::newRow("strength out of range") << PixelRect{1, 1, 30, 20} << 250;
    }

    void maskEqualsTheBlendPixelForPixel()
    {
        QFETCH(PixelRect, area);
        QFETCH(int, percent);
        QImage frame(37, 23, QImage::Format_RGB32);
        // Neighbouring pixels differ, so an area shifted by one pixel does not pass unnoticed as
        // it would on a plain colour.
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x)
                frame.setPixel(x, y, qRgb(x * 7 % 256, y * 11 % 256, (x * y) % 256));
        const int layerColor = ColorRef::fromRgb(10, 200, 90);

        // The expected picture is taken first, because MaskBackground changes frame itself.
        CBitmapEx expected;
        expected.loadFromImage(frame);
        // PixelRect ends one past its last pixel and BlendRegion counts to the last one: the area
        // from 3 to 33 is 30 wide and is passed as 29.
        expected.BlendRegion(area.left, area.top, area.width() - 1, area.height() - 1,
                             filled(37, 23, layerColor), percent);

        MaskBackground(frame, area, layerColor, percent);
        QCOMPARE(frame, expected.toImage());
    }
};

QTEST_GUILESS_MAIN(TestCBitmapEx)
#include "tst_cbitmapex.moc"

// What a picture file may make its decoder fill, from the sizes its header states.
#include "media/picturesizeguard.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QtTest>

namespace {

// Called while tables are being filled. A missing file ends the whole run through qFatal(), since
// empty bytes would turn up later as a puzzling wrong size.
QByteArray fixtureBytes(const char *name)
{
    // VORLENT_FIXTURES has to be a string literal, as it is joined to the rest of the path at
    // compile time.
    QFile file(QStringLiteral(VORLENT_FIXTURES "/pictures/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", name);
    return file.readAll();
}

} // namespace

class TestPictureSizeGuard : public QObject
{
    Q_OBJECT

private slots:
    // The canvas a decoder fills, from real files whose reader states less than that.
    void canvasIsWhatTheDecoderFills_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("canvas");
        // The frame is tiny, yet the screen of 36098 by 4098 is about 148 million pixels. The
        // screen is what must be reported.
        QTest::newRow("GIF frame of 553 pixels on a screen of 36098")
            << fixtureBytes("small-frame-on-36098x4098-screen.gif") << QSize(36098, 4098);
        // A negative height only tells the order of the rows; the canvas has to carry it as a
        // positive number.
        QTest::newRow("BMP stored top down, with a negative height")
            << fixtureBytes("header-only-top-down-5x49283069.bmp") << QSize(5, 49283069);
        QTest::newRow("GIF of a 65282 by 255 screen in 72 bytes")
            << fixtureBytes("small-screen-65282x255.gif") << QSize(65282, 255);
        QTest::newRow("BMP stored bottom up")
            << fixtureBytes("header-only-5x1048579.bmp") << QSize(5, 1048579);
    }

    void canvasIsWhatTheDecoderFills()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, canvas);
        // QBuffer works on the caller's array without copying it, so bytes has to outlive both the
        // buffer and the reader.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        QCOMPARE(DecodedCanvasSize(bytes, reader.format(), reader.size()), canvas);
    }

    void aGifScreenWithoutASizeTakesTheFirstFramesReach()
    {
        // A screen of 0 by 0 without a colour table, a graphic control extension, then a frame
        // at (100, 200) of 30 by 40.
        QByteArray gif("GIF89a\x00\x00\x00\x00\x00\x00\x00", 13);
        // The lengths are given because the data holds zero bytes, at which a plain C string would
        // end. The parts are 13, 8 and 10 bytes long, and the offsets further down rely on that.
        gif += QByteArray("\x21\xf9\x04\x00\x00\x00\x00\x00", 8);
        gif += QByteArray("\x2c\x64\x00\xc8\x00\x1e\x00\x28\x00\x00", 10);
        // The frame's far corner is its position plus its size: 100 + 30 = 130 and 200 + 40 = 240.
        QCOMPARE(DecodedCanvasSize(gif, "gif", QSize(30, 40)), QSize(130, 240));
        // The decoder reads a graphic control extension's first block even when it claims no
        // bytes, and looks for the empty block that ends the extension after it.
        QByteArray oddExtension = gif.left(13);
        oddExtension += QByteArray("\x21\xf9\x00\x04\x00\x00\x00\x00\x00", 9);
        // Skips the 13 bytes of the header and the 8 of the ordinary extension, so the same frame
        // now follows the odd one.
        oddExtension += gif.mid(21);
        QCOMPARE(DecodedCanvasSize(oddExtension, "gif", QSize(30, 40)), QSize(130, 240));
        // A frame reaching past a screen that has a size does not grow it.
        gif[6] = 10;
        // Bytes 6 and 8 are the low bytes of the screen's width and height, which makes the screen
        // 10 by 10 while the frame still lies at (100, 200).
        gif[8] = 10;
        QCOMPARE(DecodedCanvasSize(gif, "gif", QSize(10, 10)), QSize(10, 10));
    }

    void anUnknownSizeIsRefusedByNothing()
    {
        // With no bytes, an unknown format and an invalid size there is nothing to judge by. The
        // canvas returned must then pass both checks, leaving the verdict to the decoder.
        const QSize canvas = DecodedCanvasSize("", "xyz", QSize());
        QVERIFY(HasDrawableSides(canvas));
        QVERIFY(!CanvasOutgrowsItsBytes(canvas, "x", "xyz"));
    }

    void canvasOutgrowsItsBytes_data()
    {
        QTest::addColumn<QSize>("canvas");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<bool>("outgrows");
        // Zero bytes say nothing about a picture, so rows using them are judged by canvas, length
        // and format alone.
        const auto bytes = [](qsizetype count) { return QByteArray(count, '\0'); };
        // 1024 x 1024 is 1,048,576 pixels and passes even from a single byte. One row more makes
        // 1,049,600, and there the length starts to count.
        QTest::newRow("1024 squared from one byte decodes")
            << QSize(1024, 1024) << bytes(1) << QByteArray("png") << false;
        QTest::newRow("one more row from 29 bytes does not")
            << QSize(1024, 1025) << bytes(29) << QByteArray("png") << true;
        // 20 million pixels from 2500 bytes are 8000 a byte and pass; from 1000 bytes they are
        // 20,000 a byte and do not.
        QTest::newRow("a 20 MP one-colour PNG of 2.5 KB")
            << QSize(5000, 4000) << bytes(2500) << QByteArray("png") << false;
        QTest::newRow("the same PNG from 1 KB")
            << QSize(5000, 4000) << bytes(1000) << QByteArray("png") << true;
        QTest::newRow("a one-colour 10 MP GIF at LZW's best, 4 KB")
            << QSize(4000, 2500) << bytes(4000) << QByteArray("gif") << false;
        QTest::newRow("a GIF screen of 16 MP from 72 bytes")
            << QSize(65282, 255) << fixtureBytes("small-screen-65282x255.gif") << QByteArray("gif")
            << true;
        // The limit depends on the format. About 344 pixels a byte pass here, but the 1492 of the
        // next row are too many for a JPEG, though the GIF above passes with 2500.
        QTest::newRow("a one-colour 45 MP JPEG of 130 KB")
            << QSize(8192, 5464) << bytes(130000) << QByteArray("jpeg") << false;
        QTest::newRow("the same JPEG from 30 KB")
            << QSize(8192, 5464) << bytes(30000) << QByteArray("jpeg") << true;
        // The canvas is given separately and need not match the fixture's header.
        QTest::newRow("an uncompressed BMP cut off after its header")
            << QSize(2000, 2000) << fixtureBytes("header-only-5x1048579.bmp") << QByteArray("bmp")
            << true;
        QTest::newRow("a BMP packed by runs that ends at once")
            << QSize(16000, 16000) << fixtureBytes("header-only-16000x16000-rle.bmp")
            << QByteArray("bmp") << true;
        // Padding at the end keeps the header, and with it the packing, in place. 256 million
        // pixels from 16,000 bytes are 16,000 a byte, which runs may reach.
        QTest::newRow("the same run-packed BMP from 16 KB")
            << QSize(16000, 16000)
            << fixtureBytes("header-only-16000x16000-rle.bmp").leftJustified(16000, '\0')
            << QByteArray("bmp") << false;
    }

    void canvasOutgrowsItsBytes()
    {
        QFETCH(QSize, canvas);
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, format);
        QFETCH(bool, outgrows);
        QCOMPARE(CanvasOutgrowsItsBytes(canvas, bytes, format), outgrows);
    }

    void sidesUpTo65535AreDrawable()
    {
        // Each side is judged by itself, not the area: 65535 squared passes, whereas 65536 by 1 is
        // refused with far fewer pixels.
        QVERIFY(HasDrawableSides(QSize(65535, 65535)));
        QVERIFY(!HasDrawableSides(QSize(65536, 1)));
        QVERIFY(!HasDrawableSides(QSize(1, 65536)));
    }
};

QTEST_MAIN(TestPictureSizeGuard)
#include "tst_picturesizeguard.moc"

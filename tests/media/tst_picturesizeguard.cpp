// What a picture file may make its decoder fill, from the sizes its header states.
#include "media/picturesizeguard.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QtTest>

namespace {

QByteArray fixtureBytes(const char *name)
{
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
        QTest::newRow("GIF frame of 553 pixels on a screen of 36098")
            << fixtureBytes("small-frame-on-36098x4098-screen.gif") << QSize(36098, 4098);
        QTest::newRow("BMP stored top down, with a negative height")
            << fixtureBytes("header-only-top-down-5x49283069.bmp") << QSize(5, 49283069);
        QTest::newRow("BMP stored bottom up")
            << fixtureBytes("header-only-5x1048579.bmp") << QSize(5, 1048579);
    }

    void canvasIsWhatTheDecoderFills()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, canvas);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        QCOMPARE(DecodedCanvasSize(bytes, reader.format(), reader.size()), canvas);
    }

    void aGifFrameReachingPastTheScreenGrowsIt()
    {
        // A 10 by 10 screen without a colour table, an extension, then a frame at (100, 200)
        // of 30 by 40.
        QByteArray gif("GIF89a\x0a\x00\x0a\x00\x00\x00\x00", 13);
        gif += QByteArray("\x21\xf9\x04\x00\x00\x00\x00\x00", 8);
        gif += QByteArray("\x2c\x64\x00\xc8\x00\x1e\x00\x28\x00\x00", 10);
        QCOMPARE(DecodedCanvasSize(gif, "gif", QSize(30, 40)), QSize(130, 240));
        // Cut off inside the frame's description, the screen is all that is known.
        QCOMPARE(DecodedCanvasSize(gif.left(25), "gif", QSize(10, 10)), QSize(10, 10));
    }

    void anUnknownSizeIsRefusedByNothing()
    {
        const QSize canvas = DecodedCanvasSize("", "xyz", QSize());
        QVERIFY(HasDrawableSides(canvas));
        QVERIFY(!CanvasOutgrowsItsBytes(canvas, 1));
    }

    void canvasOutgrowsItsBytes_data()
    {
        QTest::addColumn<QSize>("canvas");
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<bool>("outgrows");
        QTest::newRow("4096 squared from one byte decodes")
            << QSize(4096, 4096) << qint64(1) << false;
        QTest::newRow("one more row from 29 bytes does not")
            << QSize(4096, 4097) << qint64(29) << true;
        QTest::newRow("a 45 MP photo of 130 KB") << QSize(8192, 5464) << qint64(130000) << false;
        QTest::newRow("a 20 MP one-colour PNG of 2.5 KB")
            << QSize(5000, 4000) << qint64(2500) << false;
        QTest::newRow("the same pixels from 1 KB") << QSize(5000, 4000) << qint64(1000) << true;
    }

    void canvasOutgrowsItsBytes()
    {
        QFETCH(QSize, canvas);
        QFETCH(qint64, bytes);
        QFETCH(bool, outgrows);
        QCOMPARE(CanvasOutgrowsItsBytes(canvas, bytes), outgrows);
    }

    void sidesUpTo65535AreDrawable()
    {
        QVERIFY(HasDrawableSides(QSize(65535, 65535)));
        QVERIFY(!HasDrawableSides(QSize(65536, 1)));
        QVERIFY(!HasDrawableSides(QSize(1, 65536)));
    }

    void aHugeVectorPictureIsDrawnAtMost4096Squared()
    {
        QCOMPARE(VectorRenderingSize(QSize(12000, 12000)), QSize(4096, 4096));
        QCOMPARE(VectorRenderingSize(QSize(16000, 4000)), QSize(8192, 2048));
        QVERIFY(!VectorRenderingSize(QSize(1920, 1080)).isValid());
    }
};

QTEST_MAIN(TestPictureSizeGuard)
#include "tst_picturesizeguard.moc"

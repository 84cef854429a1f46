/*
 * Checks two things about a full-screen picture: the size at which it is decoded for each fill
 * mode, and how close the composed frame comes to one painted from the fully decoded file. It also
 * checks that CPicture::LoadFile reports the upright whole size to its callback and decodes to the
 * size the callback returns. One photo is written before the tests run and is then shared by those
 * that need a file.
 */
#include "media/cpicture.h"
#include "media/viewerframe.h"
#include "support/detailedphoto.h"

#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdlib>

Q_DECLARE_METATYPE(FillMode)

namespace {

// The expected sizes in the table below are worked out for this size and change with it.
const QSize kScreen(1920, 1080);

ViewerFrameLayout screenLayout(FillMode mode)
{
    ViewerFrameLayout layout;
    layout.size = kScreen;
    layout.fillMode = mode;
    layout.background = 0x204060;
    return layout;
}

// The frame as it looked when every picture was decoded whole and then scaled smoothly.
QImage frameFromTheWholePicture(const QString &path, const ViewerFrameLayout &layout)
{
    CPicture whole;
    // A failed load returns a null image, which fails the caller's size check before any pixels
    // are compared.
    if (!whole.LoadFile(path))
        return {};
    QImage frame(layout.size, QImage::Format_RGB32);
    QPainter painter(&frame);
    PaintViewerFrame(painter, layout, &whole);
    return frame;
}

// Mean absolute difference per channel, in levels of 0 to 255.
double meanDifference(const QImage &a, const QImage &b)
{
    qint64 sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        // Reading a line as QRgb needs 32-bit pixels in both images, and b must be at least as
        // large as a.
        const auto *lineA = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *lineB = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            sum += std::abs(qRed(lineA[x]) - qRed(lineB[x])) +
                   std::abs(qGreen(lineA[x]) - qGreen(lineB[x])) +
                   std::abs(qBlue(lineA[x]) - qBlue(lineB[x]));
        }
    }
    // For 1920x1080 frames that differ by 2 in each channel, the sum is 12441600, and divided by 3
    // x 2073600 it gives 2.0.
    return double(sum) / (3.0 * double(a.width()) * double(a.height()));
}

} // namespace

class TestViewerFrame : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_folder;
    QString m_photo;

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        m_photo = m_folder.filePath(QStringLiteral("photo.jpg"));
        QVERIFY(WriteDetailedPhoto(m_photo));
    }

    void decodeSizeByFillMode_data()
    {
        QTest::addColumn<QSize>("whole");
        QTest::addColumn<FillMode>("mode");
        QTest::addColumn<QSize>("decoded");
        // On a 1920x1080 screen.
        QTest::newRow("3:2, normal: the letterbox")
            << QSize(6000, 4000) << FillMode::FillNormal << QSize(1620, 1080);
        // Each side is scaled by itself here, 6000 to 1920 and 4000 to 1080, so the 3:2 shape is
        // not kept.
        QTest::newRow("3:2, stretch: the screen")
            << QSize(6000, 4000) << FillMode::FillStretch << QSize(1920, 1080);
        // The larger ratio counts when the screen must be covered: 1920/6000 is 0.32 and 1080/4000
        // is 0.27, so the height becomes 4000 x 0.32 = 1280.
        QTest::newRow("3:2, zoom: overhangs above and below")
            << QSize(6000, 4000) << FillMode::FillZoom << QSize(1920, 1280);
        // Here the height decides: 1080/1500 is 0.72 against 1920/4000 = 0.48, giving a width of
        // 4000 x 0.72 = 2880.
        QTest::newRow("wide, zoom: overhangs left and right")
            << QSize(4000, 1500) << FillMode::FillZoom << QSize(2880, 1080);
        QTest::newRow("the screen's shape") << QSize(3840, 2160) << FillMode::FillZoom << kScreen;
        QTest::newRow("smaller than the screen: whole")
            << QSize(1000, 800) << FillMode::FillNormal << QSize(1000, 800);
        // One side that has to grow is enough to keep the whole picture, even though the height
        // would shrink from 3000 to 1080.
        QTest::newRow("stretched wider than it is: whole")
            << QSize(1000, 3000) << FillMode::FillStretch << QSize(1000, 3000);
        // Covering the screen takes a scale of 1080/1000 = 1.08, more pixels than the file has.
        QTest::newRow("zoomed larger than it is: whole")
            << QSize(3000, 1000) << FillMode::FillZoom << QSize(3000, 1000);
    }

    void decodeSizeByFillMode()
    {
        QFETCH(QSize, whole);
        QFETCH(FillMode, mode);
        QFETCH(QSize, decoded);
        QCOMPARE(ViewerDecodeSize(whole, screenLayout(mode)), decoded);
    }

    void decodingAtScreenSizeLosesNoQuality_data()
    {
        QTest::addColumn<FillMode>("mode");
        QTest::newRow("normal") << FillMode::FillNormal;
        QTest::newRow("stretch") << FillMode::FillStretch;
        QTest::newRow("zoom") << FillMode::FillZoom;
    }

    void decodingAtScreenSizeLosesNoQuality()
    {
        QFETCH(FillMode, mode);
        const ViewerFrameLayout layout = screenLayout(mode);
        const QImage frame = ComposeViewerFrame(m_photo, layout);
        const QImage reference = frameFromTheWholePicture(m_photo, layout);
        // Both sizes are checked first because meanDifference walks the second image by the first
        // one's width and height.
        QCOMPARE(frame.size(), kScreen);
        QCOMPARE(reference.size(), kScreen);
        const double difference = meanDifference(frame, reference);
        qInfo("mean difference %.3f levels", difference);
        QVERIFY2(difference <= 2.0, qPrintable(QString::number(difference)));
    }

    void aPictureDecodedSmallerKeepsItsWholeSize()
    {
        CPicture whole;
        QVERIFY(whole.LoadFile(m_photo));
        CPicture small;
        QSize asked;
        QVERIFY(small.LoadFile(m_photo, [&asked](const QSize &wholeSize) {
            asked = wholeSize;
            return QSize(1620, 1080);
        }));
        // An invalid QSize would still be here if the callback had not been called.
        QCOMPARE(asked, QSize(6000, 4000));
        QCOMPARE(small.image().size(), QSize(1620, 1080));
        // The measured size comes from the whole picture, so decoding fewer pixels must not change
        // it.
        QCOMPARE(small.HimetricSize(), whole.HimetricSize());
    }

    void aTurnedCameraPictureIsMeasuredUpright()
    {
        // Stored 600x400 with the camera's note to turn it a quarter: upright 400x600.
        QImage stored(600, 400, QImage::Format_RGB32);
        stored.fill(Qt::darkGreen);
        const QString path = m_folder.filePath(QStringLiteral("turned.jpg"));
        QImageWriter writer(path, "jpg");
        writer.setTransformation(QImageIOHandler::TransformationRotate90);
        QVERIFY(writer.write(stored));

        CPicture picture;
        QSize asked;
        // The callback answers in upright terms as well, so 200x300 is half of the 400x600 it is
        // told.
        QVERIFY(picture.LoadFile(path, [&asked](const QSize &wholeSize) {
            asked = wholeSize;
            return QSize(200, 300);
        }));
        QCOMPARE(asked, QSize(400, 600));
        QCOMPARE(picture.image().size(), QSize(200, 300));
        // HIMETRIC counts 2540 units to the inch: 400 x 2540 / 96 is 10583.3, and 600 x 2540 / 96
        // is 15875.
        QCOMPARE(picture.HimetricSize(), QSize(10583, 15875)); // 400x600 at 96 dpi
    }
};

QTEST_MAIN(TestViewerFrame)
#include "tst_viewerframe.moc"

#include "media/cpicture.h"
#include "support/bytesread.h"
#include "support/svgnamingapipe.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Tells whether anyone opened a named pipe for reading, and never leaves that reader waiting:
// a writer stands ready at the other end, so a faulty load ends and the test fails instead of
// hanging.
class PipeReaderWatch
{
public:
    explicit PipeReaderWatch(const QString &pipe) : m_pipe(QFile::encodeName(pipe))
    {
        m_writer = std::thread([this] {
            const int fd = ::open(m_pipe.constData(), O_WRONLY | O_CLOEXEC);
            if (fd != -1 && !m_finishing.load())
                m_opened = true;
            if (fd != -1)
                ::close(fd);
        });
    }
    ~PipeReaderWatch()
    {
        // Our own reader lets the writer's open return.
        m_finishing = true;
        const int fd = ::open(m_pipe.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        m_writer.join();
        if (fd != -1)
            ::close(fd);
    }
    bool openedSoFar() const { return m_opened.load(); }

private:
    QByteArray m_pipe;
    std::atomic<bool> m_finishing{false};
    std::atomic<bool> m_opened{false};
    std::thread m_writer;
};

} // namespace

class TestCPicture : public QObject
{
    Q_OBJECT

private:
    // One folder serves the whole run, because Qt Test calls the slots on a single object; it is
    // removed with that object. Writing a name again, as with dpi.jpg for each row, replaces the
    // earlier file.
    QTemporaryDir m_folder;

    QString writePicture(const QString &name, int width, int height, int dotsPerMetre = 0,
                         const char *format = "JPG")
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        if (dotsPerMetre > 0) {
            image.setDotsPerMeterX(dotsPerMetre);
            image.setDotsPerMeterY(dotsPerMetre);
        }
        const QString path = m_folder.filePath(name);
        // qFatal ends the program, because the test macros return without a value and so cannot be
        // used in a function that returns a path.
        if (!image.save(path, format))
            qFatal("cannot write test picture");
        return path;
    }

    static QString fixture(const char *name)
    {
        return QStringLiteral(VORLENT_FIXTURES "/pictures/") + QLatin1String(name);
    }

    QString writeBytes(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_folder.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write test file");
        file.write(bytes);
        return path;
    }

private slots:
    // Runs once, before the other tests. The call is static, so the tests that load very large
    // pictures need no setup of their own.
    void initTestCase() { CPicture::AllowCameraSizedPictures(); }

    void himetricSizeFollowsTheResolution_data()
    {
        QTest::addColumn<int>("dotsPerMetre");
        QTest::addColumn<QSize>("himetric");
        QTest::addColumn<QSize>("pixelsAt96");

        // 400 by 300 pixels: at 96 dpi 10583 by 7938 (7937.5 rounds up).
        QTest::newRow("none stated counts as 96 dpi") << 0 << QSize(10583, 7938) << QSize(400, 300);
        // The sizes are those of a whole 72 dpi: 400 * 2540 / 72 = 14111, while 2835 dots per
        // metre taken literally would give 14109. At 96 dpi the same width covers 400 * 96 / 72 =
        // 533 pixels.
        QTest::newRow("72 dpi") << 2835 << QSize(14111, 10583) << QSize(533, 400);
        QTest::newRow("300 dpi") << 11811 << QSize(3387, 2540) << QSize(128, 96);
    }

    void himetricSizeFollowsTheResolution()
    {
        QFETCH(int, dotsPerMetre);
        QFETCH(QSize, himetric);
        QFETCH(QSize, pixelsAt96);
        CPicture picture;
        QVERIFY(picture.LoadFile(writePicture(QStringLiteral("dpi.jpg"), 400, 300, dotsPerMetre)));
        QVERIFY(picture.IsLoaded());
        QCOMPARE(picture.HimetricSize(), himetric);
        QCOMPARE(picture.PixelSize(96, 96), pixelsAt96);
        QCOMPARE(picture.WholePixelSize(), QSize(400, 300)); // the stated resolution aside
    }

    // The viewer decodes pictures at the size of the screen; their size in hundredths of a
    // millimetre, and so every fit decision, must not follow.
    void himetricSizeIsTheSameAtAnyDecodingSize_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("reduced");

        const QSize half(200, 150);
        QTest::newRow("JPEG at 300 dpi")
            << writePicture(QStringLiteral("300.jpg"), 400, 300, 11811) << half;
        QTest::newRow("PNG at 300 dpi")
            << writePicture(QStringLiteral("300.png"), 400, 300, 11811, "PNG") << half;
        QTest::newRow("BMP at 72 dpi")
            << writePicture(QStringLiteral("72.bmp"), 400, 300, 2835, "BMP") << half;
        QTest::newRow("PNG without a resolution")
            << writePicture(QStringLiteral("none.png"), 400, 300, 0, "PNG") << half;
        QTest::newRow("a 6 by 4 PNG at 300 dpi") << fixture("stated-300dpi.png") << QSize(3, 2);
    }

    void himetricSizeIsTheSameAtAnyDecodingSize()
    {
        QFETCH(QString, path);
        QFETCH(QSize, reduced);
        CPicture whole;
        QVERIFY(whole.LoadFile(path));
        CPicture smaller;
        // The second argument is a function that is given a size and returns the one to decode at.
        // The test ignores its input and asks for the size in the row.
        QVERIFY(smaller.LoadFile(path, [reduced](const QSize &) { return reduced; }));
        QCOMPARE(smaller.image().size(), reduced);
        QCOMPARE(smaller.HimetricSize(), whole.HimetricSize());
        QCOMPARE(smaller.WholePixelSize(), whole.image().size());
    }

    void badFilesLoadNothingAndDropThePreviousPicture_data()
    {
        QTest::addColumn<QString>("path");
        const QByteArray jpeg = [this] {
            QFile file(writePicture(QStringLiteral("whole.jpg"), 64, 48));
            file.open(QIODevice::ReadOnly);
            return file.readAll();
        }();
        QTest::newRow("missing") << m_folder.filePath(QStringLiteral("missing.jpg"));
        QTest::newRow("empty") << writeBytes(QStringLiteral("empty.jpg"), {});
        QTest::newRow("text with a picture name")
            << writeBytes(QStringLiteral("text.jpg"), "no picture here\n");
        QTest::newRow("only the header of a jpeg")
            << writeBytes(QStringLiteral("header.jpg"), jpeg.left(20));
        QTest::newRow("a folder") << m_folder.path();
    }

    void badFilesLoadNothingAndDropThePreviousPicture()
    {
        QFETCH(QString, path);
        CPicture picture;
        // A good picture goes in first, so the zero sizes below prove that the failed load cleared
        // it; on a fresh object they would hold anyway.
        QVERIFY(picture.LoadFile(writePicture(QStringLiteral("good.bmp"), 8, 8, 0, "BMP")));
        QVERIFY(!picture.LoadFile(path));
        QVERIFY(!picture.IsLoaded());
        QCOMPARE(picture.HimetricSize(), QSize(0, 0));
        QCOMPARE(picture.PixelSize(96, 96), QSize(0, 0));
        QCOMPARE(picture.WholePixelSize(), QSize(0, 0));
    }

    // A failed background is tried again at every paint; reading in a file that no decoder
    // knows took seconds for a few hundred megabytes each time.
    void aFileNoDecoderKnowsIsNotReadIn()
    {
        const QString path = writeBytes(QStringLiteral("video.jpg"), "not a picture");
        QFile file(path);
        QVERIFY(file.resize(256 * 1024 * 1024)); // sparse: no disk, and zeros when read
        const qint64 before = BytesReadByThisProcess();
        CPicture picture;
        QVERIFY(!picture.LoadFile(path));
        // The limit is 1 MB for a file of 256 MB, so reading it whole would exceed it 256 times
        // over. Taking the difference leaves out what earlier tests read.
        QCOMPARE_LT(BytesReadByThisProcess() - before, 1024 * 1024);
    }

    void withoutAPictureEverySizeIsZero()
    {
        const CPicture picture;
        QCOMPARE(picture.HimetricSize(), QSize(0, 0));
        QCOMPARE(picture.PixelSize(96, 96), QSize(0, 0));
        QCOMPARE(picture.WholePixelSize(), QSize(0, 0));
    }

    void aTruncatedJpegNeverCrashes()
    {
        QFile file(writePicture(QStringLiteral("cut.jpg"), 320, 240));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray half = file.readAll().left(int(file.size() / 2));
        CPicture picture;
        // The decoder may give the part it has; either way the picture is whole or absent.
        if (picture.LoadFile(writeBytes(QStringLiteral("half.jpg"), half)))
            QCOMPARE(picture.image().size(), QSize(320, 240));
        else
            QVERIFY(!picture.IsLoaded());
    }

    void aLargeCameraPictureLoads()
    {
        // 45 megapixels: more than Qt decodes by default.
        CPicture picture;
        // 8192 * 5464 pixels at 4 bytes each take about 171 MB, above the 128 MB that Qt 6 allows
        // an image reader by default, so without a raised limit this load fails.
        QVERIFY(picture.LoadFile(writePicture(QStringLiteral("camera.jpg"), 8192, 5464)));
        QCOMPARE(picture.image().size(), QSize(8192, 5464));
    }

    // A few bytes that state hundreds of megapixels have nothing to fill them with; decoding
    // them took seconds on the UI thread and most of the memory limit.
    void aFileStatingFarMorePixelsThanItHoldsIsRefused_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("GIF of 29 bytes") << fixture("header-only-36098x4098.gif");
        QTest::newRow("GIF frame of 553 pixels on a screen of 36098")
            << fixture("small-frame-on-36098x4098-screen.gif");
        QTest::newRow("BMP that ends at once") << fixture("header-only-16000x16000-rle.bmp");
        // Going by its file name this one states 5 * 1048579, about 5.2 million pixels, fewer than
        // the 20 million of blank.png, which must load. A limit on the pixel count alone would let
        // it through.
        QTest::newRow("BMP a million pixels high, which scaling crashed on")
            << fixture("header-only-5x1048579.bmp");
        QTest::newRow("JPEG cut off after its first bytes")
            << fixture("header-only-12000x12000.jpg");
    }

    void aFileStatingFarMorePixelsThanItHoldsIsRefused()
    {
        QFETCH(QString, path);
        CPicture picture;
        QVERIFY(!picture.LoadFile(path));
        QVERIFY(!picture.IsLoaded());
    }

    void theDensestCodingOfARealPictureStillLoads()
    {
        // One colour at one bit a pixel, at the strongest compression: the most pixels a byte
        // of a real picture holds.
        QImage blank(5000, 4000, QImage::Format_Mono);
        blank.fill(0);
        const QString path = m_folder.filePath(QStringLiteral("blank.png"));
        QVERIFY(blank.save(path, "PNG", 0));
        // Holds only for a file of at most 4882 bytes: 4882 * 4096 = 19,996,672, just below 20
        // million. With a larger file the load below would say little about the densest coding.
        QVERIFY2(QFileInfo(path).size() * 4096 < 5000 * 4000, "the picture is not dense enough");
        CPicture picture;
        QVERIFY(picture.LoadFile(path));
        QCOMPARE(picture.image().size(), QSize(5000, 4000));
    }

    void aPictureOfTheLongestSideLoadsAndDrawsReduced()
    {
        CPicture picture;
        const QString path = writePicture(QStringLiteral("strip.png"), 65535, 2, 0, "PNG");
        // Scaling 65535 by 2 down to a width of 1920 gives a height of about 0.06, which rounds to
        // 0; the 1 keeps the size from being empty.
        QVERIFY(picture.LoadFile(path, [](const QSize &) { return QSize(1920, 1); }));
        QCOMPARE(picture.image().size(), QSize(1920, 1));
    }

    // A reader that follows references opens files the evening names behind our back: an SVG
    // naming a named pipe hung the program for good. Such pictures were drawn before, the huge
    // vector picture among them; now none of them is a picture of an evening, whatever its name.
    void aPictureThatCouldOpenOtherFilesIsRefused_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("SVG named .jpg naming a named pipe")
            << WriteSvgNamingAPipe(QDir(m_folder.path()), QStringLiteral("dia.jpg"));
        QTest::newRow("SVG named .svg") << fixture("vector-12000x12000.svg");
        QTest::newRow("compressed SVG named .jpg") << fixture("compressed-vector.jpg");
    }

    void aPictureThatCouldOpenOtherFilesIsRefused()
    {
        QFETCH(QString, path);
        const QString pipe = m_folder.filePath(QStringLiteral("pipe"));
        PipeReaderWatch watch(pipe);
        CPicture picture;
        QVERIFY(picture.LoadFile(writePicture(QStringLiteral("before.png"), 8, 8, 0, "PNG")));
        QVERIFY(!picture.LoadFile(path));
        QVERIFY(!picture.IsLoaded());
        QVERIFY2(!watch.openedSoFar(), "the named pipe was opened");
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(!picture.LoadBytes(file.readAll()));
        QVERIFY(!watch.openedSoFar());
    }

    // The formats of real photos and drawings load by their content whatever they are named.
    void aRealPictureStillLoadsByItsContent_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("JPEG") << writePicture(QStringLiteral("photo.jpg"), 40, 30);
        QTest::newRow("PNG named .jpg")
            << writePicture(QStringLiteral("png.jpg"), 40, 30, 0, "PNG");
        QTest::newRow("BMP") << writePicture(QStringLiteral("photo.bmp"), 40, 30, 0, "BMP");
        QTest::newRow("PPM") << writePicture(QStringLiteral("photo.ppm"), 40, 30, 0, "PPM");
        QTest::newRow("XPM") << writePicture(QStringLiteral("photo.xpm"), 40, 30, 0, "XPM");
    }

    void aRealPictureStillLoadsByItsContent()
    {
        QFETCH(QString, path);
        CPicture picture;
        QVERIFY(picture.LoadFile(path));
        QCOMPARE(picture.image().size(), QSize(40, 30));
    }

    void drawingWithoutAPictureDrawsNothing()
    {
        CPicture picture;
        QImage frame(10, 10, QImage::Format_RGB32);
        frame.fill(Qt::black);
        QPainter painter(&frame);
        QVERIFY(!picture.DrawWhole(painter, {0, 0, 10, 10}));
        QVERIFY(!picture.DrawPart(painter, {0, 0, 10, 10}, {0, 0, 100, 100}));
        painter.end();
        QCOMPARE(frame.pixelColor(5, 5), QColor(Qt::black));
    }

    void drawWholeStretchesIntoTheRectangle()
    {
        CPicture picture;
        QVERIFY(picture.LoadFile(writePicture(QStringLiteral("fill.bmp"), 4, 4, 0, "BMP")));
        QImage frame(20, 10, QImage::Format_RGB32);
        frame.fill(Qt::black);
        QPainter painter(&frame);
        // The four numbers act as left, top, right and bottom, with right and bottom just outside:
        // the 4 by 4 picture fills columns 5 to 14 and rows 2 to 7. Read as a width and a height,
        // 15 and 8 would reach column 19 and row 9, and the black checks at (15, 7) and (14, 8)
        // would fail.
        QVERIFY(picture.DrawWhole(painter, {5, 2, 15, 8}));
        painter.end();
        QCOMPARE(frame.pixelColor(5, 2), QColor(Qt::darkCyan));
        QCOMPARE(frame.pixelColor(14, 7), QColor(Qt::darkCyan));
        QCOMPARE(frame.pixelColor(15, 7), QColor(Qt::black));
        QCOMPARE(frame.pixelColor(14, 8), QColor(Qt::black));
        QCOMPARE(frame.pixelColor(4, 2), QColor(Qt::black));
    }
};

// The class is declared in a .cpp file, so the code that moc generates for Q_OBJECT has to be
// included here, after the class.
QTEST_MAIN(TestCPicture)
#include "tst_cpicture.moc"

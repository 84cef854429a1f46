// Whether a background picture is blown up on the screen, and so earns the warning about
// unsharpness: its pixels against the screen's, never its stated resolution.
#include "media/cpicture.h"
#include "options/smallbackground.h"

#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr int k72Ppi = 2835; // dots per metre
constexpr int k300Ppi = 11811;

} // namespace

class TestBackgroundPictureSize : public QObject
{
    Q_OBJECT

private slots:
    void blownUpByPixelsAlone_data();
    void blownUpByPixelsAlone();
    void nothingLoadedIsNotBlownUp();

private:
    QTemporaryDir m_folder;
};

void TestBackgroundPictureSize::blownUpByPixelsAlone_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<int>("dotsPerMetre"); // 0: none stated
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<bool>("blownUp");

    const QSize wide(400, 200);
    QTest::newRow("the screen's size at 300 ppi") << wide << k300Ppi << wide << false;
    QTest::newRow("the screen's size at 72 ppi") << wide << k72Ppi << wide << false;
    QTest::newRow("the screen's size, none stated") << wide << 0 << wide << false;
    QTest::newRow("twice the screen at 300 ppi") << wide * 2 << k300Ppi << wide << false;
    QTest::newRow("a little smaller") << QSize(368, 184) << k300Ppi << wide << false;
    QTest::newRow("half the screen at 72 ppi") << wide / 2 << k72Ppi << wide << true;
    QTest::newRow("half the screen at 300 ppi") << wide / 2 << k300Ppi << wide << true;
    QTest::newRow("too narrow only") << QSize(352, 200) << 0 << wide << true;
    QTest::newRow("too low only") << QSize(400, 176) << 0 << wide << true;
    QTest::newRow("upright on a wide screen") << QSize(200, 400) << 0 << wide << true;
    QTest::newRow("upright on an upright screen")
        << QSize(200, 400) << k300Ppi << QSize(200, 400) << false;
}

void TestBackgroundPictureSize::blownUpByPixelsAlone()
{
    QFETCH(QSize, picture);
    QFETCH(int, dotsPerMetre);
    QFETCH(QSize, screen);
    QFETCH(bool, blownUp);
    QImage image(picture, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    if (dotsPerMetre > 0) {
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
    }
    const QString path = m_folder.filePath(QStringLiteral("picture.jpg"));
    QVERIFY(image.save(path, "JPG"));
    // The options dialog decodes a large picture smaller for its sample; the judgement is on
    // the whole picture all the same.
    CPicture loaded;
    QVERIFY(loaded.LoadFile(path, [](const QSize &whole) { return whole / 4; }));
    QCOMPARE(IsBlownUpOnScreen(loaded, screen), blownUp);
}

void TestBackgroundPictureSize::nothingLoadedIsNotBlownUp()
{
    QVERIFY(!IsBlownUpOnScreen(CPicture(), QSize(1920, 1080)));
}

QTEST_GUILESS_MAIN(TestBackgroundPictureSize)
#include "tst_backgroundpicturesize.moc"

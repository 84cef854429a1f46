// Runs on a real X display (a private Xvfb of 1920x1080): the capture must hold what the
// screen showed, pixel for pixel.
#include "platform/screendesktopgrab.h"
#include "presentation/screencapture.h"
#include "project/vorlentdataset.h"
#include "support/x11requirements.h"

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

// Lets PixelRect be a column type of the data table and be read back with QFETCH.
Q_DECLARE_METATYPE(PixelRect)

namespace {

// Four different colours make a shifted or mirrored picture show up. Swapped red and blue channels
// show too, as they would exchange the two left quarters.
const QColor kTopLeft(200, 30, 30);
const QColor kTopRight(30, 200, 30);
const QColor kBottomLeft(30, 30, 200);
const QColor kBottomRight(220, 220, 40);

/** A frameless window over the whole screen in four coloured quarters. */
class QuarterWindow : public QWidget
{
public:
    // Without a frame the painted area begins at the window's own corner, so window and screen
    // coordinates agree once the window covers the screen.
    QuarterWindow() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {}

    // The colour the window paints at a point of the screen.
    QColor colourAt(QPoint point) const
    {
        // The halves must be split as in paintEvent: on 1920 by 1080, x 959 is still left and 960
        // is right, y 539 is still top and 540 is bottom.
        const bool left = point.x() < width() / 2;
        const bool top = point.y() < height() / 2;
        return top ? (left ? kTopLeft : kTopRight) : (left ? kBottomLeft : kBottomRight);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const int w = width() / 2;
        const int h = height() / 2;
        // The right and lower quarters take what is left over, so an odd width or height leaves no
        // unpainted strip.
        painter.fillRect(0, 0, w, h, kTopLeft);
        painter.fillRect(w, 0, width() - w, h, kTopRight);
        painter.fillRect(0, h, w, height() - h, kBottomLeft);
        painter.fillRect(w, h, width() - w, height() - h, kBottomRight);
    }
};

} // namespace

// The quarter window is shown once in initTestCase and stays up for all tests, as they compare
// captures with its colours.
class TestX11ScreenCapture : public QObject
{
    Q_OBJECT

private:
    // A widget can be a member here because QTEST_MAIN creates the application object before the
    // test object.
    QuarterWindow m_window;
    QTemporaryDir m_folder;
    // Must stay declared before m_capture, which is built from it.
    ScreenDesktopGrab m_grab;
    ScreenCapture m_capture{m_grab};

    // The path written by one capture of project, or empty when it failed or took nothing.
    QString capture(const VorlentDataset &project, QString *why = nullptr)
    {
        // Both spies are connected before the capture starts, so a signal sent during the call is
        // not missed. An empty result can mean a refusal, ten seconds without a signal, or a
        // reported failure; only the last one fills why.
        QSignalSpy written(&m_capture, &ScreenCapture::written);
        QSignalSpy failed(&m_capture, &ScreenCapture::failed);
        if (!m_capture.capture(project))
            return {};
        if (!QTest::qWaitFor([&] { return !written.isEmpty() || !failed.isEmpty(); }, 10000))
            return {};
        if (why && !failed.isEmpty())
            *why = failed.first().first().toString();
        return written.isEmpty() ? QString() : written.first().first().toString();
    }

    // A project in which a capture may be taken: CaptureRow points at row 2, and that row has to
    // be in the Process state.
    VorlentDataset capturingProject() const
    {
        VorlentDataset project;
        project.ResetDefaults({});
        project.ProjectPath = m_folder.filePath(QStringLiteral("Avond.vrl"));
        project.CaptureFile = QStringLiteral("F:\\Shows\\Zomer.exe");
        project.CaptureElapsed = 5;
        project.CaptureRow = 2;
        project.series[2].state = SeriesState::Process;
        return project;
    }

    // The name is made of the project's file name, the file name at the end of the Windows path in
    // CaptureFile, and CaptureElapsed in brackets.
    QString captureFile() const
    {
        return m_folder.filePath(QStringLiteral("Avond.vrl - Zomer.exe (5).bmp"));
    }

private slots:
    void initTestCase()
    {
        const QString missing = MissingX11Requirements({});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        QVERIFY(m_folder.isValid());
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // The rectangles in the data table are written for exactly this screen size.
        QCOMPARE(screen.size(), QSize(1920, 1080));
        m_window.setGeometry(screen);
        m_window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_window));
        // The server has the window's pixels once a grab of the screen shows them.
        QTRY_COMPARE(QGuiApplication::primaryScreen()
                         ->grabWindow(0, 1900, 1060, 1, 1)
                         .toImage()
                         .pixelColor(0, 0),
                     kBottomRight);
    }

    // Runs before each data row too; a file left by the row before would push the next capture on
    // to the name with (6).
    void init() { QFile::remove(captureFile()); }

    void theFileHoldsWhatTheScreenShowed_data()
    {
        QTest::addColumn<int>("monitorId");
        QTest::addColumn<PixelRect>("recorded");
        QTest::addColumn<PixelRect>("source");
        const PixelRect screen{0, 0, 1920, 1080};
        // Lies round the middle of the screen and so holds parts of all four quarters; a grab that
        // ignored its origin would fail the probes.
        const PixelRect middle{760, 440, 1160, 640};
        QTest::newRow("-1: the primary screen") << -1 << PixelRect{} << screen;
        QTest::newRow("the recorded rectangle of the monitor") << 0 << middle << middle;
        QTest::newRow("no rectangle recorded: the screen MonitorForId gives")
            << 3 << PixelRect{} << screen;
        QTest::newRow("past the table: the screen MonitorForId gives") << 25 << middle << screen;
    }

    void theFileHoldsWhatTheScreenShowed()
    {
        QFETCH(int, monitorId);
        QFETCH(PixelRect, recorded);
        QFETCH(PixelRect, source);
        VorlentDataset project = capturingProject();
        project.MonitorID = monitorId;
        // Ids outside 0 to 19 have no place in the table. For 25 the recorded rectangle is
        // therefore not stored, and the whole screen is expected.
        if (monitorId >= 0 && monitorId < 20)
            project.MonitorRectTable[size_t(monitorId)] = recorded;

        QCOMPARE(capture(project), captureFile());
        QFile file(captureFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QCOMPARE(bytes.left(2), QByteArray("BM"));
        // Read from the raw bytes, since a decoded image need not tell the depth of the file.
        // Offset 28 is 14 bytes of file header plus 14 into the info header, low byte first.
        QCOMPARE(int(bytes[28]), 24); // bits per pixel

        const QImage image = QImage::fromData(bytes, "BMP");
        QCOMPARE(image.size(), QSize(source.width(), source.height()));
        // The corners catch a wrong edge; the last two probes lie on either side of the centre, on
        // the full screen at (959, 539) and (960, 540), so a shift by one pixel changes a colour.
        const QList<QPoint> probes{{0, 0},
                                   {image.width() - 1, 0},
                                   {0, image.height() - 1},
                                   {image.width() - 1, image.height() - 1},
                                   {image.width() / 2 - 1, image.height() / 2 - 1},
                                   {image.width() / 2, image.height() / 2}};
        for (const QPoint probe : probes) {
            // Moves a point of the image to its place on the screen: (0, 0) of the middle
            // rectangle is (760, 440), in the top left quarter.
            const QPoint onScreen = probe + QPoint(source.left, source.top);
            QCOMPARE(image.pixelColor(probe), m_window.colourAt(onScreen));
        }
    }

    // With the name for 5 seconds taken, the capture must go to the next free number, 6, and leave
    // the older bytes alone.
    void anEarlierFileIsKept()
    {
        QFile old(captureFile());
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("an older capture");
        old.close();
        VorlentDataset project = capturingProject();
        QVERIFY(!capture(project).isEmpty());
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("an older capture"));
        const QString next = m_folder.filePath(QStringLiteral("Avond.vrl - Zomer.exe (6).bmp"));
        QCOMPARE(QImage(next, "BMP").size(), QSize(1920, 1080));
        // init() removes only the file with (5), so this one has to be cleared here.
        QVERIFY(QFile::remove(next));
    }

    void nothingOnceTheSeriesHasEnded()
    {
        VorlentDataset project = capturingProject();
        project.series[2].state = SeriesState::Idle;
        // Called directly, because the helper returns an empty path for a late failure as well;
        // here the capture has to be refused at once.
        QVERIFY(!m_capture.capture(project));
        QVERIFY(!QFile::exists(captureFile()));
    }

    void nothingWhereTheFolderIsGone()
    {
        VorlentDataset project = capturingProject();
        project.ProjectPath = m_folder.filePath(QStringLiteral("gone/Avond.vrl"));
        QString why;
        QVERIFY(capture(project, &why).isEmpty());
        // A reason that names the folder proves that the failed signal came, and not a refusal or
        // a timeout.
        QVERIFY2(why.contains(m_folder.filePath(QStringLiteral("gone"))), qPrintable(why));
    }

    // A display that shows black, as Xwayland's grabs do, gives no capture and says so.
    void aBlackScreenIsNoCapture()
    {
        QWidget black(nullptr, Qt::Window | Qt::FramelessWindowHint);
        black.setStyleSheet(QStringLiteral("background: black"));
        black.setAutoFillBackground(true);
        black.setGeometry(QGuiApplication::primaryScreen()->geometry());
        black.show();
        QVERIFY(QTest::qWaitForWindowExposed(&black));
        // The same pixel is yellow in the quarter window, so black here means that the new window
        // has reached the screen.
        QTRY_COMPARE(QGuiApplication::primaryScreen()
                         ->grabWindow(0, 1900, 1060, 1, 1)
                         .toImage()
                         .pixelColor(0, 0),
                     QColor(Qt::black));
        VorlentDataset project = capturingProject();
        QString why;
        const QString written = capture(project, &why);
        black.hide();
        QVERIFY2(written.isEmpty(), qPrintable(written));
        // A refusal or a timeout would leave why empty, so this also shows that the black grab was
        // reported.
        QCOMPARE(why, CaptureFailureText(GrabFailure::Black));
        QVERIFY(!QFile::exists(captureFile()));
    }
};

QTEST_MAIN(TestX11ScreenCapture)
#include "tst_x11_screencapture.moc"

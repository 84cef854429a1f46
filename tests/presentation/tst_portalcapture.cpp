// Screen captures through the desktop portal, against a stand-in portal on a session bus of
// the test's own: what the capture writes of the picture the portal answers with, and what
// the presenter reads when no picture comes.
#include "platform/portaldesktopgrab.h"
#include "presentation/screencapture.h"
#include "project/vorlentdataset.h"
#include "support/privatesessionbus.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDir>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

Q_DECLARE_METATYPE(PixelRect)

namespace {

// The laptop's 1920 and the projector's 1280 columns make 3200. The projector is only 720 high, so
// the 360 rows below it belong to the desktop but to no monitor.
constexpr QRect kDesktop{0, 0, 3200, 1080};
constexpr QRect kProjector{1920, 0, 1280, 720};
const QColor kLaptop(200, 30, 30);
const QColor kProjectorColour(30, 200, 30);
const QColor kCorner(30, 30, 200); // the projector's last 10 by 10 logical pixels

// What a portal makes of the desktop: the laptop red, the projector green with a blue corner,
// at scale pixels a logical pixel.
QImage desktopPicture(int scale)
{
    QImage picture(kDesktop.size() * scale, QImage::Format_RGB32);
    // A new QImage has undefined pixels; black is what stays visible in the strip below the
    // projector.
    picture.fill(Qt::black);
    QPainter painter(&picture);
    // From here on the rectangles are in logical pixels; at scale 2 the picture is 6400 by 2160
    // and the projector starts at column 3840.
    painter.scale(scale, scale);
    painter.fillRect(QRect(0, 0, 1920, 1080), kLaptop);
    painter.fillRect(kProjector, kProjectorColour);
    // QRect::bottomRight() is the last pixel inside, (3199, 719). Nine less gives (3190, 710),
    // from where 10 by 10 pixels end exactly in the projector's corner.
    painter.fillRect(QRect(kProjector.bottomRight() - QPoint(9, 9), QSize(10, 10)), kCorner);
    return picture;
}

// These are keys in Qt's process-wide list of connections. They must differ, so that client and
// portal each get a connection, and a unique bus name, of their own.
constexpr const char *kConnection = "vorlent-test-client";
constexpr const char *kPortalConnection = "vorlent-test-portal";

} // namespace

/**
 * The Screenshot interface of a desktop portal: it answers each call with the request's path
 * and then, as the portal does, with a Response signal on that path naming a picture file.
 */
class FakeScreenshotPortal : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Screenshot")

public:
    explicit FakeScreenshotPortal(const QString &folder) : m_folder(folder) {}

    // The code sent in the Response signal. Only 0 brings a picture file and a uri; any other
    // value leaves the results empty.
    uint response = 0;
    bool silent = false;  // true: the call is answered, the request never
    QImage picture;       // written into a file of its own for each answer
    bool withFile = true; // false: the answer names a file that is not there
    QVariantMap lastOptions;
    QString lastPicturePath;

public slots:
    // Q_SCRIPTABLE is needed because startPortal exports scriptable slots only. The returned path
    // is the call's reply; the outcome follows later as a signal on that path.
    Q_SCRIPTABLE QDBusObjectPath Screenshot(const QString &parentWindow, const QVariantMap &options)
    {
        Q_UNUSED(parentWindow);
        lastOptions = options;
        // message() is valid only while a D-Bus call is being handled. A sender ":1.7" becomes
        // "1_7", so with token "abc" the path ends in request/1_7/abc, which the client can work
        // out and listen on before it calls.
        QString sender = message().service().mid(1);
        sender.replace(u'.', u'_');
        const QString path =
            QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2")
                .arg(sender, options.value(QStringLiteral("handle_token")).toString());
        // The counter gives each answer a file name of its own, so a leftover from one call is not
        // mistaken for the next picture.
        lastPicturePath =
            QDir(m_folder).filePath(QStringLiteral("Screenshot-%1.png").arg(++m_count));
        if (withFile && response == 0)
            picture.save(lastPicturePath, "PNG");
        QVariantMap results;
        if (response == 0)
            results.insert(QStringLiteral("uri"), QUrl::fromLocalFile(lastPicturePath).toString());
        QDBusMessage answer = QDBusMessage::createSignal(
            path, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
        // The order makes the signal's signature: first the code, then the map of results.
        answer << response << results;
        if (silent)
            return QDBusObjectPath(path);
        // The answer comes after the call's reply, as from a portal that takes its picture.
        QMetaObject::invokeMethod(
            this, [answer] { QDBusConnection{QLatin1String(kPortalConnection)}.send(answer); },
            Qt::QueuedConnection);
        return QDBusObjectPath(path);
    }

private:
    QString m_folder;
    int m_count = 0;
};

class TestPortalCapture : public QObject
{
    Q_OBJECT

private:
    // One bus serves the whole run, started in initTestCase, while the portal on it is renewed for
    // each test.
    std::unique_ptr<PrivateSessionBus> m_bus;
    QTemporaryDir m_folder;
    std::unique_ptr<FakeScreenshotPortal> m_portal;

    // Looks up the connection by name and opens nothing, so initTestCase must have connected it
    // before.
    QDBusConnection client() const { return QDBusConnection{QLatin1String(kConnection)}; }

    bool startPortal()
    {
        QDBusConnection portalBus =
            QDBusConnection::connectToBus(m_bus->address(), QLatin1String(kPortalConnection));
        m_portal = std::make_unique<FakeScreenshotPortal>(m_folder.path());
        // The object is registered before the service name is taken, so whoever sees the name also
        // finds the object. If the first step fails, the name is not claimed.
        return portalBus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"),
                                        m_portal.get(), QDBusConnection::ExportScriptableSlots) &&
               portalBus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"));
    }

    void stopPortal()
    {
        QDBusConnection portalBus{QLatin1String(kPortalConnection)};
        portalBus.unregisterService(QStringLiteral("org.freedesktop.portal.Desktop"));
        portalBus.unregisterObject(QStringLiteral("/org/freedesktop/portal/desktop"));
        // Frees the connection's name. Otherwise the next connectToBus with this name would return
        // the old connection instead of opening a new one.
        QDBusConnection::disconnectFromBus(QLatin1String(kPortalConnection));
        // Comes last, when the object is no longer registered on the bus.
        m_portal.reset();
    }

    VorlentDataset capturingProject() const
    {
        VorlentDataset project;
        project.ResetDefaults({});
        // The index into MonitorRectTable, which puts the capture on the projector and not on the
        // laptop at the origin.
        project.MonitorID = 1;
        project.MonitorRectTable[1] = PixelRect::fromQRect(kProjector);
        project.ProjectPath = m_folder.filePath(QStringLiteral("avond.vrl"));
        project.CaptureFile = QStringLiteral("/shows/zomer.mp4");
        project.CaptureElapsed = 3;
        project.CaptureRow = 0;
        project.series[0].state = SeriesState::Process;
        return project;
    }

    // The name is made of the project's file name, the last part of CaptureFile and
    // CaptureElapsed: avond.vrl, zomer.mp4 and 3. A change to those values in capturingProject
    // must be followed here.
    QString captureFile() const
    {
        return m_folder.filePath(QStringLiteral("avond.vrl - zomer.mp4 (3).bmp"));
    }

    // One capture through the portal: the path written, or why none was.
    void captureOnce(QString *written, QString *why)
    {
        // The desktop is passed as a function with a fixed answer, so the result does not depend
        // on the screens of the machine running the test.
        PortalDesktopGrab grab(
            client(), [] { return kDesktop; }, 10000);
        ScreenCapture capture(grab);
        // Both spies are set up before the capture starts, so no signal is missed.
        QSignalSpy writtenSpy(&capture, &ScreenCapture::written);
        QSignalSpy failedSpy(&capture, &ScreenCapture::failed);
        // A failing check here leaves only this helper, not the calling test. Both strings then
        // stay as the caller set them.
        QVERIFY(capture.capture(capturingProject()));
        // Waits for either outcome; a capture that reported both would make the sum 2 and fail.
        QTRY_VERIFY_WITH_TIMEOUT(writtenSpy.count() + failedSpy.count() == 1, 10000);
        if (!writtenSpy.isEmpty())
            *written = writtenSpy.first().first().toString();
        if (!failedSpy.isEmpty())
            *why = failedSpy.first().first().toString();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        m_bus = std::make_unique<PrivateSessionBus>();
        QVERIFY2(!m_bus->address().isEmpty(), "dbus-daemon did not start");
        // Opens the connection that client() later finds by its name.
        QVERIFY(QDBusConnection::connectToBus(m_bus->address(), QLatin1String(kConnection))
                    .isConnected());
    }

    // Runs before each test and each data row, so the portal's public fields start from their
    // defaults every time.
    void init() { QVERIFY(startPortal()); }
    void cleanup()
    {
        stopPortal();
        // A capture left here would make the next test's check that no file was written fail.
        QFile::remove(captureFile());
    }

    void theProjectorIsCutFromThePicture_data()
    {
        QTest::addColumn<int>("scale");
        QTest::newRow("a desktop at its own size") << 1;
        QTest::newRow("a desktop scaled twice") << 2;
    }

    void theProjectorIsCutFromThePicture()
    {
        QFETCH(int, scale);
        m_portal->picture = desktopPicture(scale);
        QString written;
        QString why;
        captureOnce(&written, &why);
        QVERIFY2(why.isEmpty(), qPrintable(why));
        QCOMPARE(written, captureFile());
        // Asked without a dialog, so the evening goes on unattended.
        QCOMPARE(m_portal->lastOptions.value(QStringLiteral("interactive")), QVariant(false));
        QVERIFY(!m_portal->lastOptions.value(QStringLiteral("handle_token")).toString().isEmpty());
        // The capture has to delete the portal's file once it has read it.
        QVERIFY2(!QFile::exists(m_portal->lastPicturePath), "the portal's file was left behind");

        const QImage image(written, "BMP");
        // The cut keeps the picture's own resolution: 1280 by 720 at scale 1, 2560 by 1440 at
        // scale 2.
        QCOMPARE(image.size(), kProjector.size() * scale);
        QCOMPARE(image.pixelColor(0, 0), kProjectorColour);
        QCOMPARE(image.pixelColor(0, image.height() - 1), kProjectorColour);
        QCOMPARE(image.pixelColor(image.width() - 1, 0), kProjectorColour);
        QCOMPARE(image.pixelColor(image.width() - 1, image.height() - 1), kCorner);
        // The first blue pixel, (1270, 710) at scale 1 and (2540, 1420) at scale 2. Together with
        // the green pixel just left of the corner below, it catches a cut that is off by one.
        QCOMPARE(image.pixelColor(image.width() - 10 * scale, image.height() - 10 * scale),
                 kCorner);
        QCOMPARE(image.pixelColor(image.width() - 10 * scale - 1, image.height() - 1),
                 kProjectorColour);
    }

    void noFileButAReason_data()
    {
        QTest::addColumn<uint>("response");
        QTest::addColumn<bool>("black");
        QTest::addColumn<bool>("withFile");
        QTest::addColumn<int>("failure");
        QTest::newRow("a black picture") << 0u << true << true << int(GrabFailure::Black);
        // With a code other than 0 the portal writes no file, so withFile has no effect in this
        // row and the next.
        QTest::newRow("cancelled") << 1u << false << true << int(GrabFailure::Cancelled);
        QTest::newRow("ended otherwise") << 2u << false << true << int(GrabFailure::Refused);
        QTest::newRow("the picture is not there")
            << 0u << false << false << int(GrabFailure::Unreadable);
    }

    void noFileButAReason()
    {
        QFETCH(uint, response);
        QFETCH(bool, black);
        QFETCH(bool, withFile);
        QFETCH(int, failure);
        m_portal->response = response;
        m_portal->withFile = withFile;
        m_portal->picture =
            black ? QImage(kDesktop.size(), QImage::Format_RGB32) : desktopPicture(1);
        if (black)
            m_portal->picture.fill(Qt::black);
        QString written;
        QString why;
        captureOnce(&written, &why);
        QVERIFY2(written.isEmpty(), qPrintable(written));
        QCOMPARE(why, CaptureFailureText(GrabFailure(failure)));
        QVERIFY(!QFile::exists(captureFile()));
        // This matters for the black picture, the one row in which the portal really writes a
        // file.
        QVERIFY2(!QFile::exists(m_portal->lastPicturePath), "the portal's file was left behind");
    }

    void noPortalIsTold()
    {
        stopPortal();
        QString written;
        QString why;
        captureOnce(&written, &why);
        QVERIFY(written.isEmpty());
        QCOMPARE(why, CaptureFailureText(GrabFailure::NoPortal));
        QVERIFY(!QFile::exists(captureFile()));
        // Starts the portal again, so that cleanup finds one to stop.
        QVERIFY(startPortal());
    }

    // A portal that takes the call but never answers it (a dialog nobody sees, say) does not
    // leave the capture waiting for ever.
    void aPortalThatNeverAnswersIsTold()
    {
        m_portal->silent = true;
        // Does not use captureOnce, whose grab waits 10 seconds: 300 ms runs out well within the 5
        // seconds allowed below.
        PortalDesktopGrab grab(
            client(), [] { return kDesktop; }, 300);
        ScreenCapture capture(grab);
        QSignalSpy failed(&capture, &ScreenCapture::failed);
        QVERIFY(capture.capture(capturingProject()));
        QVERIFY(failed.wait(5000));
        QCOMPARE(failed.first().first().toString(), CaptureFailureText(GrabFailure::NoAnswer));
        QVERIFY(!QFile::exists(captureFile()));
    }

    void noSessionBusIsTold()
    {
        // No bus listens at this address, so the connection is not connected. The portal started
        // by init is on another bus and must not be reached.
        PortalDesktopGrab grab(
            QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent"),
                                          QStringLiteral("nowhere")),
            [] { return kDesktop; }, 10000);
        QSignalSpy failed(&grab, &DesktopGrab::failed);
        const int request = grab.grab(kProjector);
        QCOMPARE(failed.count(), 0); // never before the number is known
        QVERIFY(failed.wait(5000));
        // The signal carries the request's number first, so a caller can match the failure to its
        // own grab.
        QCOMPARE(failed.first().at(0).toInt(), request);
        QCOMPARE(failed.first().at(1).value<GrabFailure>(), GrabFailure::NoPortal);
    }

    void theCutOfAPicture_data()
    {
        QTest::addColumn<QSize>("pictureSize");
        QTest::addColumn<QRect>("desktop");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QRect>("expected"); // in the picture's pixels; null: no picture
        QTest::newRow("the projector") << QSize(3200, 1080) << kDesktop << kProjector << kProjector;
        QTest::newRow("the laptop")
            << QSize(3200, 1080) << kDesktop << QRect(0, 0, 1920, 1080) << QRect(0, 0, 1920, 1080);
        // The picture is 4800 / 3200 = 1.5 pixels to a logical pixel, so column 1920 becomes 2880
        // and 1280 by 720 becomes 1920 by 1080.
        QTest::newRow("scaled one and a half")
            << QSize(4800, 1620) << kDesktop << kProjector << QRect(2880, 0, 1920, 1080);
        // The area counts from the desktop's own corner: 0 - (-1920) = 1920.
        QTest::newRow("a desktop left of the origin")
            << QSize(3200, 1080) << QRect(-1920, 0, 3200, 1080) << QRect(0, 0, 1280, 720)
            << QRect(1920, 0, 1280, 720);
        // The area would end at column 4280 of 3200. It is refused as a whole and not cut down to
        // the 200 columns that exist.
        QTest::newRow("a monitor past the desktop")
            << QSize(3200, 1080) << kDesktop << QRect(3000, 0, 1280, 720) << QRect();
        // Without the desktop's size there is no scale to work out, so no picture comes.
        QTest::newRow("no desktop known") << QSize(3200, 1080) << QRect() << kProjector << QRect();
    }

    void theCutOfAPicture()
    {
        QFETCH(QSize, pictureSize);
        QFETCH(QRect, desktop);
        QFETCH(QRect, area);
        QFETCH(QRect, expected);
        QImage picture(pictureSize, QImage::Format_RGB32);
        picture.fill(Qt::white);
        // A marker pixel at the expected corner shows the cut starts there.
        if (!expected.isNull())
            picture.setPixelColor(expected.topLeft(), Qt::red);
        const QImage cut = PictureOfArea(picture, desktop, area);
        if (expected.isNull()) {
            QVERIFY(cut.isNull());
            return;
        }
        QCOMPARE(cut.size(), expected.size());
        QCOMPARE(cut.pixelColor(0, 0), QColor(Qt::red));
        // The marker is one pixel wide, so white beside it shows that the pixels were copied
        // without smoothing or stretching.
        QCOMPARE(cut.pixelColor(1, 0), QColor(Qt::white));
    }
};

QTEST_MAIN(TestPortalCapture)
#include "tst_portalcapture.moc"

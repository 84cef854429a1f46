// Screen capture natively on a Wayland desktop: a headless sway with a laptop and a projector
// output, the desktop portal (xdg-desktop-portal with its wlroots back end) started by a
// session bus of the test's own. A Wayland client of the test's own (this program again)
// shows a green window full screen on the projector and captures it as the presentation does;
// then the real program captures a picture row in capture mode.
#include "platform/sessiondesktopgrab.h"
#include "presentation/screencapture.h"
#include "project/vorlentdataset.h"
#include "support/privatesessionbus.h"
#include "support/swaydesk.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {

const QColor kGreen(30, 200, 30);
const QColor kBlue(30, 30, 200);
constexpr const char *kOnTheDesk = "--capture-on-the-desk";
constexpr int kTriesMs = 20000;

// On the desk: a green window full screen on the projector, captured until the capture shows
// it (the compositor draws the window a few frames after it maps). Prints the file written,
// or why there is none, and ends 0 only for a file.
int captureOnTheDesk(int argc, char **argv, const QString &folder)
{
    QApplication app(argc, argv);
    QTextStream out(stdout);
    QScreen *projector = nullptr;
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen->name() == QLatin1String(SwayDesk::kProjectorOutput))
            projector = screen;
    }
    if (!projector) {
        out << "no projector among the screens of " << QGuiApplication::platformName() << '\n';
        return 2;
    }
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setAutoFillBackground(true);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, kGreen);
    window.setPalette(palette);
    // As the presentation window is placed: Qt asks for full screen on the window's output.
    window.setScreen(projector);
    window.setGeometry(projector->geometry());
    window.showFullScreen();

    VorlentDataset project;
    project.ResetDefaults({});
    project.MonitorID = 0;
    project.MonitorRectTable[0] = PixelRect::fromQRect(projector->geometry());
    project.ProjectPath = QDir(folder).filePath(QStringLiteral("avond.vrl"));
    project.CaptureFile = QStringLiteral("/shows/zomer.mp4");
    project.CaptureRow = 0;
    project.series[0].state = SeriesState::Process;

    const std::unique_ptr<DesktopGrab> grab = SessionDesktopGrab();
    ScreenCapture capture(*grab);
    QString lastWhy;
    QDeadlineTimer deadline(kTriesMs);
    const auto tryOnce = [&] {
        ++project.CaptureElapsed;
        capture.capture(project);
    };
    QObject::connect(&capture, &ScreenCapture::written, &app, [&](const QString &path) {
        const QImage picture(path, "BMP");
        const bool green = !picture.isNull() &&
                           picture.pixelColor(picture.width() / 2, picture.height() / 2) == kGreen;
        if (green || deadline.hasExpired()) {
            out << path << '\n';
            app.exit(0);
            return;
        }
        QFile::remove(path);
        QTimer::singleShot(200, &app, tryOnce);
    });
    QObject::connect(&capture, &ScreenCapture::failed, &app, [&](const QString &why) {
        lastWhy = why;
        if (deadline.hasExpired()) {
            out << why << '\n';
            app.exit(1);
            return;
        }
        QTimer::singleShot(200, &app, tryOnce);
    });
    QTimer::singleShot(0, &app, tryOnce);
    return app.exec();
}

} // namespace

class TestWaylandCapture : public QObject
{
    Q_OBJECT

    SwayDesk m_desk;
    QProcess m_pipewire; // the portal's wlroots back end will not run without it
    std::unique_ptr<PrivateSessionBus> m_bus;
    QTemporaryDir m_folder;

    QProcessEnvironment deskEnvironment() const
    {
        QProcessEnvironment environment = m_desk.environment();
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_bus->address());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
        return environment;
    }

    // The portal and its back ends start on the first call, which on a loaded machine takes
    // longer than a capture waits for its answer; asking for the Screenshot interface starts
    // them beforehand. What it answers is for the tests to read.
    void startThePortal() const
    {
        const QString name = QStringLiteral("portal start");
        {
            QDBusConnection bus = QDBusConnection::connectToBus(m_bus->address(), name);
            QDBusMessage version = QDBusMessage::createMethodCall(
                QStringLiteral("org.freedesktop.portal.Desktop"),
                QStringLiteral("/org/freedesktop/portal/desktop"),
                QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
            version << QStringLiteral("org.freedesktop.portal.Screenshot")
                    << QStringLiteral("version");
            bus.call(version, QDBus::Block, 120000);
        }
        QDBusConnection::disconnectFromBus(name);
    }

private slots:
    void initTestCase()
    {
        if (const QString missing = SwayDesk::missingTools(); !missing.isEmpty())
            QSKIP(qPrintable(QStringLiteral("no Wayland desk here: ") + missing));
        QStringList missing;
        for (const char *portal : {"xdg-desktop-portal", "xdg-desktop-portal-wlr"}) {
            const QString path = QStringLiteral("/usr/libexec/") + QLatin1String(portal);
            if (!QFile::exists(path))
                missing << QLatin1String(portal);
        }
        for (const char *tool : {"dbus-daemon", "pipewire"}) {
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
                missing << QLatin1String(tool);
        }
        if (!missing.isEmpty())
            QSKIP(qPrintable(QStringLiteral("no Wayland desk here: missing %1; "
                                            "tools/install-deps.sh installs what the tests need")
                                 .arg(missing.join(QStringLiteral(", ")))));
        QVERIFY(m_folder.isValid());
        const QString why = m_desk.start();
        QVERIFY2(why.isEmpty(), qPrintable(why));
        const QProcessEnvironment environment = m_desk.environment();
        m_pipewire.setProcessEnvironment(environment);
        m_pipewire.setStandardOutputFile(m_folder.filePath(QStringLiteral("pipewire.log")));
        m_pipewire.setStandardErrorFile(m_folder.filePath(QStringLiteral("pipewire.log")));
        m_pipewire.start(QStringLiteral("pipewire"), QStringList());
        const QString socket =
            QDir(environment.value(QStringLiteral("XDG_RUNTIME_DIR"))).filePath("pipewire-0");
        QVERIFY2(QTest::qWaitFor([&] { return QFile::exists(socket); }, 20000),
                 "pipewire did not come up");
        // The portal picks its back end by the desktop it serves.
        m_bus = std::make_unique<PrivateSessionBus>(true, environment);
        QVERIFY2(!m_bus->address().isEmpty(), "dbus-daemon did not start");
        startThePortal();
    }

    void theCaptureIsAPictureOfTheProjector()
    {
        QProcess client;
        QProcessEnvironment environment = deskEnvironment();
        // Qt's Wayland plug-in leaves its protocol objects to the process's end; under the leak
        // checker that end would fail the client. The stand-in portal's test checks our leaks.
        const QString sanitizer = environment.value(QStringLiteral("ASAN_OPTIONS"));
        if (!sanitizer.isEmpty())
            environment.insert(QStringLiteral("ASAN_OPTIONS"),
                               sanitizer + QStringLiteral(":detect_leaks=0"));
        client.setProcessEnvironment(environment);
        client.start(QCoreApplication::applicationFilePath(),
                     {QLatin1String(kOnTheDesk), m_folder.path()});
        QVERIFY(client.waitForStarted());
        const bool ended = client.waitForFinished(kTriesMs + 30000);
        if (!ended)
            client.kill();
        client.waitForFinished();
        const QString said = QString::fromUtf8(client.readAllStandardOutput()).trimmed();
        if (!ended || client.exitCode() != 0) {
            qWarning().noquote() << "the portal's log:" << m_bus->log();
            qWarning().noquote() << "sway's log:" << m_desk.log();
        }
        // A portal that offers no screenshots is the session's lack, not the program's: the
        // program said so as it should, and the test says what the session is missing.
        if (ended && said == CaptureFailureText(GrabFailure::NoPortal))
            QSKIP("no Wayland desk here: the desktop portal of this session answers without "
                  "org.freedesktop.portal.Screenshot (its log is above; xdg-desktop-portal 1.16 "
                  "offers it only beside an Access implementation, which xdg-desktop-portal-gtk "
                  "gives), and the program told the presenter that no portal answers");
        QVERIFY2(ended && client.exitCode() == 0,
                 qPrintable(QStringLiteral("the capture on the desk: ") + said + u'\n' +
                            QString::fromUtf8(client.readAllStandardError())));
        const QImage picture(said, "BMP");
        QCOMPARE(picture.size(), SwayDesk::kProjector.size());
        for (const QPoint probe :
             {QPoint(0, 0), QPoint(1279, 0), QPoint(0, 719), QPoint(1279, 719), QPoint(640, 360)})
            QCOMPARE(picture.pixelColor(probe), kGreen);
    }

    // The program itself: capture mode (C) and the first row (1), a picture that the image
    // viewer shows on the projector; the captures at 1 and 3 seconds are pictures of it.
    void theProgramCapturesThePictureOnTheProjector()
    {
        QVERIFY(m_desk.prepareHome());
        const QString folder = m_folder.filePath(QStringLiteral("avond"));
        QVERIFY(QDir().mkpath(folder));
        QImage blue(SwayDesk::kProjector.size(), QImage::Format_RGB32);
        blue.fill(kBlue);
        const QString picture = QDir(folder).filePath(QStringLiteral("blauw.bmp"));
        QVERIFY(blue.save(picture, "BMP"));
        const QString project = QDir(folder).filePath(QStringLiteral("avond.vrl"));
        QFile file(project);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Titel\tAvond\nInternAfbeeldingen\t1\nCaptureSoort\t1\n0\tBlauw\t" +
                   QFile::encodeName(picture) + "\t\t0\n");
        file.close();

        QProcess vorlent;
        vorlent.setProcessEnvironment(deskEnvironment());
        vorlent.start(QStringLiteral(VORLENT_BINARY_DIR "/vorlent"), {project});
        QVERIFY(vorlent.waitForStarted());
        const auto menuUp = [&] {
            const SwayDesk::Window menu = m_desk.windowOf(vorlent.processId(), "Vorlent");
            return menu.fullscreen && menu.output == QLatin1String(SwayDesk::kProjectorOutput);
        };
        const bool shown = QTest::qWaitFor(menuUp, 30000);
        // The keys go to the menu whatever sway made of its wish for the keyboard.
        const bool focused =
            m_desk.command(QStringLiteral("[pid=%1] focus").arg(vorlent.processId()));
        const bool typed =
            shown && focused && m_desk.key(QStringLiteral("c")) && m_desk.key(QStringLiteral("1"));
        const QString third =
            QDir(folder).filePath(QStringLiteral("avond.vrl - blauw.bmp (3).bmp"));
        const bool captured = typed && QTest::qWaitFor([&] { return QFile::exists(third); }, 20000);
        vorlent.terminate();
        if (!vorlent.waitForFinished(10000)) {
            vorlent.kill();
            vorlent.waitForFinished();
        }
        const QString log = QString::fromUtf8(vorlent.readAllStandardError().right(3000));
        if (!captured && log.contains(CaptureFailureText(GrabFailure::NoPortal)))
            QSKIP("no Wayland desk here: the desktop portal of this session offers no "
                  "screenshots, and the program said so");
        QVERIFY2(shown, qPrintable(log));
        QVERIFY2(typed, qPrintable(log));
        QVERIFY2(captured, qPrintable(QDir(folder).entryList().join(u' ') + u'\n' + log));
        const QImage capture(third, "BMP");
        QCOMPARE(capture.size(), SwayDesk::kProjector.size());
        for (const QPoint probe : {QPoint(0, 0), QPoint(1279, 719), QPoint(640, 360)})
            QCOMPARE(capture.pixelColor(probe), kBlue);
    }

    // Without a portal the program writes nothing and tells the presenter why, but only once
    // the show is over: the picture stays in front of the audience until Escape ends it.
    void withoutAPortalThePresenterIsToldAfterTheShow()
    {
        QVERIFY(m_desk.prepareHome());
        const QString folder = m_folder.filePath(QStringLiteral("zonder"));
        QVERIFY(QDir().mkpath(folder));
        QImage blue(SwayDesk::kProjector.size(), QImage::Format_RGB32);
        blue.fill(kBlue);
        const QString picture = QDir(folder).filePath(QStringLiteral("blauw.bmp"));
        QVERIFY(blue.save(picture, "BMP"));
        const QString project = QDir(folder).filePath(QStringLiteral("avond.vrl"));
        QFile file(project);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Titel\tAvond\nInternAfbeeldingen\t1\nCaptureDelay\t1\n0\tBlauw\t" +
                   QFile::encodeName(picture) + "\t\t0\n");
        file.close();

        QProcess vorlent;
        vorlent.setProcessEnvironment(m_desk.environment()); // a session bus nobody answers on
        vorlent.start(QStringLiteral(VORLENT_BINARY_DIR "/vorlent"), {project});
        QVERIFY(vorlent.waitForStarted());
        QByteArray log;
        const auto logSays = [&](const QString &line) {
            log += vorlent.readAllStandardError();
            return log.contains(line.toUtf8());
        };
        const QString why = CaptureFailureText(GrabFailure::NoPortal);
        const QString told = QStringLiteral("message: ") + why;
        const auto menuUp = [&] {
            const SwayDesk::Window menu = m_desk.windowOf(vorlent.processId(), "Vorlent");
            return menu.fullscreen && menu.output == QLatin1String(SwayDesk::kProjectorOutput);
        };
        const bool shown = QTest::qWaitFor(menuUp, 30000);
        const bool typed =
            shown && m_desk.command(QStringLiteral("[pid=%1] focus").arg(vorlent.processId())) &&
            m_desk.key(QStringLiteral("c")) && m_desk.key(QStringLiteral("1"));
        const bool failed = typed && QTest::qWaitFor([&] { return logSays(why); }, 20000);
        const bool toldDuringTheShow = logSays(told);
        const bool ended = failed && m_desk.key(QStringLiteral("Escape"));
        const bool toldAfter = ended && QTest::qWaitFor([&] { return logSays(told); }, 20000);
        vorlent.terminate();
        if (!vorlent.waitForFinished(10000)) {
            vorlent.kill();
            vorlent.waitForFinished();
        }
        logSays({});
        const QString said = QString::fromUtf8(log.right(3000));
        QVERIFY2(typed, qPrintable(said));
        QVERIFY2(failed, qPrintable(said));
        QVERIFY2(!toldDuringTheShow, qPrintable(said));
        QVERIFY2(toldAfter, qPrintable(said));
        QCOMPARE(QDir(folder).entryList({QStringLiteral("*).bmp")}, QDir::Files), QStringList());
    }

    void cleanupTestCase()
    {
        m_bus.reset();
        if (m_pipewire.state() == QProcess::NotRunning)
            return;
        m_pipewire.terminate();
        if (!m_pipewire.waitForFinished(5000))
            m_pipewire.kill();
        m_pipewire.waitForFinished();
    }
};

int main(int argc, char **argv)
{
    if (argc == 3 && std::strcmp(argv[1], kOnTheDesk) == 0)
        return captureOnTheDesk(argc, argv, QString::fromLocal8Bit(argv[2]));
    QCoreApplication app(argc, argv);
    TestWaylandCapture test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_wayland_capture.moc"

// An evening on a desk that changes under it: the projector's cable pulled and put back, the
// window manager killed, started again and replaced. The real program under openbox on a laptop
// and a projector split from one wide display with RandR; only keys a presenter remote sends.
#include "support/presenterdesk.h"
#include "support/x11requirements.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QScreen>
#include <QTest>

#include <csignal>

namespace {

constexpr QRect kProjector = PresenterDesk::kProjector;
constexpr QRect kLaptop{0, 0, 1920, 1080};
// Generous: the player starts slowly on a busy machine with software rendering.
constexpr int kShowStartMs = 60000;
constexpr int kWaitMs = 20000;

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

} // namespace

class TestX11ChangingDesk : public QObject
{
    Q_OBJECT

    PresenterDesk m_desk;
    QProcess m_vorlent;
    QProcess m_windowManager; // the ones this test starts after the desk's own died
    QProcess m_replacingManager;
    QProcess m_duringTheFilm;
    QString m_menu;
    QByteArray m_said;

    QString xdotool(const QStringList &arguments, bool *ok = nullptr) const
    {
        return m_desk.xdotool(arguments, ok);
    }
    QString shownWindow(const QStringList &criteria) const { return m_desk.shownWindow(criteria); }
    // Where a window is on the display, its frame left out; empty when it is gone.
    QRect geometryOf(const QString &window) const
    {
        bool ok = false;
        const QString shell = xdotool({"getwindowgeometry", "--shell", window}, &ok);
        if (!ok)
            return {};
        QMap<QString, int> values;
        for (const QString &line : shell.split(u'\n'))
            values.insert(line.section(u'=', 0, 0), line.section(u'=', 1).toInt());
        return QRect(values.value("X"), values.value("Y"), values.value("WIDTH"),
                     values.value("HEIGHT"));
    }
    bool menuHasTheKeys() const { return xdotool({"getwindowfocus"}) == m_menu; }
    // The middle of the projector is the menu's blue, not the desktop's magenta.
    bool projectorShowsTheMenu() const
    {
        QScreen *screen = QGuiApplication::primaryScreen();
        const QPoint at = kProjector.center() - screen->geometry().topLeft();
        const QColor pixel = screen->grabWindow(0, at.x(), at.y(), 1, 1).toImage().pixelColor(0, 0);
        return pixel.blue() > 100 && pixel.red() < 40 && pixel.green() < 40;
    }
    void press(const QString &key)
    {
        bool ok = false;
        xdotool({"key", key}, &ok);
        QVERIFY(ok);
    }
    QByteArray vorlentSaid()
    {
        m_said += m_vorlent.readAllStandardError();
        return m_said;
    }
    // The window manager the root names lives: its check window names itself.
    bool windowManagerRuns() const
    {
        const auto checkOf = [this](const QStringList &window) {
            return m_desk.run("xprop", window + QStringList{"-notype", "_NET_SUPPORTING_WM_CHECK"})
                .section(u'#', 1)
                .trimmed();
        };
        const QString check = checkOf({"-root"});
        return !check.isEmpty() && checkOf({"-id", check}) == check;
    }
    void startWindowManager(QProcess &process, const QStringList &arguments)
    {
        process.setProcessEnvironment(m_desk.environment());
        process.setStandardOutputFile(QProcess::nullDevice());
        process.start(QStringLiteral("openbox"), QStringList{"--sm-disable"} + arguments);
        QVERIFY(process.waitForStarted());
    }
    static void endProcess(QProcess &process)
    {
        if (process.state() == QProcess::NotRunning)
            return;
        process.terminate();
        if (!process.waitForFinished(10000))
            process.kill();
        process.waitForFinished();
    }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void theMenuGoesBackToTheProjectorPluggedBack();
    void aRunningFilmGoesBackToTheProjectorPluggedBack();
    void thePicturesGoBackToTheProjectorPluggedBack();
    void aFilmAfterTheWindowManagerDiedCoversTheProjector();
    void aNewWindowManagerLeavesTheKeysWithTheMenu();
};

void TestX11ChangingDesk::initTestCase()
{
    const QString missing = MissingX11Requirements(
        {QStringLiteral("xrandr"), QStringLiteral("openbox"), QStringLiteral("xdotool"),
         QStringLiteral("mpv"), QStringLiteral("ffmpeg"), QStringLiteral("xsetroot"),
         QStringLiteral("xprop")});
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
    const QString trouble = m_desk.start(QStringLiteral("#ff00ff"));
    QVERIFY2(trouble.isEmpty(), qPrintable(trouble));
    QVERIFY(m_desk.prepareHome());
    const QDir folder(m_desk.folder());
    bool ok = false;
    m_desk.run("ffmpeg",
               {"-loglevel", "error", "-y", "-f", "lavfi", "-i",
                "color=c=0x208020:size=320x240:rate=25:duration=120", "-pix_fmt", "yuv420p",
                folder.filePath("film.mp4")},
               &ok);
    QVERIFY2(ok, "ffmpeg could not make the film");
    QImage picture(640, 480, QImage::Format_RGB32);
    picture.fill(Qt::yellow);
    QVERIFY(picture.save(folder.filePath("geel.jpg")));
    // A blue menu that hides for a show; the film is its first row, a picture the second.
    QVERIFY(writeFile(folder.filePath("avond.vrl"),
                      "Titel\tAvond\nRGB1\t8388608\nPresentatieschermVerbergen\t1\n"
                      "InternAfbeeldingen\t1\nSerieRemoteToestaan\t1\n0\tFilm\t" +
                          QFile::encodeName(folder.filePath("film.mp4")) + "\t\t0\n1\tFoto\t" +
                          QFile::encodeName(folder.filePath("geel.jpg")) + "\t\t0\n"));

    m_vorlent.setProcessEnvironment(m_desk.environment());
    m_vorlent.start(QStringLiteral(VORLENT_BINARY_DIR "/vorlent"), {m_desk.filePath("avond.vrl")});
    QTRY_VERIFY2_WITH_TIMEOUT(!(m_menu = shownWindow({"--name", "^Vorlent$"})).isEmpty(),
                              vorlentSaid().constData(), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(geometryOf(m_menu), kProjector, kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(menuHasTheKeys(), kWaitMs);
}

void TestX11ChangingDesk::cleanupTestCase()
{
    if (m_vorlent.state() != QProcess::NotRunning) {
        m_vorlent.terminate();
        m_vorlent.waitForFinished(10000);
    }
    endProcess(m_duringTheFilm);
    endProcess(m_replacingManager);
    endProcess(m_windowManager);
}

// Pulled out, the menu goes to the laptop with its keys; put back, it covers the projector
// again, without a show in between.
void TestX11ChangingDesk::theMenuGoesBackToTheProjectorPluggedBack()
{
    bool ok = false;
    m_desk.run("xrandr", {"--delmonitor", "projector"}, &ok);
    QVERIFY(ok);
    QTRY_COMPARE_WITH_TIMEOUT(geometryOf(m_menu), kLaptop, kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(menuHasTheKeys(), kWaitMs);

    m_desk.run("xrandr", {"--setmonitor", "projector", "1280/339x720/190+1920+0", "none"}, &ok);
    QVERIFY(ok);
    QTRY_VERIFY2_WITH_TIMEOUT(geometryOf(m_menu) == kProjector, vorlentSaid().constData(), kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(projectorShowsTheMenu(), kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(menuHasTheKeys(), kWaitMs);
}

// The cable pulled during a film: the film goes on on the laptop, and back on the projector
// once the cable is back; then the menu returns there.
void TestX11ChangingDesk::aRunningFilmGoesBackToTheProjectorPluggedBack()
{
    press("1");
    QString film;
    QTRY_VERIFY2_WITH_TIMEOUT(!(film = shownWindow({"--class", "^mpv$"})).isEmpty(),
                              vorlentSaid().constData(), kShowStartMs);
    QTRY_VERIFY2_WITH_TIMEOUT(geometryOf(film) == kProjector, vorlentSaid().constData(), kWaitMs);
    bool ok = false;
    m_desk.run("xrandr", {"--delmonitor", "projector"}, &ok);
    QVERIFY(ok);
    QTRY_VERIFY2_WITH_TIMEOUT(geometryOf(film) == kLaptop, vorlentSaid().constData(), kWaitMs);
    m_desk.run("xrandr", {"--setmonitor", "projector", "1280/339x720/190+1920+0", "none"}, &ok);
    QVERIFY(ok);
    QTRY_VERIFY2_WITH_TIMEOUT(geometryOf(film) == kProjector, vorlentSaid().constData(), kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(xdotool({"getwindowfocus"}) == film, kWaitMs);
    press("Escape");
    QTRY_VERIFY_WITH_TIMEOUT(shownWindow({"--class", "^mpv$"}).isEmpty(), kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(geometryOf(m_menu), kProjector, kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(menuHasTheKeys(), kWaitMs);
}

// The viewer follows the projector as the menu does.
void TestX11ChangingDesk::thePicturesGoBackToTheProjectorPluggedBack()
{
    press("2");
    QString viewer;
    const auto viewerShown = [&] {
        viewer.clear();
        for (const QString &window :
             xdotool({"search", "--onlyvisible", "--name", "^Vorlent$"}).split(u'\n')) {
            if (!window.isEmpty() && window != m_menu)
                viewer = window;
        }
        return !viewer.isEmpty();
    };
    QTRY_VERIFY2_WITH_TIMEOUT(viewerShown(), vorlentSaid().constData(), kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(geometryOf(viewer), kProjector, kWaitMs);
    bool ok = false;
    m_desk.run("xrandr", {"--delmonitor", "projector"}, &ok);
    QVERIFY(ok);
    QTRY_VERIFY2_WITH_TIMEOUT(geometryOf(viewer) == kLaptop, vorlentSaid().constData(), kWaitMs);
    m_desk.run("xrandr", {"--setmonitor", "projector", "1280/339x720/190+1920+0", "none"}, &ok);
    QVERIFY(ok);
    QTRY_VERIFY2_WITH_TIMEOUT(geometryOf(viewer) == kProjector, vorlentSaid().constData(), kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(xdotool({"getwindowfocus"}) == viewer, kWaitMs);
    press("Escape");
    QTRY_VERIFY_WITH_TIMEOUT(!viewerShown(), kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(geometryOf(m_menu), kProjector, kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(menuHasTheKeys(), kWaitMs);
}

// openbox killed leaves its properties on the root: the next film is placed on the projector
// all the same, Escape reaches the program over it, and the menu has the keys again after it.
void TestX11ChangingDesk::aFilmAfterTheWindowManagerDiedCoversTheProjector()
{
    const qint64 openbox = m_desk.windowManagerPid();
    QVERIFY(openbox > 0);
    QCOMPARE(::kill(pid_t(openbox), SIGKILL), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!windowManagerRuns(), kWaitMs);
    // The menu lost the keyboard with the frame openbox kept it in, and takes it back.
    QTRY_VERIFY2_WITH_TIMEOUT(menuHasTheKeys(), vorlentSaid().constData(), kWaitMs);

    press("1");
    QString film;
    QTRY_VERIFY2_WITH_TIMEOUT(!(film = shownWindow({"--class", "^mpv$"})).isEmpty(),
                              vorlentSaid().constData(), kShowStartMs);
    QTRY_VERIFY2_WITH_TIMEOUT(geometryOf(film) == kProjector, vorlentSaid().constData(), kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(xdotool({"getwindowfocus"}) == film, kWaitMs);
    press("Escape");
    QTRY_VERIFY_WITH_TIMEOUT(shownWindow({"--class", "^mpv$"}).isEmpty(), kWaitMs);
    QTRY_VERIFY2_WITH_TIMEOUT(menuHasTheKeys(), vorlentSaid().constData(), kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(projectorShowsTheMenu(), kWaitMs);
}

// A window manager started anew, and one that replaces it, take the windows over; the keys
// stay the menu's.
void TestX11ChangingDesk::aNewWindowManagerLeavesTheKeysWithTheMenu()
{
    startWindowManager(m_windowManager, {});
    QTRY_VERIFY_WITH_TIMEOUT(windowManagerRuns(), kWaitMs);
    QTRY_VERIFY2_WITH_TIMEOUT(menuHasTheKeys(), vorlentSaid().constData(), kWaitMs);

    startWindowManager(m_replacingManager, {"--replace"});
    QTRY_VERIFY_WITH_TIMEOUT(m_windowManager.state() == QProcess::NotRunning, kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(windowManagerRuns(), kWaitMs);
    QTRY_VERIFY2_WITH_TIMEOUT(menuHasTheKeys(), vorlentSaid().constData(), kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(geometryOf(m_menu), kProjector, kWaitMs);
    // The key reaches the program: the film starts. Replaced during the film, the window
    // manager leaves the keyboard with the film, whose Escape ends it.
    press("1");
    QString film;
    QTRY_VERIFY2_WITH_TIMEOUT(!(film = shownWindow({"--class", "^mpv$"})).isEmpty(),
                              vorlentSaid().constData(), kShowStartMs);
    QTRY_VERIFY_WITH_TIMEOUT(xdotool({"getwindowfocus"}) == film, kWaitMs);
    startWindowManager(m_duringTheFilm, {"--replace"});
    QTRY_VERIFY_WITH_TIMEOUT(m_replacingManager.state() == QProcess::NotRunning, kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(windowManagerRuns(), kWaitMs);
    QTRY_VERIFY2_WITH_TIMEOUT(xdotool({"getwindowfocus"}) == film, vorlentSaid().constData(),
                              kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(geometryOf(film), kProjector, kWaitMs);
    press("Escape");
    QTRY_VERIFY_WITH_TIMEOUT(shownWindow({"--class", "^mpv$"}).isEmpty(), kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(menuHasTheKeys(), kWaitMs);
}

QTEST_MAIN(TestX11ChangingDesk)
#include "tst_x11_changingdesk.moc"

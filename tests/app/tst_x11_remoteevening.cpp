// An evening walked as a club presenter standing at the screen walks it: laptop and projector
// under a window manager, only the keys a presenter remote sends (Page Up, Page Down, F5,
// Escape, B and '.'), and a watch on the projector's pixels that fails on any frame of the
// desktop while the presentation is up. The desktop is painted magenta, which nothing of the
// evening is.
#include "support/presenterdesk.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <utility>

namespace {

constexpr QRect kProjector = PresenterDesk::kProjector;
// Generous: the players start slowly on a busy machine with software rendering.
constexpr int kShowStartMs = 60000;
constexpr int kSampleStep = 32;

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// Pictures go through JPEG, which moves a colour a little.
bool near(const QColor &seen, const QColor &wanted)
{
    return qAbs(seen.red() - wanted.red()) < 12 && qAbs(seen.green() - wanted.green()) < 12 &&
           qAbs(seen.blue() - wanted.blue()) < 12;
}

enum class Seen
{
    Desktop, // a sample shows the magenta root window
    Black,   // every sample is black
    Picture, // anything else: the menu, a film, a page
};

Seen classify(const QList<QImage> &lines)
{
    bool allBlack = true;
    for (const QImage &line : lines) {
        for (int x = kSampleStep / 2; x < line.width(); x += kSampleStep) {
            const QColor pixel = line.pixelColor(x, 0);
            if (pixel.red() > 200 && pixel.green() < 60 && pixel.blue() > 200)
                return Seen::Desktop;
            allBlack = allBlack && pixel.red() < 16 && pixel.green() < 16 && pixel.blue() < 16;
        }
    }
    return allBlack ? Seen::Black : Seen::Picture;
}

/**
 * Reads the projector's pixels while the test waits: three lines across it, a few hundred
 * times a second, which leaves the display free for the program and its players.
 */
class ProjectorWatch : public QObject
{
public:
    ProjectorWatch()
    {
        m_timer.setInterval(2);
        connect(&m_timer, &QTimer::timeout, this, &ProjectorWatch::look);
    }
    void start()
    {
        m_desktopFrames = 0;
        m_frames = 0;
        m_timer.start();
    }
    void stop() { m_timer.stop(); }
    Seen now() const
    {
        QScreen *screen = QGuiApplication::primaryScreen();
        // Window 0 is the whole display; the rectangle is relative to the screen asked.
        const QPoint origin = kProjector.topLeft() - screen->geometry().topLeft();
        QList<QImage> lines;
        for (const int y :
             {kProjector.height() / 6, kProjector.height() / 2, kProjector.height() * 5 / 6})
            lines.append(
                screen->grabWindow(0, origin.x(), origin.y() + y, kProjector.width(), 1).toImage());
        return classify(lines);
    }
    // The colour at the middle of the projector: the background of the menu's rows, or the
    // picture the viewer shows.
    QColor middle() const
    {
        QScreen *screen = QGuiApplication::primaryScreen();
        const QPoint at = kProjector.center() - screen->geometry().topLeft();
        return screen->grabWindow(0, at.x(), at.y(), 1, 1).toImage().pixelColor(0, 0);
    }
    int desktopFrames() const { return m_desktopFrames; }
    int frames() const { return m_frames; }

private:
    void look()
    {
        ++m_frames;
        if (now() == Seen::Desktop)
            ++m_desktopFrames;
    }

    QTimer m_timer;
    int m_desktopFrames = 0;
    int m_frames = 0;
};

} // namespace

class TestX11RemoteEvening : public QObject
{
    Q_OBJECT

    PresenterDesk m_desk;
    QProcess m_vorlent;
    QString m_menu;
    ProjectorWatch m_watch;
    QByteArray m_said;

    QString run(const QString &program, const QStringList &arguments, bool *ok = nullptr) const
    {
        return m_desk.run(program, arguments, ok);
    }
    QString xdotool(const QStringList &arguments, bool *ok = nullptr) const
    {
        return m_desk.xdotool(arguments, ok);
    }
    QString shownWindow(const QStringList &criteria) const { return m_desk.shownWindow(criteria); }
    bool menuShown() const { return !shownWindow({"--name", "^Vorlent$"}).isEmpty(); }
    // Back from a show, the keys are the menu's again.
    bool menuHasTheKeys() const { return xdotool({"getwindowfocus"}) == m_menu; }
    // A remote's key, to whatever window has the keyboard, as a remote sends it.
    void press(const QString &key)
    {
        bool ok = false;
        xdotool({"key", key}, &ok);
        QVERIFY(ok);
    }
    // All the program said so far.
    QByteArray vorlentSaid()
    {
        m_said += m_vorlent.readAllStandardError();
        return m_said;
    }
    // The newest process of that name on our display, not one of a test running beside us.
    qint64 processOnOurDisplay(const QString &name) const
    {
        const QByteArray mark = "DISPLAY=" + m_desk.display().toLatin1();
        qint64 newest = 0;
        for (const QString &pid : QDir("/proc").entryList(QDir::Dirs)) {
            QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
            if (pid.toLongLong() <= newest || !comm.open(QIODevice::ReadOnly) ||
                !QString::fromUtf8(comm.readAll()).trimmed().startsWith(name))
                continue;
            QFile environ(QStringLiteral("/proc/%1/environ").arg(pid));
            if (environ.open(QIODevice::ReadOnly) && environ.readAll().split('\0').contains(mark))
                newest = pid.toLongLong();
        }
        return newest;
    }

    void writeEvening();

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init() { m_watch.start(); }
    void cleanup()
    {
        m_watch.stop();
        QCOMPARE(m_watch.desktopFrames(), 0);
    }
    void aFilmThatEndsByItselfShowsBlackAroundIt();
    void aViewerThatCrashesShowsBlackTillTheMenuReturns();
    void musicKeepsTheMenuAndItsKeys();
    void aNestedEveningWithPicturesAndBackAgain();
    void escapeEndsAFilmAndBEndsAPage();
    void bAtTheTopKeepsTheEveningAndPeriodBlanks();
    void xEndsTheEvening();
};

void TestX11RemoteEvening::initTestCase()
{
    QStringList missing;
    for (const char *tool : {"xrandr", "xsetroot", "openbox", "xdotool", "mupdf", "mpv", "ffmpeg"})
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            missing << QLatin1String(tool);
    if (!missing.isEmpty())
        QSKIP(qPrintable(QStringLiteral("missing: %1; tools/install-deps.sh installs them")
                             .arg(missing.join(QStringLiteral(", ")))));
    const QString trouble = m_desk.start(QStringLiteral("#ff00ff"));
    QVERIFY2(trouble.isEmpty(), qPrintable(trouble));
    writeEvening();

    m_vorlent.setProcessEnvironment(m_desk.environment());
    m_vorlent.start(QStringLiteral(VORLENT_BINARY_DIR "/vorlent"), {m_desk.filePath("avond.vrl")});
    QTRY_VERIFY2_WITH_TIMEOUT(!(m_menu = shownWindow({"--name", "^Vorlent$"})).isEmpty(),
                              vorlentSaid().constData(), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(m_watch.now(), Seen::Picture, 20000);
}

// A club's evening with "hide the presentation screen" and automatic next on, on a blue
// background: the menu is neither black nor the desktop's magenta. F5 starts the next show.
void TestX11RemoteEvening::writeEvening()
{
    const QDir folder(m_desk.folder());
    QVERIFY(m_desk.prepareHome());
    {
        QPdfWriter pdf(folder.filePath("dias.pdf"));
        QPainter painter(&pdf);
        painter.drawText(QPointF(100, 100), QStringLiteral("Welkom"));
    }
    bool ok = false;
    run("ffmpeg",
        {"-loglevel", "error", "-y", "-f", "lavfi", "-i",
         "color=c=0x208020:size=320x240:rate=25:duration=3", "-pix_fmt", "yuv420p",
         folder.filePath("film.mp4")},
        &ok);
    QVERIFY2(ok, "ffmpeg could not make the film");
    run("ffmpeg",
        {"-loglevel", "error", "-y", "-f", "lavfi", "-i",
         "color=c=0x208020:size=320x240:rate=25:duration=120", "-pix_fmt", "yuv420p",
         folder.filePath("lange film.mp4")},
        &ok);
    QVERIFY2(ok, "ffmpeg could not make the long film");
    run("ffmpeg",
        {"-loglevel", "error", "-y", "-f", "lavfi", "-i", "sine=frequency=440:duration=30",
         folder.filePath("muziek.wav")},
        &ok);
    QVERIFY2(ok, "ffmpeg could not make the music");

    QByteArray evening = "Titel\tAvond\nRGB1\t8388608\nPresentatieschermVerbergen\t1\n"
                         "InterneAudio\t1\nInterneVRL\t1\nInternAfbeeldingen\t1\n"
                         "SerieRemoteToestaan\t1\nSerieRemoteAutoNext\t1\n";
    evening += "0\tFilm\t" + QFile::encodeName(folder.filePath("film.mp4")) + "\t\t0\n";
    evening += "1\tDia's\t" + QFile::encodeName(folder.filePath("dias.pdf")) + "\t\t0\n";
    evening += "2\tMuziek\t" + QFile::encodeName(folder.filePath("muziek.wav")) + "\t\t0\n";
    evening += "3\tNagekomen\t" + QFile::encodeName(folder.filePath("nagekomen.vrl")) + "\t\t0\n";
    evening += "4\tLange film\t" + QFile::encodeName(folder.filePath("lange film.mp4")) + "\t\t0\n";
    evening += "5\tSlot\t" + QFile::encodeName(folder.filePath("dias.pdf")) + "\t\t0\n";
    QVERIFY(writeFile(folder.filePath("avond.vrl"), evening));

    // The nested evening: its rows on green, one row of a red and a yellow picture.
    for (const auto &[name, colour] : {std::pair{"rood.jpg", Qt::red}, {"geel.jpg", Qt::yellow}}) {
        QImage picture(640, 480, QImage::Format_RGB32);
        picture.fill(colour);
        QVERIFY(picture.save(folder.filePath(QLatin1String(name))));
    }
    QVERIFY(writeFile(folder.filePath("nagekomen.vrl"),
                      "Titel\tNagekomen\nRGB1\t32768\nInternAfbeeldingen\t1\n"
                      "0\tFoto's\t" +
                          QFile::encodeName(folder.filePath("rood.jpg")) + ";" +
                          QFile::encodeName(folder.filePath("geel.jpg")) + "\t\t0\n"));
}

void TestX11RemoteEvening::cleanupTestCase()
{
    m_watch.stop();
    if (m_vorlent.state() != QProcess::NotRunning) {
        m_vorlent.terminate();
        m_vorlent.waitForFinished(10000);
    }
}

void TestX11RemoteEvening::aFilmThatEndsByItselfShowsBlackAroundIt()
{
    press("Next"); // the first row
    press("F5");
    QString film;
    QTRY_VERIFY2_WITH_TIMEOUT(!(film = shownWindow({"--class", "^mpv$"})).isEmpty(),
                              vorlentSaid().constData(), kShowStartMs);
    QTRY_VERIFY_WITH_TIMEOUT(shownWindow({"--class", "^mpv$"}).isEmpty(), kShowStartMs);
    QTRY_VERIFY_WITH_TIMEOUT(menuHasTheKeys(), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(m_watch.now(), Seen::Picture, 20000);
}

// A player that dies leaves the projector black until the watch brings the menu back.
void TestX11RemoteEvening::aViewerThatCrashesShowsBlackTillTheMenuReturns()
{
    press("F5"); // automatic next has selected the PDF
    QString viewer;
    QTRY_VERIFY2_WITH_TIMEOUT(
        !(viewer = shownWindow({"--class", "[Mm][Uu][Pp][Dd][Ff]"})).isEmpty(),
        vorlentSaid().constData(), kShowStartMs);
    QTRY_VERIFY_WITH_TIMEOUT(!menuShown(), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(m_watch.now(), Seen::Picture, 20000);
    // mupdf knows no '.': it reaches us all the same and turns the projector black over it.
    press("period");
    QTRY_COMPARE_WITH_TIMEOUT(m_watch.now(), Seen::Black, 10000);
    press("period");
    QTRY_COMPARE_WITH_TIMEOUT(m_watch.now(), Seen::Picture, 10000);
    QVERIFY(!shownWindow({"--class", "[Mm][Uu][Pp][Dd][Ff]"}).isEmpty());
    const qint64 pid = processOnOurDisplay(QStringLiteral("mupdf"));
    QVERIFY(pid > 0);
    QCOMPARE(::kill(pid_t(pid), SIGSEGV), 0);
    QTRY_VERIFY_WITH_TIMEOUT(menuHasTheKeys(), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(m_watch.now(), Seen::Picture, 20000);
}

// Music has no window: the menu stays on the projector, and the next key is the menu's.
void TestX11RemoteEvening::musicKeepsTheMenuAndItsKeys()
{
    press("F5"); // the music, selected after the PDF
    QTRY_VERIFY_WITH_TIMEOUT(vorlentSaid().contains("series 3 names"), 20000);
    // Were the menu hidden, the keys would reach nothing and the projector would stay black
    // for the whole piece.
    press("ctrl+s");
    press("period");
    QTRY_COMPARE_WITH_TIMEOUT(m_watch.now(), Seen::Black, 10000);
    press("period");
    QTRY_COMPARE_WITH_TIMEOUT(m_watch.now(), Seen::Picture, 10000);
}

// F5 on the nested evening opens it; its pictures step with Page Down, '.' blanks them, and
// B goes back one level to the evening itself.
void TestX11RemoteEvening::aNestedEveningWithPicturesAndBackAgain()
{
    const QColor blue(0, 0, 128);
    const QColor green(0, 128, 0);
    QTRY_VERIFY_WITH_TIMEOUT(near(m_watch.middle(), blue), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(vorlentSaid().endsWith("selection on series 4\n"), 10000);
    press("F5"); // automatic next has selected the nested evening after the music
    QTRY_VERIFY_WITH_TIMEOUT(near(m_watch.middle(), green), 10000);
    press("Next");
    press("F5");
    QTRY_VERIFY_WITH_TIMEOUT(near(m_watch.middle(), QColor(Qt::red)), 20000);
    press("Next");
    QTRY_VERIFY_WITH_TIMEOUT(near(m_watch.middle(), QColor(Qt::yellow)), 10000);
    press("period");
    QTRY_COMPARE_WITH_TIMEOUT(m_watch.now(), Seen::Black, 10000);
    press("period");
    QTRY_VERIFY_WITH_TIMEOUT(near(m_watch.middle(), QColor(Qt::yellow)), 10000);
    press("Next"); // past the last picture: the viewer ends
    QTRY_VERIFY_WITH_TIMEOUT(near(m_watch.middle(), green), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(menuHasTheKeys(), 10000);
    press("b");
    QTRY_VERIFY_WITH_TIMEOUT(near(m_watch.middle(), blue), 10000);
}

// Back from the nested evening its row is selected: Page Down and F5 start the long film,
// which Escape ends, and the PDF after it, which B ends.
void TestX11RemoteEvening::escapeEndsAFilmAndBEndsAPage()
{
    press("Next");
    press("F5");
    QTRY_VERIFY2_WITH_TIMEOUT(!shownWindow({"--class", "^mpv$"}).isEmpty(),
                              vorlentSaid().constData(), kShowStartMs);
    QTRY_VERIFY_WITH_TIMEOUT(!menuShown(), 20000);
    press("Escape");
    QTRY_VERIFY_WITH_TIMEOUT(shownWindow({"--class", "^mpv$"}).isEmpty(), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(menuHasTheKeys(), 20000);

    press("F5"); // automatic next: the PDF
    QTRY_VERIFY2_WITH_TIMEOUT(!shownWindow({"--class", "[Mm][Uu][Pp][Dd][Ff]"}).isEmpty(),
                              vorlentSaid().constData(), kShowStartMs);
    QTRY_VERIFY_WITH_TIMEOUT(!menuShown(), 20000);
    press("b");
    QTRY_VERIFY_WITH_TIMEOUT(shownWindow({"--class", "[Mm][Uu][Pp][Dd][Ff]"}).isEmpty(), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(menuHasTheKeys(), 20000);
    // Back on the top level; the page back up to where the evening began.
    for (int row = 0; row < 5; ++row)
        press("Prior");
}

void TestX11RemoteEvening::bAtTheTopKeepsTheEveningAndPeriodBlanks()
{
    press("b");
    press("shift+b");
    press("period"); // arrives only if B left the evening open
    QTRY_COMPARE_WITH_TIMEOUT(m_watch.now(), Seen::Black, 10000);
    QCOMPARE(m_vorlent.state(), QProcess::Running);
    press("Next"); // any key brings the picture back and does nothing else
    QTRY_COMPARE_WITH_TIMEOUT(m_watch.now(), Seen::Picture, 10000);
    QVERIFY(menuShown());
}

void TestX11RemoteEvening::xEndsTheEvening()
{
    m_watch.stop(); // the desktop comes back as the program ends
    press("x");
    QVERIFY(m_vorlent.waitForFinished(20000));
    QCOMPARE(m_vorlent.exitCode(), 0);

    // Every show of the evening is in its running order, the stopped ones as stopped.
    bool ok = false;
    const QString report = run(QStringLiteral(VORLENT_BINARY_DIR "/vorlent"),
                               {"--report", m_desk.filePath("avond.vrl")}, &ok);
    QVERIFY2(ok, qPrintable(report));
    for (const char *title : {"Film", "Dia's", "Muziek", "Foto's", "Lange film", "Slot"})
        QVERIFY2(report.contains(QLatin1String(title)), qPrintable(report));
    const auto line = [&report](const char *title) {
        for (const QString &row : report.split(u'\n')) {
            if (row.contains(QLatin1String(title)))
                return row;
        }
        return QString();
    };
    QVERIFY2(line("Lange film").contains(QLatin1String("stopped")), qPrintable(report));
    QVERIFY2(line("Slot").contains(QLatin1String("stopped")), qPrintable(report));
    QVERIFY2(line("Muziek").contains(QLatin1String("stopped")), qPrintable(report));
}

QTEST_MAIN(TestX11RemoteEvening)
#include "tst_x11_remoteevening.moc"

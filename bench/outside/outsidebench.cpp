// Vorlent measured as the audience sees it: the real program on a real X display, timed from
// outside by the pixels of the screen, beside programs that do the least the same job needs,
// on the same files and in the same run. An absolute time on a shared machine is noise; the
// ratio to the anchor beside it is the figure.
//
// Run under its own X server (make bench does): xvfb-run -s "-screen 0 1920x1080x24" <this>.
// VORLENT_OUTSIDE_RUNS (5) sets the runs per figure, VORLENT_OUTSIDE_IDLE_SECONDS (60) the time
// over which the idle processor time is measured.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

#include <unistd.h>

namespace {

constexpr int kTimeoutMs = 20000;
const QColor kMenuBackground(255, 0, 255);
const QColor kFirstPicture(0, 200, 200);
const QColor kSecondPicture(230, 200, 0);

int envNumber(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

double median(std::vector<double> values)
{
    values.erase(std::remove(values.begin(), values.end(), -1.0), values.end());
    if (values.empty())
        return -1.0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

/** The screen as the audience sees it, and a keyboard that types into it. */
class Display11
{
public:
    Display11() : m_display(XOpenDisplay(nullptr)) {}
    ~Display11()
    {
        if (m_display)
            XCloseDisplay(m_display);
    }
    Display11(const Display11 &) = delete;
    Display11 &operator=(const Display11 &) = delete;

    bool open() const { return m_display != nullptr; }
    QSize size() const
    {
        const Screen *screen = DefaultScreenOfDisplay(m_display);
        return {screen->width, screen->height};
    }

    QColor pixel(QPoint at) const
    {
        XImage *image = XGetImage(m_display, DefaultRootWindow(m_display), at.x(), at.y(), 1, 1,
                                  AllPlanes, ZPixmap);
        if (!image)
            return {};
        const unsigned long value = XGetPixel(image, 0, 0);
        XDestroyImage(image);
        return QColor(int((value >> 16) & 0xff), int((value >> 8) & 0xff), int(value & 0xff));
    }

    void key(const char *name) const
    {
        const KeyCode code = XKeysymToKeycode(m_display, XStringToKeysym(name));
        XTestFakeKeyEvent(m_display, code, True, CurrentTime);
        XTestFakeKeyEvent(m_display, code, False, CurrentTime);
        XFlush(m_display);
    }

    // Milliseconds until the pixel shows the colour (within a few steps of JPEG noise), counted
    // from started; -1 when it never does.
    double waitFor(QPoint at, const QColor &colour, const QElapsedTimer &started) const
    {
        while (started.elapsed() < kTimeoutMs) {
            if (near(pixel(at), colour))
                return double(started.nsecsElapsed()) / 1e6;
            usleep(250);
        }
        return -1.0;
    }

private:
    static bool near(const QColor &a, const QColor &b)
    {
        return std::abs(a.red() - b.red()) < 24 && std::abs(a.green() - b.green()) < 24 &&
               std::abs(a.blue() - b.blue()) < 24;
    }

    ::Display *m_display;
};

/** The files of the evening measured: a 24-megapixel photograph, a second one, a show. */
class Evening
{
public:
    explicit Evening(QTemporaryDir &folder) : m_folder(folder) {}

    bool make()
    {
        return photograph("groot.jpg", QSize(6000, 4000), kFirstPicture) &&
               photograph("groot2.jpg", QSize(6000, 4000), kSecondPicture) &&
               photograph("klein.jpg", QSize(64, 64), kFirstPicture) && show() && project() &&
               QFile::copy(QStringLiteral(VORLENT_SOURCE_DIR "/examples/demo/avond.vrl"),
                           path("demo/avond.vrl"));
    }

    QString path(const QString &name) const { return m_folder.filePath(name); }

private:
    // Detail over the whole picture, as a photograph has (flat areas decode faster), with a
    // block of one colour in the middle that tells the picture on the screen.
    bool photograph(const QString &name, QSize size, const QColor &middle)
    {
        QImage image(size, QImage::Format_RGB888);
        QRandomGenerator random(42);
        for (int y = 0; y < size.height(); ++y) {
            uchar *line = image.scanLine(y);
            for (int x = 0; x < size.width() * 3; ++x)
                line[x] = uchar((x * 7 + y * 3) % 256 / 2 + random.bounded(128));
        }
        const QRect block(size.width() / 3, size.height() / 3, size.width() / 3, size.height() / 3);
        for (int y = block.top(); y <= block.bottom(); ++y)
            for (int x = block.left(); x <= block.right(); ++x)
                image.setPixelColor(x, y, middle);
        const QString ppm = path(name + ".ppm");
        if (!image.save(ppm, "PPM"))
            return false;
        // 4:4:4 at quality 92, as a camera writes it.
        const int status = QProcess::execute(
            "cjpeg", {"-quality", "92", "-sample", "1x1", "-outfile", path(name), ppm});
        QFile::remove(ppm);
        return status == 0;
    }

    bool show()
    {
        QFile script(path("show.sh"));
        if (!script.open(QIODevice::WriteOnly))
            return false;
        script.write("#!/bin/sh\n: > \"$(dirname \"$0\")/running\"\nexec sleep 60\n");
        script.close();
        return script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    }

    bool project()
    {
        QDir().mkpath(path("demo"));
        QFile file(path("avond.vrl"));
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write("BestandSoort\tVRL\nBestandVersie\t002.000.000.001\nAantalRijen\t4\n"
                   "Titel\tMeting\nRGB1\t16711935\nStatusMidden\t[T2]\nInternAfbeeldingen\t1\n"
                   "SerieRemoteToestaan\t1\n"
                   "0\tFoto's\tgroot.jpg;groot2.jpg\t\t0\n1\tShow\tshow.sh\t\t0\n");
        return true;
    }

    QTemporaryDir &m_folder;
};

/** One program on the screen, ended when it goes. */
class Program
{
public:
    explicit Program(const QString &program, const QStringList &arguments)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment.insert("SDL_AUDIODRIVER", "dummy");
        m_process.setProcessEnvironment(environment);
        m_process.setProgram(program);
        m_process.setArguments(arguments);
        m_process.setStandardOutputFile(QProcess::nullDevice());
        m_process.setStandardErrorFile(QProcess::nullDevice());
    }
    ~Program()
    {
        m_process.kill();
        m_process.waitForFinished();
        // The X server forgets the last picture only when it paints the next one.
        QThread::msleep(100);
    }
    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;

    void start() { m_process.start(); }
    qint64 pid() const { return m_process.processId(); }

private:
    QProcess m_process;
};

// Processor time of a process in clock ticks, from /proc.
std::optional<long long> processorTicks(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray text = stat.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return std::nullopt;
    return fields[11].toLongLong() + fields[12].toLongLong(); // utime, stime
}

double residentMegabytes(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1.0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return -1.0;
}

double millisecondsOf(const std::function<bool()> &work)
{
    QElapsedTimer clock;
    clock.start();
    return work() ? double(clock.nsecsElapsed()) / 1e6 : -1.0;
}

struct Figures
{
    std::vector<double> start, enterAfterRest, enterAtOnce, step, showRunning;
    std::vector<double> minimalStart, fehFirstPicture, fehSmallPicture, djpegScaled, djpegFull;
    double idlePercent = -1.0;
    double residentMb = -1.0;
};

class OutsideBench
{
public:
    OutsideBench(const Display11 &screen, const Evening &evening, const QString &binary)
        : m_screen(screen), m_evening(evening), m_binary(binary),
          m_inBackground(screen.size().width() / 40, screen.size().height() / 2),
          m_middle(screen.size().width() / 2, screen.size().height() / 2)
    {
    }

    // Start-up to the painted menu; then the pictures and the show of that same run.
    void vorlentRun(Figures &figures)
    {
        QFile::remove(m_evening.path("running"));
        Program vorlent(m_binary, {m_evening.path("avond.vrl")});
        QElapsedTimer clock;
        clock.start();
        vorlent.start();
        figures.start.push_back(m_screen.waitFor(m_inBackground, kMenuBackground, clock));

        // The presenter rests on the picture row before pressing Enter.
        m_screen.key("Down");
        QThread::msleep(1000);
        figures.enterAfterRest.push_back(pressed("Return", kFirstPicture));
        // The audience looks at the picture before the next one comes.
        QThread::msleep(1500);
        figures.step.push_back(pressed("Right", kSecondPicture));
        backToTheMenu(clock);

        // A digit starts the row at once, without a rest.
        figures.enterAtOnce.push_back(pressed("1", kFirstPicture));
        backToTheMenu(clock);

        clock.start();
        m_screen.key("2");
        figures.showRunning.push_back(waitForFile(m_evening.path("running"), clock));
    }

    void idleAndMemory(Figures &figures, int seconds)
    {
        Program vorlent(m_binary, {m_evening.path("avond.vrl")});
        QElapsedTimer clock;
        clock.start();
        vorlent.start();
        if (m_screen.waitFor(m_inBackground, kMenuBackground, clock) < 0)
            return;
        QThread::msleep(2000); // what the start leaves to do settles
        const auto before = processorTicks(vorlent.pid());
        QThread::sleep(seconds);
        const auto after = processorTicks(vorlent.pid());
        if (before && after)
            figures.idlePercent =
                100.0 * double(*after - *before) / double(sysconf(_SC_CLK_TCK)) / seconds;

        Program demo(m_binary, {m_evening.path("demo/avond.vrl")});
        demo.start();
        QThread::msleep(3000);
        figures.residentMb = residentMegabytes(demo.pid());
    }

    void anchorRun(Figures &figures)
    {
        figures.minimalStart.push_back(firstColour(
            QStringLiteral(VORLENT_BINARY_DIR "/bench/vorlent-minimal-qt"), {}, kMenuBackground));
        figures.fehFirstPicture.push_back(
            firstColour("feh", {"-F", "-Z", m_evening.path("groot.jpg")}, kFirstPicture));
        figures.fehSmallPicture.push_back(
            firstColour("feh", {"-F", "-Z", m_evening.path("klein.jpg")}, kFirstPicture));
        // The viewer decodes at the largest reduction that still covers the screen.
        figures.djpegScaled.push_back(djpeg({"-scale", "1/2"}));
        figures.djpegFull.push_back(djpeg({}));
    }

private:
    // Escape ends the viewer; the menu takes the keys again once the window manager has given
    // them back.
    void backToTheMenu(QElapsedTimer &clock) const
    {
        m_screen.key("Escape");
        clock.start();
        m_screen.waitFor(m_inBackground, kMenuBackground, clock);
        QThread::msleep(500);
    }

    double pressed(const char *key, const QColor &shown) const
    {
        QElapsedTimer clock;
        clock.start();
        m_screen.key(key);
        return m_screen.waitFor(m_middle, shown, clock);
    }

    static double waitForFile(const QString &path, const QElapsedTimer &clock)
    {
        while (clock.elapsed() < kTimeoutMs) {
            if (QFile::exists(path))
                return double(clock.nsecsElapsed()) / 1e6;
            usleep(250);
        }
        return -1.0;
    }

    double firstColour(const QString &program, const QStringList &arguments,
                       const QColor &colour) const
    {
        Program anchor(program, arguments);
        QElapsedTimer clock;
        clock.start();
        anchor.start();
        const QPoint at = colour == kMenuBackground ? m_inBackground : m_middle;
        return m_screen.waitFor(at, colour, clock);
    }

    double djpeg(QStringList arguments) const
    {
        arguments << "-outfile"
                  << "/dev/null" << m_evening.path("groot.jpg");
        return millisecondsOf([&arguments] { return QProcess::execute("djpeg", arguments) == 0; });
    }

    const Display11 &m_screen;
    const Evening &m_evening;
    QString m_binary;
    QPoint m_inBackground;
    QPoint m_middle;
};

void printRow(QTextStream &out, const char *figure, double vorlent, const char *anchorName,
              double anchor, const char *target)
{
    const QString ratio =
        vorlent > 0 && anchor > 0 ? QString::number(vorlent / anchor, 'f', 2) : QStringLiteral("-");
    out << QString::fromLatin1(figure).leftJustified(44)
        << QString::number(vorlent, 'f', 1).rightJustified(9) << "  "
        << QString::fromLatin1(anchorName).leftJustified(34)
        << QString::number(anchor, 'f', 1).rightJustified(9) << "  " << ratio.rightJustified(6)
        << "  " << target << '\n';
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    const Display11 screen;
    if (!screen.open()) {
        out << "no X display: run under xvfb-run -s \"-screen 0 1920x1080x24\"\n";
        return 2;
    }
    // A desktop has a window manager, which gives the new window the keys.
    QProcess windowManager;
    windowManager.setStandardOutputFile(QProcess::nullDevice());
    windowManager.setStandardErrorFile(QProcess::nullDevice());
    windowManager.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    if (!windowManager.waitForStarted()) {
        out << "openbox is needed as the window manager\n";
        return 2;
    }
    QThread::msleep(1000);
    QTemporaryDir folder;
    Evening evening(folder);
    if (!evening.make()) {
        out << "the evening could not be made (cjpeg from libjpeg-turbo-progs is needed)\n";
        return 2;
    }
    const int runs = envNumber("VORLENT_OUTSIDE_RUNS", 5);
    Figures figures;
    OutsideBench bench(screen, evening, QStringLiteral(VORLENT_BINARY_DIR "/vorlent"));
    for (int run = 0; run < runs; ++run) {
        bench.anchorRun(figures);
        bench.vorlentRun(figures);
    }
    bench.idleAndMemory(figures, envNumber("VORLENT_OUTSIDE_IDLE_SECONDS", 60));

    out << "Medians of " << runs << " runs, in milliseconds, on a " << screen.size().width() << "x"
        << screen.size().height() << " screen; ratio = Vorlent / anchor\n\n";
    out << QStringLiteral("figure").leftJustified(44) << QStringLiteral("Vorlent").rightJustified(9)
        << "  " << QStringLiteral("anchor").leftJustified(34)
        << QStringLiteral("anchor").rightJustified(9) << "  "
        << QStringLiteral("ratio").rightJustified(6) << "  target\n";
    const double feh = median(figures.fehFirstPicture);
    printRow(out, "start-up to the painted menu", median(figures.start),
             "minimal Qt Widgets program", median(figures.minimalStart), "<= 1.2");
    printRow(out, "Enter after a rest -> first picture", median(figures.enterAfterRest),
             "feh -F -Z, start to picture", feh, "<= 0.05");
    printRow(out, "digit at once -> first picture", median(figures.enterAtOnce), "djpeg -scale 1/2",
             median(figures.djpegScaled), "<= 1.3");
    printRow(out, "Right -> next picture", median(figures.step), "(target in ms)", 16, "<= 1");
    printRow(out, "key -> show's process running", median(figures.showRunning),
             "feh, start to a 64x64 picture", median(figures.fehSmallPicture), "-");
    printRow(out, "djpeg of the photograph at full size", median(figures.djpegFull),
             "djpeg -scale 1/2", median(figures.djpegScaled), "-");
    out << "\nidle processor time with a clock token: "
        << QString::number(figures.idlePercent, 'f', 2) << " % (target <= 0.2 %)\n";
    out << "resident memory, demo evening: " << QString::number(figures.residentMb, 'f', 1)
        << " MB (target: not above 69.5 MB)\n";
    return 0;
}

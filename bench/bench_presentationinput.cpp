// A key that moves the selection must show the moved selection within one 60 Hz frame: the
// key event, its translation and dispatch, the move, the paint of the whole 1920x1080 frame and
// its copy to the window. Figures are medians of real time.
#include "benchsupport.h"

#include "app/runtimeservices.h"
#include "playback/appstate.h"
#include "playback/playback.h"
#include "presentation/cwndpresentatie.h"
#include "project/fillmode.h"
#include "project/machinesettings.h"
#include "project/messagesink.h"
#include "project/projectfile.h"
#include "support/paintcounter.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

// Measures the way from a Page Down key to the finished frame of a full-HD presentation window,
// once on a plain background and once on a picture. Both benchmarks go through keyToFrame, which
// takes the function that fills the project, shows the window over real playback, and then sends
// one key and forces its paint in each pass. Counters show whether the keys really moved the
// selection and caused frames. main has to write the picture before the runs, because withPicture
// reads its path from g_backgroundPath.
constexpr double kFrameBudgetMs = 1000.0 / 60.0;
constexpr quint32 kPageDownKeyCode = 117; // X11: evdev 109 + 8

// Empty until main has written the picture; only withPicture uses it.
QString g_backgroundPath;

class SilentSink : public MessageSink
{
public:
    void showMessage(Kind, const QString &) override {}
};

// A background picture of the screen's size; after the first paint it is a cached blit, as
// every picture is.
QString writeBackground(const QTemporaryDir &folder)
{
    QImage picture(1920, 1080, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, 0, 1080);
    gradient.setColorAt(0, QColor(20, 24, 60));
    gradient.setColorAt(1, QColor(200, 90, 50));
    painter.fillRect(picture.rect(), gradient);
    // The painter has to finish before the image it draws on is saved.
    painter.end();
    const QString path = folder.filePath(QStringLiteral("evening.png"));
    picture.save(path);
    return path;
}

void tenRows(VorlentDataset &project)
{
    project.Titel = QStringLiteral("Reisavond [D2]");
    project.StatusLinks = QStringLiteral("Vorlent [T2]");
    for (int i = 0; i < 10; ++i) {
        project.series[size_t(i)].title =
            QStringLiteral("Serie %1: een avond vol beelden").arg(i + 1);
        project.series[size_t(i)].file = QStringLiteral("show%1.pdf").arg(i);
    }
    project.SerieRemoteToestaan = 1;
}

void withPicture(VorlentDataset &project)
{
    // Starts from the same ten rows, so the two benchmarks differ only in their background.
    tenRows(project);
    project.Achtergrond = g_backgroundPath;
    project.AchtergrondAfbeeldingUitvullen = int(FillMode::FillZoom);
    project.AchtergrondAfbeeldingDonker = 1;
    project.AchtergrondHelderheid = 50;
}

void keyToFrame(benchmark::State &state, void (*makeProject)(VorlentDataset &))
{
    SilentSink messages;
    MachineSettings settings(QStringLiteral("bench_presentationinput"));
    ProjectFileEnvironment files{settings, messages, 1920, QString()};
    AppState app;
    app.current.ResetDefaults({});
    // Runs after ResetDefaults, which would otherwise undo its values, and before the window is
    // made from the project.
    makeProject(app.current);
    RuntimeServices runtime(messages, nullptr);
    Playback playback(app, files, runtime.services());

    CWndPresentatie window(app.current, playback, &messages);
    window.PlaceOnMonitor();
    QCoreApplication::processEvents();
    PaintCounter counter;
    window.installEventFilter(&counter);
    // Gets the first paint, with its loading of the picture, out of the way before timing starts.
    window.repaint();
    // Compares device pixels: a window of 960x540 at a ratio of 2 also passes. At another size the
    // figure would say nothing about the budget.
    if (window.size() * window.devicePixelRatio() != QSize(1920, 1080)) {
        state.SkipWithError("the screen is not 1920x1080");
        return;
    }

    const int paintsBefore = counter.paints;
    int lastSelection = app.current.LastStarted;
    int moves = 0;
    for (auto _ : state) {
        // The key code goes in as the native scan code, as it would with a key press from X11.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier, kPageDownKeyCode, 0, 0);
        QCoreApplication::sendEvent(&window, &press);
        // sendEvent has returned with the window merely marked for repainting; delivering the
        // posted update requests here puts the paint inside the same pass.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        // Adds 1 only if this key changed LastStarted. A "moves/key" of 1 means that every key
        // moved the selection; a lower value means that some frames were timed without a move.
        moves += app.current.LastStarted != lastSelection;
        lastSelection = app.current.LastStarted;
    }
    const double iterations = double(state.iterations());
    state.counters["moves/key"] = moves / iterations;
    // Leaves out the paints made before the loop: 503 counted with 3 before it, over 500 keys,
    // gives 1 frame per key.
    state.counters["frames/key"] = (counter.paints - paintsBefore) / iterations;
    window.removeEventFilter(&counter);
}

void BM_PageDownToFrame(benchmark::State &state)
{
    keyToFrame(state, tenRows);
}

void BM_PageDownToFramePicture(benchmark::State &state)
{
    keyToFrame(state, withPicture);
}

BENCHMARK(BM_PageDownToFrame)->Apply(FiveRunsInMilliseconds);
BENCHMARK(BM_PageDownToFramePicture)->Apply(FiveRunsInMilliseconds);

/** Prints the usual table, then the medians against one 60 Hz frame. */
class FrameReporter : public MedianReporter
{
public:
    void Finalize() override
    {
        MedianReporter::Finalize();
        std::printf("\nKey to finished frame at 1920x1080 (median, target %.1f ms):\n",
                    kFrameBudgetMs);
        report("ten rows, plain background", "BM_PageDownToFrame");
        report("ten rows, picture with layer", "BM_PageDownToFramePicture");
        std::fflush(stdout);
    }

private:
    void report(const char *label, const std::string &name) const
    {
        const double value = median(name);
        // A benchmark without a result has a negative median and gets no row, so it is not shown
        // as met.
        if (value < 0)
            return;
        std::printf("  %-34s %7.2f ms (%s)\n", label, value,
                    value <= kFrameBudgetMs ? "met" : "MISSED");
    }
};

} // namespace

int main(int argc, char **argv)
{
    const QTemporaryDir folder;
    useHeadlessProjectorScreen(folder);
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // Written after the arguments are accepted, so a refused command line leaves before this work,
    // and before the benchmarks that load it.
    g_backgroundPath = writeBackground(folder);
    FrameReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

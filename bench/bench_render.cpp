// The presentation screen repaints on every key press and once a second for a clock, so a
// frame must stay far inside the 16.7 ms of a 60 Hz projector. Figures are medians of real time.
#include "benchsupport.h"

#include "presentation/presentationrenderer.h"
#include "project/clock.h"
#include "project/fillmode.h"
#include "project/vorlentdataset.h"
#include "support/detailedphoto.h"

#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

// Times repeated paints of a ten-row project, with and without a photo background, at two screen
// sizes. The registered functions each pick a project and a paint mode and hand both to one shared
// loop. While they run, the reporter collects medians by name and size, and it prints the
// comparison once all have finished. The photo's path is shared state: main must fill it before
// the benchmarks start, because the photo project reads it each time it is built.
QString g_photoPath;

QString writePhoto(const QTemporaryDir &folder)
{
    const QString path = folder.filePath(QStringLiteral("photo-24mp.jpg"));
    WriteDetailedPhoto(path);
    return path;
}

VorlentDataset tenRowProject()
{
    VorlentDataset project;
    project.ResetDefaults({});
    fillTenRowEvening(project);
    return project;
}

VorlentDataset photoProject()
{
    VorlentDataset project = tenRowProject();
    project.Achtergrond = g_photoPath;
    project.AchtergrondAfbeeldingUitvullen = int(FillMode::FillZoom);
    project.AchtergrondAfbeeldingDonker = 1;
    project.AchtergrondHelderheid = 50;
    return project;
}

// Warm repeats an unchanged frame with caching on, FirstAfterChange alters the layer before each
// paint, and Straightforward turns caching off.
enum class Paint
{
    Warm,
    FirstAfterChange,
    Straightforward
};

// The project comes by value, so the changes made in the loop stay in this run. Placing and one
// full paint happen before the loop and are not timed.
void paintFrames(benchmark::State &state, VorlentDataset project, Paint paint)
{
    const SystemClock clock;
    const QSize size(int(state.range(0)), int(state.range(1)));
    PresentationRenderer renderer(clock, QStringLiteral("Vorlent"));
    renderer.setBackgroundCaching(paint != Paint::Straightforward);
    QImage frame;
    renderer.place(project, size);
    renderer.renderInto(frame, project, size);
    for (auto _ : state) {
        // Flips between 50 and 51, so each paint differs from the one before: the untimed paint
        // used 50, the first timed one uses 51, the next 50 again.
        if (paint == Paint::FirstAfterChange)
            project.AchtergrondHelderheid = project.AchtergrondHelderheid == 50 ? 51 : 50;
        renderer.renderInto(frame, project, size);
        // Keeps the compiler from dropping a paint whose pixels nobody reads.
        benchmark::DoNotOptimize(frame.constBits());
    }
}

void BM_DefaultFrame(benchmark::State &state)
{
    paintFrames(state, tenRowProject(), Paint::Warm);
}

// After the first paint: the composed background is a copy, then the texts.
void BM_PhotoFrameCached(benchmark::State &state)
{
    paintFrames(state, photoProject(), Paint::Warm);
}

// The first paint after a change of the layer: scale and mask again.
void BM_PhotoFirstPaintAfterChange(benchmark::State &state)
{
    paintFrames(state, photoProject(), Paint::FirstAfterChange);
}

// The straightforward way: scale and mask the picture at every paint.
void BM_PhotoFrameUncached(benchmark::State &state)
{
    paintFrames(state, photoProject(), Paint::Straightforward);
}

// The arguments are width, then height, as the loop reads them. They also form the "1920/1080"
// part of the key under which a median is looked up. Without repetitions there would be no median
// to report.
void frameSizes(benchmark::internal::Benchmark *benchmark)
{
    benchmark->Args({1920, 1080})
        ->Args({3840, 2160})
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
}

BENCHMARK(BM_DefaultFrame)->Apply(frameSizes);
BENCHMARK(BM_PhotoFrameCached)->Apply(frameSizes);
BENCHMARK(BM_PhotoFirstPaintAfterChange)->Apply(frameSizes);
BENCHMARK(BM_PhotoFrameUncached)->Apply(frameSizes);

/** Prints the usual table, then the medians against their targets and the cache's gain. */
class TargetReporter : public MedianReporter
{
public:
    void Finalize() override
    {
        MedianReporter::Finalize();
        std::printf("\nMedian frame times against their targets:\n");
        for (const char *size : {"1920/1080", "3840/2160"}) {
            const bool fullHd = std::string(size) == "1920/1080";
            report("default project, ten rows", "BM_DefaultFrame", size, fullHd ? 3.0 : 10.0);
            report("24 MP photo, zoom, 50 % layer", "BM_PhotoFrameCached", size,
                   fullHd ? 5.0 : 14.0);
            report("  first paint after a change", "BM_PhotoFirstPaintAfterChange", size, 0);
            report("  straightforward (every paint)", "BM_PhotoFrameUncached", size, 0);
            const double cached = median("BM_PhotoFrameCached", size);
            const double plain = median("BM_PhotoFrameUncached", size);
            // A benchmark that did not run, for instance because of a filter, has median -1. Both
            // must be above zero, which also rules out a division by zero. With 4 ms cached and 40
            // ms plain the line says 10.0.
            if (cached > 0 && plain > 0)
                std::printf("  %-32s %s: %.1f times faster with the cache\n", "ratio", size,
                            plain / cached);
        }
        std::fflush(stdout);
    }

private:
    // Prints nothing for a benchmark without a median. A target of 0 means no target, so the
    // figure appears without a verdict.
    void report(const char *label, const std::string &name, const std::string &size,
                double targetMs) const
    {
        const double value = median(name, size);
        if (value < 0)
            return;
        // The unrounded value is compared: 5.004 ms against 5 prints as 5.00 but counts as MISSED.
        if (targetMs > 0)
            std::printf("  %-32s %s: %8.2f ms (target %.0f ms: %s)\n", label, size.c_str(), value,
                        targetMs, value <= targetMs ? "met" : "MISSED");
        else
            std::printf("  %-32s %s: %8.2f ms\n", label, size.c_str(), value);
    }
};

} // namespace

int main(int argc, char **argv)
{
    // Must precede the application object, which picks its platform on construction. A platform
    // already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // Must outlive the runs, as its destructor deletes the photo.
    const QTemporaryDir folder;
    g_photoPath = writePhoto(folder);
    TargetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

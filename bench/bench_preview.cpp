// The preview repaints on every key press, every change in the editor and once a second for a
// clock, beside an editor that must stay responsive: one frame of the window at 960x540 (half of
// a full-HD primary monitor) must take at most 2 ms. Figures are medians of real time.
#include "benchsupport.h"

#include "presentation/cdialoogoverzicht.h"
#include "presentation/presentationrig.h"
#include "project/fillmode.h"
#include "project/vorlentdataset.h"
#include "support/detailedphoto.h"
#include "support/paintcounter.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr double kTargetMs = 2.0;

QString g_photoPath;

// The whole window path: render into the frame, copy it to the window.
void paintPreview(benchmark::State &state, bool photo)
{
    PresentationRig rig;
    VorlentDataset &project = rig.app.current;
    fillTenRowEvening(project);
    if (photo) {
        project.Achtergrond = g_photoPath;
        project.AchtergrondAfbeeldingUitvullen = int(FillMode::FillZoom);
        project.AchtergrondAfbeeldingDonker = 1;
        project.AchtergrondHelderheid = 50;
    }
    CDialoogOverzicht preview(project, rig.playback, {});
    preview.open();
    PaintCounter counter;
    preview.installEventFilter(&counter);
    // The window paints once it is on the screen.
    for (int round = 0; round < 100 && counter.paints == 0; ++round)
        QCoreApplication::processEvents();
    if (counter.paints == 0 || preview.size() * preview.devicePixelRatio() != QSize(960, 540)) {
        state.SkipWithError("the preview is not painted at 960x540");
        return;
    }
    const int shownPaints = counter.paints;
    for (auto _ : state)
        preview.repaint();
    // 1 when every repaint went through the whole window path.
    state.counters["paints/frame"] =
        double(counter.paints - shownPaints) / double(state.iterations());
}

void BM_PreviewFrame(benchmark::State &state)
{
    paintPreview(state, false);
}

void BM_PreviewPhotoFrame(benchmark::State &state)
{
    paintPreview(state, true);
}

BENCHMARK(BM_PreviewFrame)->Apply(FiveRunsInMilliseconds);
BENCHMARK(BM_PreviewPhotoFrame)->Apply(FiveRunsInMilliseconds);

class TargetReporter : public MedianReporter
{
public:
    void Finalize() override
    {
        MedianReporter::Finalize();
        std::printf("\nMedian preview frame at 960x540 against its target:\n");
        report("ten rows, tokens", "BM_PreviewFrame");
        report("24 MP photo, zoom, 50 % layer", "BM_PreviewPhotoFrame");
        std::fflush(stdout);
    }

private:
    void report(const char *label, const std::string &name) const
    {
        const double value = median(name);
        if (value < 0)
            return;
        std::printf("  %-32s %8.3f ms (target %.0f ms: %s)\n", label, value, kTargetMs,
                    value <= kTargetMs ? "met" : "MISSED");
    }
};

} // namespace

int main(int argc, char **argv)
{
    const QTemporaryDir folder;
    useHeadlessProjectorScreen(folder);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    g_photoPath = folder.filePath(QStringLiteral("photo-24mp.jpg"));
    WriteDetailedPhoto(g_photoPath);
    TargetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

// The font list of the options must open without a noticeable wait on a machine with a
// thousand font families, and scroll smoothly: filling and painting a row are measured.
#include "benchsupport.h"
#include "options/cfontpreviewcombo.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QTimer>

#include <cstdio>

namespace {

// Measures the font list in three separate steps: filling it with a thousand names, measuring the
// samples after a fill, and painting single rows into an image. The first two take new names from
// freshFamilies for each pass, so cached fonts do not shorten the work. The reporter sets filling
// and painting against a budget, while the sample figure is printed without one.
constexpr double kFillBudgetMs = 50.0;
constexpr double kRowBudgetMs = 0.2;
constexpr int kFamilyCount = 1000;

// Names no earlier run has looked up, so that no font the list measures is cached yet.
QStringList freshFamilies(int run)
{
    const QStringList installed = QFontDatabase::families();
    QStringList families;
    families.reserve(kFamilyCount);
    // The family name repeats but the suffix does not: with 3 installed families, index 4 of run 7
    // takes the second family and appends " 7-4".
    for (int index = 0; index < kFamilyCount; ++index)
        families << QStringLiteral("%1 %2-%3")
                        .arg(installed.value(index % installed.size()))
                        .arg(run)
                        .arg(index);
    return families;
}

void BM_FillFontList(benchmark::State &state)
{
    CFontPreviewCombo combo;
    // Static, because the library calls this function again for each repetition; a local counter
    // would start at 0 again and repeat names.
    static int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QStringList families = freshFamilies(run++);
        state.ResumeTiming();
        combo.FillFontList(families);
    }
    state.counters["families"] = combo.count();
}

// The samples' widths, measured in idle time after filling: the work of all slices together.
void BM_MeasureSamples(benchmark::State &state)
{
    CFontPreviewCombo combo;
    // Found by object name, so the string must match the name the combo gives its timer.
    auto *measuring = combo.findChild<QTimer *>(QStringLiteral("sampleMeasureTimer"));
    // Starts at 1000 to keep away from the numbers BM_FillFontList counts up from 0.
    static int run = 1000;
    for (auto _ : state) {
        state.PauseTiming();
        combo.FillFontList(freshFamilies(run++));
        state.ResumeTiming();
        // The timer fires only while events are processed; the pass ends once it has stopped
        // itself.
        while (measuring->isActive())
            QCoreApplication::processEvents();
    }
}

void BM_PaintRow(benchmark::State &state)
{
    CFontPreviewCombo combo;
    combo.FillFontList();
    QImage image(400, CFontPreviewCombo::kRowHeight, QImage::Format_ARGB32_Premultiplied);
    QStyleOptionViewItem option;
    option.initFrom(combo.view());
    option.rect = image.rect();
    QAbstractItemDelegate *delegate = combo.view()->itemDelegate();
    int row = 0;
    for (auto _ : state) {
        QPainter painter(&image);
        delegate->paint(&painter, option, combo.model()->index(row, 0));
        // Ending the painter inside the pass completes the drawing before the image is looked at.
        painter.end();
        // Moves on one row per pass and returns to the first after the last, so the figure covers
        // different fonts.
        row = (row + 1) % combo.count();
        benchmark::DoNotOptimize(image.constBits());
    }
}

void medians(benchmark::internal::Benchmark *benchmark)
{
    benchmark->Repetitions(5)->ReportAggregatesOnly(true);
}

BENCHMARK(BM_FillFontList)->Apply(medians)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MeasureSamples)->Apply(medians)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintRow)->Apply(medians)->Unit(benchmark::kMicrosecond);

class FontPreviewReporter : public MedianReporter
{
public:
    void Finalize() override
    {
        MedianReporter::Finalize();
        std::printf("\nFont list (median against target):\n");
        report("Fill with 1,000 families", median("BM_FillFontList"), kFillBudgetMs);
        // This benchmark reports microseconds: a median of 150 becomes 0.15 ms, within the budget
        // of 0.2. A negative "no result" stays negative after the division.
        report("One row painted", median("BM_PaintRow") / 1000.0, kRowBudgetMs);
        std::printf("  %-28s %8.3f ms (in idle slices of %d, after filling)\n", "Samples measured",
                    median("BM_MeasureSamples"), CFontPreviewCombo::kSamplesPerSlice);
        std::fflush(stdout);
    }

private:
    static void report(const char *label, double ms, double budget)
    {
        if (ms < 0) {
            std::printf("  %-28s not measured (target %.1f ms, MISSED)\n", label, budget);
            return;
        }
        std::printf("  %-28s %8.3f ms (target %.1f ms, %s)\n", label, ms, budget,
                    ms <= budget ? "met" : "MISSED");
    }
};

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir folder;
    // Comes before QApplication, because Qt chooses its platform and screens when that object is
    // made.
    useHeadlessProjectorScreen(folder);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    FontPreviewReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

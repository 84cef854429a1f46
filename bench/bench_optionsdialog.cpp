// The options dialog opens from the editor while a club waits: with a thousand font families
// installed it must be on the screen without a noticeable pause. With "apply at once" every click
// in it must show on the presentation screen and the preview within one frame of a 60 Hz display.
#include "benchsupport.h"
#include "options/cdlg_opties.h"
#include "options/cwndtoetstester.h"
#include "options/optionsform.h"
#include "options/optionsprompts.h"
#include "platform/apppaths.h"
#include "platform/desktopopener.h"
#include "presentation/cdialoogoverzicht.h"
#include "presentation/cwndpresentatie.h"
#include "presentation/presentationrig.h"
#include "project/vorlentdataset.h"
#include "support/paintcounter.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QSettings>
#include <QStandardPaths>

#include <cstdio>

namespace {

constexpr double kOpenBudgetMs = 100.0;
constexpr double kApplyBudgetMs = 16.0;
constexpr int kFamilyCount = 1000;

class SilentPrompts : public OptionsPrompts
{
public:
    // Answers yes at once, so no question can hold up a timed pass.
    bool askYesNo(QWidget *, const QString &) override { return true; }
    void showWarning(QWidget *, const QString &) override {}
    void showInformation(QWidget *, const QString &) override {}
    std::optional<QColor> chooseColour(QWidget *, const QColor &) override { return {}; }
    QString chooseExistingFile(QWidget *, const QString &, const QString &,
                               const QString &) override
    {
        return {};
    }
};

class NoOpener : public DesktopOpener
{
public:
    bool open(const QString &) override { return false; }
};

// The installed families first, then made-up ones up to the count.
QStringList thousandFamilies()
{
    QStringList families = QFontDatabase::families();
    // With 300 installed families this adds "Family 0000" to "Family 0699"; with 1,200 it adds
    // nothing and the cut below keeps the first 1,000.
    for (int i = 0; families.size() < kFamilyCount; ++i)
        families << QStringLiteral("Family %1").arg(i, 4, 10, QLatin1Char('0'));
    return families.mid(0, kFamilyCount);
}

void BM_OpenOptionsDialog(benchmark::State &state)
{
    VorlentDataset project;
    project.ResetDefaults({});
    SilentPrompts prompts;
    CWndToetsTester capture;
    AppPaths paths;
    NoOpener opener;
    // Built once outside the loop, so collecting the families is not timed. The empty callback
    // fits a run that has no other windows to repaint.
    const OptionsEnvironment environment{prompts, capture, paths,
                                         opener,  [] {},   thousandFamilies()};
    for (auto _ : state) {
        CDlg_Opties dialog(project, environment);
        dialog.show();
        // repaint draws immediately, where update would leave the painting to an event loop that
        // this pass never enters.
        dialog.repaint();
        // Hiding is kept out of the time; the dialog's destruction at the end of the pass comes
        // after timing resumes.
        state.PauseTiming();
        dialog.hide();
        state.ResumeTiming();
    }
}

// One click on "bold" with "apply at once": applied, both visible screens invalidated as the
// editor does it, and both repainted by the event loop.
void BM_ApplyAtOnceRepaintsBothScreens(benchmark::State &state)
{
    PresentationRig rig;
    // One dataset is shared by the presentation, the preview and the dialog, so a change made in
    // the dialog is what the two windows draw.
    VorlentDataset &project = rig.app.current;
    project.AutomatischToepassen = 1;
    for (int i = 0; i < 10; ++i)
        rig.setFile(i, QStringLiteral("show%1.pdf").arg(i));
    CWndPresentatie presentation(project, rig.playback, &rig.messages);
    presentation.PlaceOnMonitor();
    CDialoogOverzicht preview(project, rig.playback, {});
    preview.open();
    SilentPrompts prompts;
    CWndToetsTester capture;
    AppPaths paths;
    NoOpener opener;
    // The callback holds references to both windows, which therefore have to be declared before
    // the dialog and outlive it.
    const OptionsEnvironment environment{prompts,
                                         capture,
                                         paths,
                                         opener,
                                         [&] {
                                             presentation.update();
                                             preview.update();
                                         },
                                         QFontDatabase::families()};
    CDlg_Opties dialog(project, environment);
    dialog.show();
    PaintCounter presentationPaints;
    PaintCounter previewPaints;
    presentation.installEventFilter(&presentationPaints);
    preview.installEventFilter(&previewPaints);
    // A shown window is painted only once events are handled; the limit of 100 rounds keeps a
    // window that never paints from hanging the benchmark.
    for (int round = 0;
         round < 100 && (presentationPaints.paints == 0 || previewPaints.paints == 0); ++round)
        QCoreApplication::processEvents();
    if (presentationPaints.paints == 0 || previewPaints.paints == 0) {
        state.SkipWithError("the presentation screen and the preview are not both painted");
        return;
    }
    // Paints from showing the windows are subtracted later, so the counter covers the clicks
    // alone.
    const int shownPaints = presentationPaints.paints + previewPaints.paints;
    for (auto _ : state) {
        const int before = presentationPaints.paints + previewPaints.paints;
        dialog.form().titleBold->click();
        // Waits for two more paints in total: with 6 before the click it stops at 8. The round
        // limit also ends a pass in which a repaint fails to come.
        for (int round = 0;
             round < 100 && presentationPaints.paints + previewPaints.paints < before + 2; ++round)
            QCoreApplication::processEvents();
    }
    // 1 when every click repainted both screens once.
    state.counters["paints/screen/click"] =
        double(presentationPaints.paints + previewPaints.paints - shownPaints) / 2.0 /
        double(state.iterations());
}

BENCHMARK(BM_OpenOptionsDialog)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ApplyAtOnceRepaintsBothScreens)->Apply(FiveRunsInMilliseconds);

class OptionsReporter : public MedianReporter
{
public:
    void Finalize() override
    {
        MedianReporter::Finalize();
        // Negative when there is no result, so the test below also asks for at least 0; otherwise
        // a missing figure would pass as met.
        const double ms = median("BM_OpenOptionsDialog");
        std::printf("\nOptions dialog (median against target):\n");
        std::printf("  %-44s %8.3f ms (target %.0f ms, %s)\n",
                    "open to painted, 1,000 font families", ms, kOpenBudgetMs,
                    ms >= 0 && ms <= kOpenBudgetMs ? "met" : "MISSED");
        const double applyMs = median("BM_ApplyAtOnceRepaintsBothScreens");
        std::printf("  %-44s %8.3f ms (target %.0f ms, %s)\n",
                    "a change applied, both screens repainted", applyMs, kApplyBudgetMs,
                    applyMs >= 0 && applyMs <= kApplyBudgetMs ? "met" : "MISSED");
        std::fflush(stdout);
    }
};

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir folder;
    useHeadlessProjectorScreen(folder);
    QStandardPaths::setTestModeEnabled(true);
    // Keeps settings written during the run in the temporary folder; it has to precede the first
    // QSettings object that should use it.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Initialize removes the options it knows, so whatever is left is a mistyped or unsupported
    // one and nothing is run.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    OptionsReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

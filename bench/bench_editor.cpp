// The editor recomputes its controls after nearly every change, opens projects while the
// club watches, and is the first window a user sees: each must feel immediate.
#include "app/runtimeservices.h"
#include "benchsupport.h"
#include "editor/cquorveldlg.h"
#include "editor/editorprompts.h"
#include "platform/desktopopener.h"
#include "playback/appstate.h"
#include "playback/playback.h"
#include "project/machinesettings.h"
#include "project/messagesink.h"
#include "project/projectfile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>

#include <cstdio>

namespace {

constexpr double kRefreshBudgetMs = 1.0;
constexpr double kOpenBudgetMs = 30.0;
constexpr double kStartBudgetMs = 300.0;

class SilentMessages : public MessageSink
{
public:
    void showMessage(Kind, const QString &) override {}
};

/** Chooses the same project at every Open and answers no question. */
class FixedChoice : public EditorPrompts
{
public:
    explicit FixedChoice(QString path) : m_path(std::move(path)) {}
    Answer askYesNo(QWidget *, const QString &) override { return Answer::No; }
    Answer askYesNoCancel(QWidget *, const QString &) override { return Answer::No; }
    void showStop(QWidget *, const QString &) override {}
    void showReport(QWidget *, const QString &, const QString &) override {}
    QString chooseExistingFile(QWidget *, const QString &, const QString &,
                               const QString &) override
    {
        return m_path;
    }
    QStringList chooseExistingFiles(QWidget *, const QString &, const QString &,
                                    const QString &) override
    {
        return {};
    }
    QString chooseFolder(QWidget *, const QString &, const QString &) override { return {}; }
    QString chooseSaveFile(QWidget *, const QString &, const QString &, const QString &) override
    {
        return {};
    }
    std::optional<SeriesFileChoice> chooseSeriesFile(QPushButton *, bool) override
    {
        return std::nullopt;
    }

private:
    QString m_path;
};

class NoOpener : public DesktopOpener
{
public:
    bool open(const QString &) override { return false; }
};

// Points at the temporary directory on main's stack. It must be set before a benchmark runs,
// because every project and show file is written there.
QTemporaryDir *g_folder = nullptr;

// Twenty series, each with a file that exists, so that every refresh tests them all.
QString writeTwentySeries(MachineSettings &settings, bool listForm)
{
    SilentMessages messages;
    ProjectFileEnvironment files{settings, messages, 1920, QString()};
    VorlentDataset project;
    project.ResetDefaults({});
    project.AantalRijen = 22;
    project.AlternatieveLayout = listForm ? 1 : 0;
    // Titles count from 1 and file names from 0, so series[0] is "Series 1" with show0.pdf and
    // series[19] is "Series 20" with show19.pdf.
    for (int i = 0; i < 20; ++i) {
        const QString show = g_folder->filePath(QStringLiteral("show%1.pdf").arg(i));
        QFile file(show);
        // Opening for writing creates an empty file, which is enough for a test of existence; the
        // QFile closes itself at the end of each pass.
        file.open(QIODevice::WriteOnly);
        project.series[size_t(i)].title = QStringLiteral("Series %1").arg(i + 1);
        project.series[size_t(i)].file = show;
    }
    project.ProjectPath =
        g_folder->filePath(listForm ? QStringLiteral("list.vrl") : QStringLiteral("grid.vrl"));
    SaveProject(project, files);
    return project.ProjectPath;
}

/** One editor over real playback services, as the program makes it. */
struct EditorBench
{
    // Members are initialised in the order of their declaration: settings must exist before
    // writeTwentySeries uses it, and path before prompts takes it.
    explicit EditorBench(bool listForm) : path(writeTwentySeries(settings, listForm)), prompts(path)
    {
        state.current.ResetDefaults({});
        state.saved.ResetDefaults({});
        editor = std::make_unique<CQuorvelDlg>(services, CQuorvelDlg::Mode::Main, path);
    }

    MachineSettings settings{QStringLiteral("bench_editor")};
    SilentMessages messages;
    ProjectFileEnvironment files{settings, messages, 1920, QString()};
    AppState state;
    RuntimeServices runtime{messages, nullptr};
    Playback playback{state, files, runtime.services()};
    QString path;
    FixedChoice prompts;
    NoOpener opener;
    EditorServices services{state, playback, files, settings, prompts, opener, messages};
    // Declared last and therefore destroyed first, while the playback, prompts and settings it was
    // built with still exist.
    std::unique_ptr<CQuorvelDlg> editor;
};

void BM_RefreshControls(benchmark::State &state)
{
    EditorBench bench(state.range(0) != 0);
    bench.editor->show();
    // Handles the events that showing the window has queued, so that they do not fall into the
    // first timed pass.
    QCoreApplication::processEvents();
    for (auto _ : state)
        bench.editor->RefreshControls();
}

void BM_OpenProject(benchmark::State &state)
{
    EditorBench bench(true);
    bench.editor->show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        // The path comes from FixedChoice, so every pass loads the same file again and no file
        // dialog stops the loop.
        bench.editor->openProject();
        benchmark::DoNotOptimize(bench.state.current.series[19].title);
    }
}

// From the process start to the editor's first paint, read from its log line.
void BM_StartEditorProcess(benchmark::State &state)
{
    MachineSettings settings(QStringLiteral("bench_editor"));
    const QString project = writeTwentySeries(settings, false);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Switches on the log category whose "on the screen" line ends the measurement.
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("vorlent.editor=true"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                       g_folder->filePath(QStringLiteral("config")));
    for (auto _ : state) {
        QProcess program;
        program.setProcessEnvironment(environment);
        // Qt's default handler can write log lines to standard error; merging the channels lets
        // readAll see them.
        program.setProcessChannelMode(QProcess::MergedChannels);
        QElapsedTimer clock;
        clock.start();
        program.start(QStringLiteral(VORLENT_BINARY_DIR "/vorlent"),
                      {QStringLiteral("-e"), project});
        QByteArray log;
        // The text can arrive in pieces, so the whole log is kept and searched again after each
        // read. The wait ends when 5 seconds pass without new output or the process is gone.
        while (!log.contains("on the screen") && program.waitForReadyRead(5000))
            log += program.readAll();
        // Manual time is given in seconds: 250,000,000 ns becomes 0.25, which the report shows as
        // 250 ms.
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        if (!log.contains("on the screen"))
            state.SkipWithError("the editor did not paint");
        // Ending the program comes after the time is recorded, and waiting for it keeps two
        // editors from overlapping.
        program.kill();
        program.waitForFinished();
    }
}

void medians(benchmark::internal::Benchmark *benchmark)
{
    benchmark->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
}

// Arg 0 is the grid and 1 the list. The later Unit call replaces the milliseconds set by medians,
// which is why Finalize divides these two figures by 1000.
BENCHMARK(BM_RefreshControls)->Arg(0)->Arg(1)->Apply(medians)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenProject)->Apply(medians);
// Four iterations in five repetitions give 20 program starts. UseManualTime makes the value from
// SetIterationTime the measured one.
BENCHMARK(BM_StartEditorProcess)->Apply(medians)->Iterations(4)->UseManualTime();

class EditorReporter : public MedianReporter
{
public:
    void Finalize() override
    {
        MedianReporter::Finalize();
        std::printf("\nEditor (median against target):\n");
        report("RefreshControls, 20 series, grid", median("BM_RefreshControls", "0") / 1000.0,
               kRefreshBudgetMs);
        report("RefreshControls, 20 series, list", median("BM_RefreshControls", "1") / 1000.0,
               kRefreshBudgetMs);
        report("Open of a 20-series project", median("BM_OpenProject"), kOpenBudgetMs);
        // The iteration count and manual time are parts of the run's name, not of its key.
        report("vorlent -e to the first paint", median("BM_StartEditorProcess"), kStartBudgetMs);
        std::fflush(stdout);
    }

private:
    static void report(const char *label, double ms, double budget)
    {
        // A negative median stands for a benchmark without a result, for instance one left out by
        // a filter; it counts as missed.
        if (ms < 0) {
            std::printf("  %-36s not measured (target %.0f ms, MISSED)\n", label, budget);
            return;
        }
        std::printf("  %-36s %8.3f ms (target %.0f ms, %s)\n", label, ms, budget,
                    ms <= budget ? "met" : "MISSED");
    }
};

} // namespace

int main(int argc, char **argv)
{
    // Declared before the application, so the directory is removed only after the application is
    // gone.
    QTemporaryDir folder;
    g_folder = &folder;
    useHeadlessProjectorScreen(folder);
    // A driver chosen by the caller is kept; otherwise SDL gets its dummy driver and needs no
    // sound device.
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
    QStandardPaths::setTestModeEnabled(true);
    // setPath affects only QSettings objects created later, so it must come before the benchmarks
    // make theirs.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    EditorReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

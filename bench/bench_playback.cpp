// From StartSeries of an executable show to the running child, and one watch tick over 20
// series with one running show.

#include "platform/keyboardstate.h"
#include "platform/systemprocesslauncher.h"
#include "playback/appstate.h"
#include "playback/audioengine.h"
#include "playback/playback.h"
#include "playback/soundeffects.h"
#include "project/clock.h"
#include "project/machinesettings.h"
#include "project/messagesink.h"
#include "project/projectfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

class NoAudio : public AudioEngine
{
public:
    bool isAvailable() const override { return false; }
    bool play(const QString &, bool, bool) override { return false; }
    bool hasSound() const override { return false; }
    bool isFinished() override { return true; }
    void stop() override {}
    void setVolume(float) override {}
    bool isPaused() const override { return false; }
    void setPaused(bool) override {}
    bool isLooped() const override { return false; }
    void setLooped(bool) override {}
};

// Reports success for every file but plays nothing, whereas NoAudio says that it is not available
// at all.
class Silence : public SoundEffects
{
public:
    bool isAvailable() const override { return true; }
    bool playFile(const QString &) override { return true; }
    void playBell() override {}
    void beep() override {}
};

class NoShift : public KeyboardState
{
public:
    bool leftShiftHeld() const override { return false; }
};

class NoMessages : public MessageSink
{
public:
    void showMessage(Kind, const QString &) override {}
};

/** A project whose series 0 is a small script show, with everything playback needs. */
struct Evening
{
    Evening()
    {
        QStandardPaths::setTestModeEnabled(true);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
        const QString show = folder.filePath(QStringLiteral("show.sh"));
        QFile file(show);
        file.open(QIODevice::WriteOnly);
        // exec replaces the shell by sleep, so the show is one process and stopping it leaves no
        // child behind.
        file.write("#!/bin/sh\nexec sleep 30\n");
        // The script must be closed before it is started: its text has to be on disk, and Linux
        // refuses to execute a file still open for writing.
        file.close();
        // Without the execute permission the launcher could not run the script as a program.
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
        app.current.ResetDefaults({});
        app.current.AantalRijen = Limits::kMaxRows;
        app.current.ProjectPath = folder.filePath(QStringLiteral("evening.vrl"));
        app.current.series[0].file = show;
        // These series have only a name; no such files are created here.
        for (int i = 1; i < Limits::kSeriesCount; ++i)
            app.current.series[size_t(i)].file = QStringLiteral("show %1.pps").arg(i);
        playback = std::make_unique<Playback>(
            app, files,
            PlaybackServices{clock, launcher, audio, sounds, keyboard, messages, nullptr, {}, {}});
    }

    QTemporaryDir folder;
    MachineSettings settings{QStringLiteral("bench_playback")};
    NoMessages messages;
    ProjectFileEnvironment files{settings, messages, 1920, QString()};
    SystemClock clock;
    SystemProcessLauncher launcher;
    NoAudio audio;
    Silence sounds;
    NoShift keyboard;
    AppState app;
    // Declared last, so it is destroyed before the launcher, the sounds and the project state it
    // was built with.
    std::unique_ptr<Playback> playback;
};

// posix_spawn returns once the show's program has been executed: the child runs.
void BM_StartSeriesExecutable(benchmark::State &state)
{
    Evening evening;
    for (auto _ : state) {
        const SeriesState started = evening.playback->player.StartSeries(0);
        // Only StartSeries is timed. Stopping the show and handling the events that follow prepare
        // the next pass, which must find series 0 idle again.
        state.PauseTiming();
        if (started != SeriesState::Process)
            state.SkipWithError("the show did not start");
        evening.playback->watch.StopSeries(0);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
// The count is fixed at 40 iterations, so five repetitions start 200 processes.
BENCHMARK(BM_StartSeriesExecutable)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(40)
    ->Repetitions(5)
    ->DisplayAggregatesOnly(true);

void BM_WatchTick20SeriesOneRunning(benchmark::State &state)
{
    Evening evening;
    // Started once before the loop, so the ticks meet a running show and its start is not timed.
    evening.playback->player.StartSeries(0);
    for (auto _ : state)
        benchmark::DoNotOptimize(evening.playback->watch.tick());
    // Ends the sleeping child before Evening removes the folder with its script.
    evening.playback->watch.stopAll();
}
BENCHMARK(BM_WatchTick20SeriesOneRunning)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

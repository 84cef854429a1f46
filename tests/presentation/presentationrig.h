#pragma once

#include "platform/processlauncher.h"
#include "playback/appstate.h"
#include "playback/audioengine.h"
#include "playback/playback.h"
#include "playback/playbackfakes.h"
#include "presentation/fixedclock.h"
#include "project/machinesettings.h"
#include "project/projectfile.h"
#include "support/isolatedsettings.h"
#include "support/recordingmessagesink.h"

#include <QSet>
#include <QStringList>

/** Starts nothing: every launch gets a pid of its own, which runs until the test ends it. */
class FakeLauncher : public ProcessLauncher
{
public:
    Result launch(const QString &path, const QStringList &) override
    {
        launched.append(path);
        return {++m_lastPid, Failure::None, {}};
    }
    bool hasEnded(qint64 pid) override { return ended.contains(pid); }
    void terminate(qint64 pid) override
    {
        terminated.append(pid);
        ended.insert(pid);
    }
    void release(qint64) override {}

    // Ends every show started so far.
    void endAll()
    {
        for (qint64 pid = kFirstPid; pid <= m_lastPid; ++pid)
            ended.insert(pid);
    }

    QStringList launched;
    QList<qint64> terminated;
    QSet<qint64> ended;

private:
    static constexpr qint64 kFirstPid = 1001;
    qint64 m_lastPid = kFirstPid - 1;
};

/** A sound card that plays whatever it is given until the test finishes the sound. */
class FakeAudio : public AudioEngine
{
public:
    bool isAvailable() const override { return available; }
    bool play(const QString &, bool isLooped, bool isPaused) override
    {
        sound = true;
        finished = false;
        looped = isLooped;
        paused = isPaused;
        return true;
    }
    bool hasSound() const override { return sound; }
    bool isFinished() override { return finished; }
    void stop() override { finished = true; }
    void setVolume(float) override {}
    bool isPaused() const override { return paused; }
    void setPaused(bool value) override { paused = value; }
    bool isLooped() const override { return looped; }
    void setLooped(bool value) override { looped = value; }

    bool available = true;
    bool sound = false;
    bool finished = true;
    bool paused = false;
    bool looped = false;
};

/** The outside world of playback, all of it fake, with the real Playback over it. */
struct PresentationRig
{
    PresentationRig() { app.current.ResetDefaults({}); }

    SeriesEntry &series(int index) { return app.current.series[size_t(index)]; }
    void setFile(int index, const QString &file)
    {
        series(index).title = QStringLiteral("Series %1").arg(index + 1);
        series(index).file = file;
    }

    IsolatedSettings isolation;
    FixedClock clock;
    FakeLauncher launcher;
    FakeAudio audio;
    RecordingEffects effects;
    FakeKeyboard keyboard;
    RecordingMessageSink messages;
    MachineSettings settings{QStringLiteral("tst_presentation")};
    ProjectFileEnvironment files{settings, messages, 1920, QString()};
    AppState app;
    PlaybackServices services{clock, launcher, audio, effects, keyboard, messages, nullptr};
    Playback playback{app, files, services};
};

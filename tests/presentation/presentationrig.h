#pragma once

#include "playback/appstate.h"
#include "playback/playback.h"
#include "project/machinesettings.h"
#include "project/projectfile.h"
#include "support/fakeaudio.h"
#include "support/fakekeyboard.h"
#include "support/fakelauncher.h"
#include "support/fakeviewer.h"
#include "support/fixedclock.h"
#include "support/isolatedsettings.h"
#include "support/recordingeffects.h"
#include "support/recordingmessagesink.h"

/** The outside world of playback, fake but for the launcher chosen, with the real Playback
 *  over it and a project of defaults. */
template <typename Launcher> struct PlaybackRigWith
{
    PlaybackRigWith() { app.current.ResetDefaults({}); }

    SeriesEntry &series(int index) { return app.current.series[size_t(index)]; }
    void setFile(int index, const QString &file)
    {
        series(index).title = QStringLiteral("Series %1").arg(index + 1);
        series(index).file = file;
    }

    IsolatedSettings isolation;
    FixedClock clock;
    Launcher launcher;
    FakeAudio audio;
    RecordingEffects effects;
    FakeKeyboard keyboard;
    RecordingMessageSink messages;
    FakeViewer viewer;
    MachineSettings settings{QStringLiteral("tst_presentation")};
    ProjectFileEnvironment files{settings, messages, 1920, QString()};
    AppState app;
    // Running orders are kept only where a test gives them a folder.
    PlaybackServices services{clock, launcher, audio, effects, keyboard, messages, &viewer, {}, {}};
    Playback playback{app, files, services};
};

/** All of the outside world fake. */
using PresentationRig = PlaybackRigWith<FakeLauncher>;

#pragma once

#include <QLibrary>
#include <QTest>

#include <SDL.h>

namespace LostSoundOutput {

// The mixer's output: the first one opened by device.
constexpr SDL_AudioDeviceID kMixerOutput = 2;

inline QFunctionPointer Resolve(const char *name)
{
    QLibrary sdl(QStringLiteral("SDL2_mixer-2.0"), 0);
    return sdl.load() ? sdl.resolve(name) : nullptr;
}

} // namespace LostSoundOutput

/**
 * What the audio library's sound server backend says when the server dies under an open
 * output: the removal of that output, among the library's events.
 */
inline void TellSoundOutputRemoved()
{
    const auto push =
        reinterpret_cast<decltype(&::SDL_PushEvent)>(LostSoundOutput::Resolve("SDL_PushEvent"));
    QVERIFY(push);
    SDL_Event event{};
    event.type = SDL_AUDIODEVICEREMOVED;
    event.adevice.which = LostSoundOutput::kMixerOutput;
    event.adevice.iscapture = 0;
    QCOMPARE(push(&event), 1);
}

/**
 * What a backend that says nothing leaves when its server dies: an output that no longer asks
 * for sound. stalled false lets it ask again.
 */
inline void StallSoundOutput(bool stalled)
{
    const auto pause = reinterpret_cast<decltype(&::SDL_PauseAudioDevice)>(
        LostSoundOutput::Resolve("SDL_PauseAudioDevice"));
    QVERIFY(pause);
    pause(LostSoundOutput::kMixerOutput, stalled ? 1 : 0);
}

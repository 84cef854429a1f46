#pragma once

#include <QByteArray>

// Sounds made in code, as 16-bit signed little-endian stereo PCM at 44100 frames per second.
namespace BellSynth {
constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;
constexpr int kBytesPerFrame = kChannels * 2;
constexpr double kBellSeconds = 10.5;
constexpr int kBeepHz = 1000;
constexpr int kBeepMs = 100;

// A struck bell: inharmonic partials, each fading at its own pace, the low hum longest.
QByteArray bellPcm();
// A plain sine beep, faded in and out so that it does not click.
QByteArray beepPcm();
// The PCM wrapped in a WAV file, for the audio library's loader.
QByteArray wavFile(const QByteArray &pcm);
} // namespace BellSynth

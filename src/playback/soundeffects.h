#pragma once

#include <QString>

/**
 * Short sounds beside the show: the gong and the beep. Each plays asynchronously and replaces
 * the one before; they never touch the sound of an audio series.
 */
class SoundEffects
{
public:
    virtual ~SoundEffects() = default;

    // False when no audio device could be opened; then nothing sounds.
    virtual bool isAvailable() const = 0;
    // False when the file cannot be played; then nothing sounds.
    virtual bool playFile(const QString &path) = 0;
    virtual void playBell() = 0;
    // 1000 Hz for 100 ms.
    virtual void beep() = 0;
};

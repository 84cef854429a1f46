#pragma once

#include <QString>

/**
 * The internal audio engine: one sound at a time, which can be paused, looped, made softer,
 * stopped, and asked whether it has finished. A new play() replaces the current sound.
 */
class AudioEngine
{
public:
    virtual ~AudioEngine() = default;

    // False when no audio device could be opened; then nothing plays inside the program.
    virtual bool isAvailable() const = 0;
    // Replaces the current sound. A sound started paused begins with setPaused(false). False
    // (and no sound) when the file cannot be played.
    virtual bool play(const QString &path, bool looped, bool paused) = 0;
    // A sound exists from a successful play() until the next play().
    virtual bool hasSound() const = 0;
    // True once the sound has ended or was stopped; also when there is none.
    virtual bool isFinished() = 0;
    virtual void stop() = 0;
    // 0.0 to 1.0, the sound's own volume; each new sound starts at full volume.
    virtual void setVolume(float volume) = 0;
    virtual bool isPaused() const = 0;
    virtual void setPaused(bool paused) = 0;
    virtual bool isLooped() const = 0;
    virtual void setLooped(bool looped) = 0;
};

#pragma once

#include "playback/audioengine.h"

#include <QStringList>

/**
 * A sound card that plays whatever it is given until the test lets the sound reach its end;
 * a looped sound then starts again, as the real engine's does.
 */
class FakeAudio : public AudioEngine
{
public:
    bool isAvailable() const override { return available; }
    bool play(const QString &path, bool isLooped, bool isPaused) override
    {
        played.append(path);
        sound = true;
        finished = false;
        looped = isLooped;
        paused = isPaused;
        volume = 1.0f;
        return true;
    }
    bool hasSound() const override { return sound; }
    bool isFinished() override { return finished; }
    void stop() override { finished = true; }
    void setVolume(float value) override { volume = value; }
    bool isPaused() const override { return paused; }
    void setPaused(bool value) override { paused = value; }
    bool isLooped() const override { return looped; }
    void setLooped(bool value) override { looped = value; }

    void reachEnd()
    {
        if (!looped)
            finished = true;
    }

    bool available = true;
    bool sound = false;
    bool finished = true;
    bool paused = false;
    bool looped = false;
    float volume = 1.0f;
    QStringList played; // every file play() was given, in order
};

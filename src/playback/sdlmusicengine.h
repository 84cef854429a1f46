#pragma once

#include "playback/audioengine.h"

class SdlAudioDevice;
struct _Mix_Music;

/**
 * The audio engine on the audio library's music stream, which decodes wav, mp3, flac, ogg and
 * the tracker formats while it plays.
 *
 * The library fixes a sound's looping when it starts. Where it can tell the position, turning
 * looping on or off restarts the sound at the same place; the tracker formats cannot, so they
 * always play once and are started again when they end while looping is on.
 *
 * A sound whose output was lost has finished: the watch ends its series at once.
 */
class SdlMusicEngine final : public AudioEngine
{
public:
    explicit SdlMusicEngine(SdlAudioDevice &device);
    ~SdlMusicEngine() override;
    SdlMusicEngine(const SdlMusicEngine &) = delete;
    SdlMusicEngine &operator=(const SdlMusicEngine &) = delete;

    bool isAvailable() const override;
    bool play(const QString &path, bool looped, bool paused) override;
    bool hasSound() const override;
    bool isFinished() override;
    void stop() override;
    void setVolume(float volume) override;
    bool isPaused() const override;
    void setPaused(bool paused) override;
    bool isLooped() const override;
    void setLooped(bool looped) override;

private:
    void release();
    void start(double positionSeconds);
    bool streamPlaying() const;
    // The output the sound was made for is still open.
    bool onItsOutput() const;

    SdlAudioDevice &m_device;
    _Mix_Music *m_music = nullptr;
    int m_output = 0;       // the device's generation the sound was made for
    bool m_started = false; // false while a sound started paused waits for its start
    bool m_stopped = false;
    bool m_looped = false;
    bool m_nativeLoop = false;      // the library loops it and can tell the position
    bool m_restartOnResume = false; // looping changed while paused
};

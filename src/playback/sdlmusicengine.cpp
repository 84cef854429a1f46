/*
 * Plays one piece at a time on the mixer's music stream. play() loads the piece and starts it, or
 * leaves it waiting for setPaused(false); isFinished() tells when it has ended and also restarts
 * looped pieces that the library is not left to loop. The piece remembers the generation of the
 * output it was loaded for, and halting, pausing and resuming check it first, so that a piece from
 * a lost output does not act on a newer one.
 */
#include "playback/sdlmusicengine.h"

#include "platform/readablefile.h"
#include "playback/sdlaudiodevice.h"
#include "playback/sdlmixerlibrary.h"

#include <QFile>

#include <cmath>

namespace {
constexpr int kPlayForever = -1;
constexpr int kPlayOnce = 1;
} // namespace

SdlMusicEngine::SdlMusicEngine(SdlAudioDevice &device) : m_device(device) {}

SdlMusicEngine::~SdlMusicEngine()
{
    release();
}

bool SdlMusicEngine::isAvailable() const
{
    return m_device.open();
}

void SdlMusicEngine::release()
{
    if (!m_music)
        return;
    if (onItsOutput())
        m_device.mixer().haltMusic();
    m_device.mixer().freeMusic(m_music);
    m_music = nullptr;
}

bool SdlMusicEngine::play(const QString &path, bool looped, bool paused)
{
    release();
    // The decoder would wait on a named pipe for ever.
    if (!isAvailable() || !IsRegularFile(path))
        return false;
    const SdlMixerLibrary &mixer = m_device.mixer();
    m_music = mixer.loadMusic(QFile::encodeName(path).constData());
    if (!m_music)
        return false;
    m_output = m_device.generation();
    m_started = false;
    m_stopped = false;
    m_looped = looped;
    m_restartOnResume = false;
    // A position below zero means the decoder cannot tell it; when looped, such a piece is played
    // once at a time and restarted by isFinished().
    m_nativeLoop = mixer.musicPosition(m_music) >= 0.0;
    mixer.musicVolume(MIX_MAX_VOLUME);
    if (!paused)
        start(0.0);
    return true;
}

void SdlMusicEngine::start(double positionSeconds)
{
    const int loops = (m_looped && m_nativeLoop) ? kPlayForever : kPlayOnce;
    // A failed start marks the piece stopped, so isFinished() reports true rather than waiting for
    // it.
    m_started = m_device.mixer().fadeInMusicAt(m_music, loops, 0, positionSeconds) == 0;
    if (!m_started)
        m_stopped = true;
}

bool SdlMusicEngine::hasSound() const
{
    return m_music != nullptr;
}

bool SdlMusicEngine::streamPlaying() const
{
    return m_device.mixer().musicPlaying() != 0;
}

bool SdlMusicEngine::onItsOutput() const
{
    return m_device.isOpen() && m_device.generation() == m_output;
}

bool SdlMusicEngine::isFinished()
{
    if (!m_music || m_stopped)
        return true;
    // The library would report a sound whose output went as playing, for ever and silently.
    if (!m_device.open() || !onItsOutput()) {
        m_stopped = true;
        return true;
    }
    if (!m_started || streamPlaying())
        return false;
    // Looping here depends on isFinished() being called: between the end of the piece and the next
    // call there is silence.
    if (m_looped && !m_nativeLoop) {
        start(0.0);
        return !m_started;
    }
    return true;
}

void SdlMusicEngine::stop()
{
    if (!m_music)
        return;
    if (onItsOutput())
        m_device.mixer().haltMusic();
    m_stopped = true;
}

void SdlMusicEngine::setVolume(float volume)
{
    // Without a device there is nothing to turn; play() starts at full volume.
    if (!m_device.isOpen())
        return;
    // Out-of-range values are clamped first: with the library's maximum of 128, 0.5 gives 64 and
    // 1.7 gives 128.
    m_device.mixer().musicVolume(int(std::lround(qBound(0.0f, volume, 1.0f) * MIX_MAX_VOLUME)));
}

bool SdlMusicEngine::isPaused() const
{
    if (!m_music || m_stopped || !onItsOutput())
        return false;
    return !m_started || m_device.mixer().musicPaused() != 0;
}

void SdlMusicEngine::setPaused(bool paused)
{
    // Started on another output, it would sound when that opens.
    if (!m_music || m_stopped || !onItsOutput())
        return;
    if (!m_started) {
        if (!paused)
            start(0.0);
        return;
    }
    const SdlMixerLibrary &mixer = m_device.mixer();
    if (paused) {
        mixer.pauseMusic();
    } else if (m_restartOnResume) {
        m_restartOnResume = false;
        start(qMax(0.0, mixer.musicPosition(m_music)));
    } else {
        mixer.resumeMusic();
    }
}

bool SdlMusicEngine::isLooped() const
{
    return m_looped;
}

void SdlMusicEngine::setLooped(bool looped)
{
    if (looped == m_looped)
        return;
    m_looped = looped;
    // The loop count is fixed when the stream starts, so a native loop changes only by starting
    // again at the present position. For a piece not yet started, or one restarted by
    // isFinished(), storing the flag is enough.
    if (!m_nativeLoop || !m_started || m_stopped || !onItsOutput() || !streamPlaying())
        return;
    const SdlMixerLibrary &mixer = m_device.mixer();
    // Starting now would end the pause, so setPaused(false) does it instead.
    if (mixer.musicPaused())
        m_restartOnResume = true;
    else
        start(qMax(0.0, mixer.musicPosition(m_music)));
}

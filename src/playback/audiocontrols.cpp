/*
 * Passes the pause, loop and stop keys to the audio engine, but only while it has an unfinished
 * sound; stopping also clears the shared series state, which pausing and looping leave alone.
 */
#include "playback/audiocontrols.h"

#include "playback/audioengine.h"
#include "playback/audioplaystate.h"

AudioControls::AudioControls(AudioEngine &audio, AudioPlayState &state)
    : m_audio(audio), m_state(state)
{
}

bool AudioControls::soundActive()
{
    return m_audio.hasSound() && m_audio.isAvailable() && !m_audio.isFinished();
}

void AudioControls::togglePause()
{
    if (soundActive())
        m_audio.setPaused(!m_audio.isPaused());
}

void AudioControls::toggleLoop()
{
    if (soundActive())
        m_audio.setLooped(!m_audio.isLooped());
}

void AudioControls::stop()
{
    if (!soundActive())
        return;
    m_audio.stop();
    m_state.clear();
}

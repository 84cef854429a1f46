#include "playback/audiocontrols.h"

#include "playback/audioengine.h"
#include "playback/audioplaystate.h"
#include "playback/serieswatch.h"

AudioControls::AudioControls(AudioEngine &audio, AudioPlayState &state, SeriesWatch &watch)
    : m_audio(audio), m_state(state), m_watch(watch)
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
    // Its series ends as the stop button ends it. A sound whose row no longer runs (its
    // project was replaced under it) is only silenced.
    if (m_watch.stopAudioSeries())
        return;
    m_audio.stop();
    m_state.clear();
}

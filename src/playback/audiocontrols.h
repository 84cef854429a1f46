#pragma once

class AudioEngine;
struct AudioPlayState;
class SeriesWatch;

/**
 * The presentation keys for an audio series: pause, loop and stop. Each acts only while a
 * sound plays (or is paused); otherwise the key does nothing.
 */
class AudioControls
{
public:
    AudioControls(AudioEngine &audio, AudioPlayState &state, SeriesWatch &watch);

    void togglePause();
    void toggleLoop();
    // Also ends the series' list. The series ends as stopped by the presenter, not as a sound
    // that came to its end.
    void stop();

private:
    bool soundActive();

    AudioEngine &m_audio;
    AudioPlayState &m_state;
    SeriesWatch &m_watch;
};

#pragma once

class AudioEngine;
struct AudioPlayState;

/**
 * The presentation keys for an audio series: pause, loop and stop. Each acts only while a
 * sound plays (or is paused); otherwise the key does nothing.
 */
class AudioControls
{
public:
    AudioControls(AudioEngine &audio, AudioPlayState &state);

    void togglePause();
    void toggleLoop();
    // Also ends the series' list: the watch then finds the series ended.
    void stop();

private:
    bool soundActive();

    AudioEngine &m_audio;
    AudioPlayState &m_state;
};

#pragma once

/**
 * The audio output shared by the audio engine and the sound effects, opened for as long as
 * this object lives. Only one may exist at a time: the audio library keeps global state.
 */
class SdlAudioDevice
{
public:
    SdlAudioDevice();
    ~SdlAudioDevice();
    SdlAudioDevice(const SdlAudioDevice &) = delete;
    SdlAudioDevice &operator=(const SdlAudioDevice &) = delete;

    bool isOpen() const { return m_open; }

    // The channel of the sound effects; the audio engine plays on the library's music stream.
    static constexpr int kEffectsChannel = 0;

private:
    bool m_sdlStarted = false;
    bool m_open = false;
};

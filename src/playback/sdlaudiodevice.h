#pragma once

struct SdlMixerLibrary;

/**
 * The audio output shared by the audio engine and the sound effects. It is opened at the
 * first sound, not at start-up, and so is the audio library itself: starting a sound server
 * connection can take a noticeable moment that the first window should not wait for. It stays open for as long as this object
 * lives. Only one may exist at a time: the audio library keeps global state.
 */
class SdlAudioDevice
{
public:
    SdlAudioDevice() = default;
    ~SdlAudioDevice();
    SdlAudioDevice(const SdlAudioDevice &) = delete;
    SdlAudioDevice &operator=(const SdlAudioDevice &) = delete;

    // Opens the output the first time; later calls only tell whether that worked.
    bool open();
    // Without opening: true once an open succeeded.
    bool isOpen() const { return m_open; }
    // The audio library's functions; only while isOpen().
    const SdlMixerLibrary &mixer() const { return *m_mixer; }

    // The channel of the sound effects; the audio engine plays on the library's music stream.
    static constexpr int kEffectsChannel = 0;

private:
    const SdlMixerLibrary *m_mixer = nullptr;
    bool m_tried = false;
    bool m_sdlStarted = false;
    bool m_open = false;
};

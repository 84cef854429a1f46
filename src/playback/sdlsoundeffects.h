#pragma once

#include "playback/soundeffects.h"

class SdlAudioDevice;
struct Mix_Chunk;

/** The gong and the beep on their own channel of the audio device. */
class SdlSoundEffects final : public SoundEffects
{
public:
    explicit SdlSoundEffects(SdlAudioDevice &device);
    ~SdlSoundEffects() override;
    SdlSoundEffects(const SdlSoundEffects &) = delete;
    SdlSoundEffects &operator=(const SdlSoundEffects &) = delete;

    bool isAvailable() const override;
    bool playFile(const QString &path) override;
    void playBell() override;
    void beep() override;

private:
    // Opens the output (again); false without one.
    bool openOutput();
    void playChunk(Mix_Chunk *chunk);
    void freeFileSound();
    void freeSounds();

    SdlAudioDevice &m_device;
    int m_output = 0; // the device's generation the sounds below were made for
    Mix_Chunk *m_fileSound = nullptr;
    Mix_Chunk *m_bell = nullptr; // made on first use: a bell takes a moment to synthesise
    Mix_Chunk *m_beep = nullptr;
};

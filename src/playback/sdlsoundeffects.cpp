#include "playback/sdlsoundeffects.h"

#include "platform/readablefile.h"
#include "playback/bellsynth.h"
#include "playback/sdlaudiodevice.h"

#include <QFile>

#include <SDL_mixer.h>

namespace {

Mix_Chunk *chunkFromPcm(const QByteArray &pcm)
{
    const QByteArray wav = BellSynth::wavFile(pcm);
    // The loader converts to the device's format and keeps its own copy.
    return Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.constData(), int(wav.size())), 1);
}

} // namespace

SdlSoundEffects::SdlSoundEffects(SdlAudioDevice &device) : m_device(device) {}

SdlSoundEffects::~SdlSoundEffects()
{
    if (!m_device.isOpen())
        return;
    Mix_HaltChannel(SdlAudioDevice::kEffectsChannel);
    freeFileSound();
    if (m_bell)
        Mix_FreeChunk(m_bell);
    if (m_beep)
        Mix_FreeChunk(m_beep);
}

void SdlSoundEffects::freeFileSound()
{
    if (m_fileSound)
        Mix_FreeChunk(m_fileSound);
    m_fileSound = nullptr;
}

void SdlSoundEffects::playChunk(Mix_Chunk *chunk)
{
    if (chunk)
        Mix_PlayChannel(SdlAudioDevice::kEffectsChannel, chunk, 0);
}

bool SdlSoundEffects::playFile(const QString &path)
{
    // The decoder would wait on a named pipe for ever.
    if (!m_device.open() || !IsRegularFile(path))
        return false;
    Mix_Chunk *sound = Mix_LoadWAV(QFile::encodeName(path).constData());
    Mix_HaltChannel(SdlAudioDevice::kEffectsChannel);
    freeFileSound();
    m_fileSound = sound;
    playChunk(m_fileSound);
    return m_fileSound != nullptr;
}

void SdlSoundEffects::playBell()
{
    if (!m_device.open())
        return;
    if (!m_bell)
        m_bell = chunkFromPcm(BellSynth::bellPcm());
    playChunk(m_bell);
}

void SdlSoundEffects::beep()
{
    if (!m_device.open())
        return;
    if (!m_beep)
        m_beep = chunkFromPcm(BellSynth::beepPcm());
    playChunk(m_beep);
}

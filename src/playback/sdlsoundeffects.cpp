/*
 * Plays file sounds, a bell and a beep as loaded chunks on one mixer channel, where a new sound
 * replaces the one still playing. A play first passes openOutput, which drops chunks made for an
 * earlier output; the bell and beep are then made again when next asked for, while a file is
 * loaded anew each time.
 */
#include "playback/sdlsoundeffects.h"

#include "platform/readablefile.h"
#include "playback/bellsynth.h"
#include "playback/sdlaudiodevice.h"
#include "playback/sdlmixerlibrary.h"

#include <QFile>

namespace {

constexpr int kPlayOnce = 0;
constexpr int kNoTimeLimit = -1;
constexpr int kFreeSource = 1;

Mix_Chunk *chunkFromPcm(const SdlMixerLibrary &mixer, const QByteArray &pcm)
{
    const QByteArray wav = BellSynth::wavFile(pcm);
    // The loader converts to the device's format and keeps its own copy.
    return mixer.loadChunk(mixer.readFromMemory(wav.constData(), int(wav.size())), kFreeSource);
}

} // namespace

SdlSoundEffects::SdlSoundEffects(SdlAudioDevice &device) : m_device(device) {}

SdlSoundEffects::~SdlSoundEffects()
{
    // Halted before the chunks are freed, so that none is freed while it sounds.
    if (m_device.isOpen())
        m_device.mixer().haltChannel(SdlAudioDevice::kEffectsChannel);
    freeSounds();
}

void SdlSoundEffects::freeSounds()
{
    freeFileSound();
    for (Mix_Chunk **chunk : {&m_bell, &m_beep}) {
        if (*chunk)
            m_device.mixer().freeChunk(*chunk);
        *chunk = nullptr;
    }
}

// The sounds were converted for the output they were made on; another may have another rate.
bool SdlSoundEffects::openOutput()
{
    if (!m_device.open())
        return false;
    // With chunks made for generation 1 and the device now at 2, all three are freed and left
    // null, which is what makes the next use build them again.
    if (m_output != m_device.generation()) {
        freeSounds();
        m_output = m_device.generation();
    }
    return true;
}

void SdlSoundEffects::freeFileSound()
{
    if (m_fileSound)
        m_device.mixer().freeChunk(m_fileSound);
    m_fileSound = nullptr;
}

void SdlSoundEffects::playChunk(Mix_Chunk *chunk)
{
    if (chunk)
        m_device.mixer().playChannel(SdlAudioDevice::kEffectsChannel, chunk, kPlayOnce,
                                     kNoTimeLimit);
}

bool SdlSoundEffects::isAvailable() const
{
    return m_device.open();
}

bool SdlSoundEffects::playFile(const QString &path)
{
    // The decoder would wait on a named pipe for ever.
    if (!openOutput() || !IsRegularFile(path))
        return false;
    const SdlMixerLibrary &mixer = m_device.mixer();
    Mix_Chunk *sound =
        mixer.loadChunk(mixer.readFromFile(QFile::encodeName(path).constData(), "rb"), kFreeSource);
    // The new file is loaded by now, so the old sound played on until here; it must be silent
    // before its chunk is freed. A failed load silences it too.
    mixer.haltChannel(SdlAudioDevice::kEffectsChannel);
    freeFileSound();
    m_fileSound = sound;
    playChunk(m_fileSound);
    return m_fileSound != nullptr;
}

void SdlSoundEffects::playBell()
{
    if (!openOutput())
        return;
    // A chunk that could not be made stays null: playChunk skips it and the next call tries again.
    if (!m_bell)
        m_bell = chunkFromPcm(m_device.mixer(), BellSynth::bellPcm());
    playChunk(m_bell);
}

void SdlSoundEffects::beep()
{
    if (!openOutput())
        return;
    if (!m_beep)
        m_beep = chunkFromPcm(m_device.mixer(), BellSynth::beepPcm());
    playChunk(m_beep);
}

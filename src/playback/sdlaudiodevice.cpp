/*
 * Opens the sound output on demand and unwinds it on destruction. open() goes from library to
 * SDL's audio subsystem to the mixer's device, and m_mixer, m_sdlStarted and m_open record how far
 * it came; the destructor reads them to close in the reverse order.
 */
#include "playback/sdlaudiodevice.h"

#include "platform/logging.h"
#include "playback/sdlmixerlibrary.h"

namespace {
constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kChunkFrames = 2048;
constexpr int kMixChannels = 1;
constexpr int kDecoders = MIX_INIT_FLAC | MIX_INIT_MOD | MIX_INIT_MP3 | MIX_INIT_OGG;
} // namespace

bool SdlAudioDevice::open()
{
    if (m_tried)
        return m_open;
    // Set before the attempt, so a failure is final: later calls return false without trying
    // again.
    m_tried = true;
    m_mixer = SdlMixerLibrary::load();
    if (!m_mixer)
        return false;
    const SdlMixerLibrary &mixer = *m_mixer;
    // SIGINT and SIGTERM stay with the program; nobody reads SDL's quit events here.
    mixer.setHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    m_sdlStarted = mixer.initSubSystem(SDL_INIT_AUDIO) == 0;
    if (!m_sdlStarted) {
        qCWarning(lcAudio) << "no sound of our own: SDL cannot start its audio:"
                           << mixer.getError();
        return false;
    }
    mixer.init(kDecoders); // a missing decoder only leaves its format unplayable
    m_open = mixer.openAudio(kFrequency, AUDIO_S16SYS, kOutputChannels, kChunkFrames) == 0;
    if (m_open) {
        // One channel gives index 0, which is kEffectsChannel; music has a stream of its own.
        mixer.allocateChannels(kMixChannels);
        qCDebug(lcAudio) << "audio device opened through" << mixer.currentAudioDriver();
    } else {
        qCWarning(lcAudio) << "no sound of our own: no audio device can be opened:"
                           << mixer.getError();
    }
    return m_open;
}

SdlAudioDevice::~SdlAudioDevice()
{
    if (!m_mixer)
        return;
    if (m_open)
        m_mixer->closeAudio();
    m_mixer->quit();
    if (m_sdlStarted)
        m_mixer->quitSubSystem(SDL_INIT_AUDIO);
}

#include "playback/sdlaudiodevice.h"

#include "platform/logging.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace {
constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kChunkFrames = 2048;
constexpr int kMixChannels = 1;
constexpr int kDecoders = MIX_INIT_FLAC | MIX_INIT_MOD | MIX_INIT_MP3 | MIX_INIT_OGG;
} // namespace

SdlAudioDevice::SdlAudioDevice()
{
    // SIGINT and SIGTERM stay with the program; nobody reads SDL's quit events here.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    m_sdlStarted = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!m_sdlStarted) {
        qCDebug(lcAudio) << "no audio: SDL cannot start its audio:" << SDL_GetError();
        return;
    }
    Mix_Init(kDecoders); // a missing decoder only leaves its format unplayable
    m_open = Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kOutputChannels, kChunkFrames) == 0;
    if (m_open) {
        Mix_AllocateChannels(kMixChannels);
        qCDebug(lcAudio) << "audio device opened through" << SDL_GetCurrentAudioDriver();
    } else {
        qCDebug(lcAudio) << "no audio device:" << Mix_GetError();
    }
}

SdlAudioDevice::~SdlAudioDevice()
{
    if (m_open)
        Mix_CloseAudio();
    Mix_Quit();
    if (m_sdlStarted)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

/**
 * SDL and SDL_mixer, loaded at the first sound instead of with the program. The two libraries
 * bring the decoders and sound-server clients they use, and loading all of them costs more
 * processor time than the rest of the program's start-up; an evening may never play a sound
 * of its own. Every entry is set in a library that load() returns.
 */
struct SdlMixerLibrary
{
    // Loads and resolves the libraries on the first call; null when they cannot be loaded
    // (then the program plays no sound of its own, as without an audio device).
    static const SdlMixerLibrary *load();

    decltype(&::SDL_SetHint) setHint = nullptr;
    decltype(&::SDL_InitSubSystem) initSubSystem = nullptr;
    decltype(&::SDL_QuitSubSystem) quitSubSystem = nullptr;
    decltype(&::SDL_GetError) getError = nullptr;
    decltype(&::SDL_GetCurrentAudioDriver) currentAudioDriver = nullptr;
    decltype(&::SDL_PeepEvents) peepEvents = nullptr;
    decltype(&::SDL_OpenAudioDevice) openAudioDevice = nullptr;
    decltype(&::SDL_CloseAudioDevice) closeAudioDevice = nullptr;
    decltype(&::SDL_RWFromConstMem) readFromMemory = nullptr;
    decltype(&::SDL_RWFromFile) readFromFile = nullptr;
    decltype(&::SDL_LoadWAV_RW) loadWav = nullptr;
    decltype(&::SDL_FreeWAV) freeWav = nullptr;

    decltype(&::Mix_Init) init = nullptr;
    decltype(&::Mix_Quit) quit = nullptr;
    decltype(&::Mix_OpenAudio) openAudio = nullptr;
    decltype(&::Mix_CloseAudio) closeAudio = nullptr;
    decltype(&::Mix_AllocateChannels) allocateChannels = nullptr;
    decltype(&::Mix_SetPostMix) setPostMix = nullptr;

    decltype(&::Mix_LoadWAV_RW) loadChunk = nullptr;
    decltype(&::Mix_FreeChunk) freeChunk = nullptr;
    decltype(&::Mix_PlayChannelTimed) playChannel = nullptr;
    decltype(&::Mix_HaltChannel) haltChannel = nullptr;

    decltype(&::Mix_LoadMUS) loadMusic = nullptr;
    decltype(&::Mix_FreeMusic) freeMusic = nullptr;
    decltype(&::Mix_FadeInMusicPos) fadeInMusicAt = nullptr;
    decltype(&::Mix_HaltMusic) haltMusic = nullptr;
    decltype(&::Mix_PlayingMusic) musicPlaying = nullptr;
    decltype(&::Mix_PausedMusic) musicPaused = nullptr;
    decltype(&::Mix_PauseMusic) pauseMusic = nullptr;
    decltype(&::Mix_ResumeMusic) resumeMusic = nullptr;
    decltype(&::Mix_VolumeMusic) musicVolume = nullptr;
    decltype(&::Mix_GetMusicPosition) musicPosition = nullptr;
};

/*
 * Loads SDL_mixer while the program runs and fills a table of function pointers by symbol name.
 * Resolve() does the work once and yields either a complete table or nothing; load() keeps that
 * outcome for the rest of the run and hands out a pointer to it, so its callers have one null
 * check to make instead of one per function.
 */
#include "playback/sdlmixerlibrary.h"

#include "platform/libraryresolver.h"

#include <optional>

namespace {

// SDL_mixer's soname; SDL itself comes with it as its dependency, and a symbol looked up
// through the mixer's handle is found in either.
const char *const kMixerLibrary = "SDL2_mixer-2.0";
// Becomes part of the file name: on Linux QLibrary looks for libSDL2_mixer-2.0.so.0, the name that
// does not need the development package.
constexpr int kMixerMajorVersion = 0;

std::optional<SdlMixerLibrary> Resolve()
{
    QLibrary mixer(QLatin1String(kMixerLibrary), kMixerMajorVersion);
    if (!mixer.load()) {
        qCWarning(lcAudio) << "no sound of our own: the audio library cannot be loaded:"
                           << mixer.errorString();
        return std::nullopt;
    }
    // The library stays loaded for the rest of the run: QLibrary only unloads when asked.
    SdlMixerLibrary library;
    LibraryResolver resolve(mixer);
    resolve(library.setHint, "SDL_SetHint");
    resolve(library.initSubSystem, "SDL_InitSubSystem");
    resolve(library.quitSubSystem, "SDL_QuitSubSystem");
    resolve(library.getError, "SDL_GetError");
    resolve(library.currentAudioDriver, "SDL_GetCurrentAudioDriver");
    resolve(library.peepEvents, "SDL_PeepEvents");
    resolve(library.openAudioDevice, "SDL_OpenAudioDevice");
    resolve(library.closeAudioDevice, "SDL_CloseAudioDevice");
    resolve(library.readFromMemory, "SDL_RWFromConstMem");
    resolve(library.readFromFile, "SDL_RWFromFile");
    resolve(library.loadWav, "SDL_LoadWAV_RW");
    resolve(library.freeWav, "SDL_FreeWAV");
    resolve(library.init, "Mix_Init");
    resolve(library.quit, "Mix_Quit");
    resolve(library.openAudio, "Mix_OpenAudio");
    resolve(library.closeAudio, "Mix_CloseAudio");
    resolve(library.allocateChannels, "Mix_AllocateChannels");
    resolve(library.setPostMix, "Mix_SetPostMix");
    resolve(library.loadChunk, "Mix_LoadWAV_RW");
    resolve(library.freeChunk, "Mix_FreeChunk");
    resolve(library.playChannel, "Mix_PlayChannelTimed");
    resolve(library.haltChannel, "Mix_HaltChannel");
    resolve(library.loadMusic, "Mix_LoadMUS");
    resolve(library.freeMusic, "Mix_FreeMusic");
    resolve(library.fadeInMusicAt, "Mix_FadeInMusicPos");
    resolve(library.haltMusic, "Mix_HaltMusic");
    resolve(library.musicPlaying, "Mix_PlayingMusic");
    resolve(library.musicPaused, "Mix_PausedMusic");
    resolve(library.pauseMusic, "Mix_PauseMusic");
    resolve(library.resumeMusic, "Mix_ResumeMusic");
    resolve(library.musicVolume, "Mix_VolumeMusic");
    resolve(library.musicPosition, "Mix_GetMusicPosition");
    // Asked once all lookups are done: one missing symbol gives up the whole table, so no caller
    // meets a null entry.
    if (!resolve.complete()) {
        qCWarning(lcAudio) << "no sound of our own: the audio library" << mixer.fileName()
                           << "lacks functions we use";
        return std::nullopt;
    }
    return library;
}

} // namespace

const SdlMixerLibrary *SdlMixerLibrary::load()
{
    // A function-local static is initialised once, even with several threads calling. A failure is
    // kept too: a library installed later is found only after the program starts again.
    static const std::optional<SdlMixerLibrary> library = Resolve();
    return library ? &*library : nullptr;
}

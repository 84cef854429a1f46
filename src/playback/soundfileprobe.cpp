#include "playback/soundfileprobe.h"

#include "platform/readablefile.h"
#include "playback/sdlmixerlibrary.h"

#include <QFile>

bool IsPlayableWavFile(const QString &path)
{
    // The reader would wait on a named pipe for ever.
    const SdlMixerLibrary *sdl = SdlMixerLibrary::load();
    if (!IsRegularFile(path) || !sdl)
        return false;
    SDL_AudioSpec format;
    Uint8 *samples = nullptr;
    Uint32 length = 0;
    constexpr int kFreeSource = 1;
    // Reading a WAV needs no audio device, so a check on a machine without sound works too.
    SDL_RWops *source = sdl->readFromFile(QFile::encodeName(path).constData(), "rb");
    if (!source || !sdl->loadWav(source, kFreeSource, &format, &samples, &length))
        return false;
    sdl->freeWav(samples);
    return true;
}

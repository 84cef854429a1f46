#include "playback/soundfileprobe.h"

#include "platform/readablefile.h"

#include <QFile>

#include <SDL.h>

bool IsPlayableWavFile(const QString &path)
{
    // The reader would wait on a named pipe for ever.
    if (!IsRegularFile(path))
        return false;
    SDL_AudioSpec spec;
    Uint8 *samples = nullptr;
    Uint32 length = 0;
    // Reading a WAV needs no audio device, so a check on a machine without sound works too.
    if (!SDL_LoadWAV(QFile::encodeName(path).constData(), &spec, &samples, &length))
        return false;
    SDL_FreeWAV(samples);
    return true;
}

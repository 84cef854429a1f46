#include "playback/sdlaudiodevice.h"

#include "platform/logging.h"
#include "playback/sdlmixerlibrary.h"

#include <array>

namespace {
constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kChunkFrames = 2048;
constexpr int kMixChannels = 1;
constexpr int kDecoders = MIX_INIT_FLAC | MIX_INIT_MOD | MIX_INIT_MP3 | MIX_INIT_OGG;
constexpr int kEventsAtOnce = 16;

std::chrono::milliseconds SteadyNow()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}
} // namespace

SdlAudioDevice::SdlAudioDevice(Clock clock) : m_clock(clock ? std::move(clock) : SteadyNow) {}

bool SdlAudioDevice::open()
{
    if (m_open) {
        const bool removed = outputRemoved();
        if (!removed && !outputStalled())
            return true;
        qCWarning(lcAudio).noquote()
            << (removed ? "the audio output was removed;" : "the audio output fell silent;")
            << "it is opened again";
        close();
        // A server that went while nothing played may well be back: the sound about to start
        // plays on it.
        m_lost = true;
    }
    if (m_tried && !m_lost && m_clock() - m_lastTry < kRetryInterval)
        return false;
    return tryToOpen();
}

bool SdlAudioDevice::tryToOpen()
{
    m_tried = true;
    m_lost = false;
    m_lastTry = m_clock();
    if (!m_mixer)
        m_mixer = SdlMixerLibrary::load();
    if (!m_mixer)
        return false;
    const SdlMixerLibrary &mixer = *m_mixer;
    // SIGINT and SIGTERM stay with the program; nobody reads SDL's quit events here.
    mixer.setHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    m_sdlStarted = mixer.initSubSystem(SDL_INIT_AUDIO) == 0;
    if (!m_sdlStarted) {
        warn("SDL cannot start its audio:");
        return false;
    }
    if (!m_decodersStarted) {
        mixer.init(kDecoders); // a missing decoder only leaves its format unplayable
        m_decodersStarted = true;
    }
    if (mixer.openAudio(kFrequency, AUDIO_S16SYS, kOutputChannels, kChunkFrames) != 0) {
        warn("no audio device can be opened:");
        // Started anew at the next try, so that it looks for the drivers and servers again.
        mixer.quitSubSystem(SDL_INIT_AUDIO);
        m_sdlStarted = false;
        return false;
    }
    m_open = true;
    ++m_generation;
    m_warned = false;
    mixer.allocateChannels(kMixChannels);
    mixer.setPostMix(&SdlAudioDevice::countMix, &m_mixes);
    m_mixesSeen = m_mixes.load();
    m_mixSeenAt = m_clock();
    // The library announces the outputs it found; only a removal is news here.
    outputRemoved();
    qCDebug(lcAudio) << "audio device opened through" << mixer.currentAudioDriver();
    return true;
}

// The first failure is worth a warning; the tries after it only repeat it.
void SdlAudioDevice::warn(const char *what)
{
    if (m_warned) {
        qCDebug(lcAudio) << "no sound of our own:" << what << m_mixer->getError();
        return;
    }
    qCWarning(lcAudio) << "no sound of our own:" << what << m_mixer->getError();
    m_warned = true;
}

// The library reports the removal of an output that is open (its device events); the events of
// outputs it found are read and passed over.
bool SdlAudioDevice::outputRemoved() const
{
    bool removed = false;
    std::array<SDL_Event, kEventsAtOnce> events;
    for (;;) {
        const int count = m_mixer->peepEvents(events.data(), int(events.size()), SDL_GETEVENT,
                                              SDL_AUDIODEVICEADDED, SDL_AUDIODEVICEREMOVED);
        for (int i = 0; i < count; ++i) {
            if (events[size_t(i)].type == SDL_AUDIODEVICEREMOVED &&
                events[size_t(i)].adevice.iscapture == 0)
                removed = true;
        }
        if (count < int(events.size()))
            return removed;
    }
}

void SdlAudioDevice::countMix(void *mixes, std::uint8_t *, int)
{
    static_cast<std::atomic<std::uint64_t> *>(mixes)->fetch_add(1, std::memory_order_relaxed);
}

// The output runs on while nothing plays (it mixes silence), also while the music is paused.
bool SdlAudioDevice::outputStalled()
{
    const std::uint64_t mixes = m_mixes.load(std::memory_order_relaxed);
    const std::chrono::milliseconds now = m_clock();
    if (mixes != m_mixesSeen) {
        m_mixesSeen = mixes;
        m_mixSeenAt = now;
        return false;
    }
    return now - m_mixSeenAt >= kStallLimit;
}

// The sound server that went may come back as a new one: only an audio library started anew
// connects to it.
void SdlAudioDevice::close()
{
    m_mixer->setPostMix(nullptr, nullptr);
    m_mixer->closeAudio();
    m_open = false;
    if (m_sdlStarted)
        m_mixer->quitSubSystem(SDL_INIT_AUDIO);
    m_sdlStarted = false;
}

SdlAudioDevice::~SdlAudioDevice()
{
    if (!m_mixer)
        return;
    if (m_open) {
        m_mixer->setPostMix(nullptr, nullptr);
        m_mixer->closeAudio();
    }
    m_mixer->quit();
    if (m_sdlStarted)
        m_mixer->quitSubSystem(SDL_INIT_AUDIO);
}

bool SoundOutputCanOpen()
{
    const SdlMixerLibrary *mixer = SdlMixerLibrary::load();
    if (!mixer)
        return false;
    mixer->setHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Started once more or for the first time: the library counts its starts.
    if (mixer->initSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    SDL_AudioSpec wanted{};
    wanted.freq = kFrequency;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = kOutputChannels;
    wanted.samples = kChunkFrames;
    SDL_AudioSpec obtained{};
    const SDL_AudioDeviceID output =
        mixer->openAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_ANY_CHANGE);
    if (output != 0)
        mixer->closeAudioDevice(output);
    mixer->quitSubSystem(SDL_INIT_AUDIO);
    return output != 0;
}

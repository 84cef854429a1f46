#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>

struct SdlMixerLibrary;

/**
 * The audio output shared by the audio engine and the sound effects. It is opened at the
 * first sound, not at start-up, and so is the audio library itself: starting a sound server
 * connection can take a noticeable moment that the first window should not wait for.
 *
 * An output can be lost while it is open: the sound server dies or restarts, a USB card is
 * pulled out. The library stops asking for sound, so a piece would seem to play for ever in
 * silence; most of its backends say the device was removed, some (PipeWire's own) say nothing.
 * Each open() looks for that news and for an output that has not asked for sound for
 * kStallLimit; a lost output is closed with the library's audio, and both are started again,
 * which finds a sound server that came back. An output that could not be opened is
 * tried again at most once every kRetryInterval, so the watch's ticks never wait for a failing
 * sound server.
 *
 * Only one may exist at a time: the audio library keeps global state.
 */
class SdlAudioDevice
{
public:
    // A monotonic clock, for the time between two tries of an output that failed.
    using Clock = std::function<std::chrono::milliseconds()>;

    explicit SdlAudioDevice(Clock clock = {});
    ~SdlAudioDevice();
    SdlAudioDevice(const SdlAudioDevice &) = delete;
    SdlAudioDevice &operator=(const SdlAudioDevice &) = delete;

    // True while an output is open: opens it the first time, again at once when it was lost
    // (closing the lost one first), and when a try failed long enough ago.
    bool open();
    // Without opening or looking: true while an output is open.
    bool isOpen() const { return m_open; }
    // Counts the outputs opened so far: a sound made for one output (decoded for its format,
    // playing on it) is gone with it.
    int generation() const { return m_generation; }
    // The audio library's functions; only while isOpen(), or for what an output made.
    const SdlMixerLibrary &mixer() const { return *m_mixer; }

    // The channel of the sound effects; the audio engine plays on the library's music stream.
    static constexpr int kEffectsChannel = 0;
    static constexpr std::chrono::milliseconds kRetryInterval{2000};
    // An output asks every 46 ms; one silent this long is gone, and the presenter has the menu
    // back within two seconds.
    static constexpr std::chrono::milliseconds kStallLimit{1500};

private:
    bool tryToOpen();
    void warn(const char *what);
    bool outputRemoved() const;
    bool outputStalled();
    void close();
    static void countMix(void *mixes, std::uint8_t *stream, int length);

    Clock m_clock;
    const SdlMixerLibrary *m_mixer = nullptr;
    bool m_tried = false;
    bool m_decodersStarted = false;
    bool m_sdlStarted = false;
    bool m_open = false;
    bool m_lost = false; // the output went since the last try; the next open() tries at once
    bool m_warned = false;
    std::chrono::milliseconds m_lastTry{0};
    int m_generation = 0;
    std::atomic<std::uint64_t> m_mixes{0}; // counted on the library's audio thread
    std::uint64_t m_mixesSeen = 0;
    std::chrono::milliseconds m_mixSeenAt{0};
};

// Whether an output can be opened now, asked beside the program's own, which it leaves alone.
bool SoundOutputCanOpen();

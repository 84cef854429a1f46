#pragma once

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/log.h>
}

/**
 * FFmpeg's libavformat, loaded the first time a length is read instead of with the program:
 * with the codec libraries it brings, loading it costs several times the rest of the
 * program's start-up. Every entry is set in a library that load() returns.
 */
struct AvformatLibrary
{
    // Loads and resolves the library on the first call, from any thread; null when it cannot
    // be loaded (then no length is known).
    static const AvformatLibrary *load();

    decltype(&::av_log_set_level) setLogLevel = nullptr;
    decltype(&::avformat_open_input) openInput = nullptr;
    decltype(&::avformat_find_stream_info) findStreamInfo = nullptr;
    decltype(&::avformat_close_input) closeInput = nullptr;
};

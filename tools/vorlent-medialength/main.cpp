// vorlent-medialength: prints the playing time of one film or sound in milliseconds.
//
//   vorlent-medialength FILE
//
// Prints the length and ends with 0, or prints nothing and ends with 3 when the file is no
// timed medium or cannot be read. A file handed over by someone else may be built to make a
// media reader grow or wait for good, so the reader is held to real media files on disk and
// to a limit of memory, processor time and wall time; Vorlent also runs it in a sandbox when
// it can. The path goes to libavformat as it is: nothing of the file is parsed here.

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/log.h>
}

#include <cstdio>
#include <ctime>
#include <string>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

// AddressSanitizer reserves terabytes of address space before main: a limit on it would fail
// every allocation of a sanitizer build, which then keeps only the limits of time.
#if defined(__SANITIZE_ADDRESS__)
#define VORLENT_LIMIT_ADDRESS_SPACE 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VORLENT_LIMIT_ADDRESS_SPACE 0
#endif
#endif
#ifndef VORLENT_LIMIT_ADDRESS_SPACE
#define VORLENT_LIMIT_ADDRESS_SPACE 1
#endif

namespace {

constexpr int kNoLength = 3;
constexpr int kUsageError = 2;
constexpr rlim_t kMemoryBytes = rlim_t(256) << 20;
constexpr rlim_t kProcessorSeconds = 3;
constexpr unsigned kWallSeconds = 4;      // SIGALRM ends even a read blocked in the kernel
constexpr double kInterruptSeconds = 3.0; // before that, libavformat gives up by itself

// The demuxers of media files that hold their own streams, tracker music through libopenmpt or
// libmodplug where FFmpeg has them. Playlists and lists of other files (hls, dash, concat,
// ffconcat), network descriptions (sdp, rtsp) and pictures (image2 and the *_pipe readers) open
// further files, wait on them or are no timed media.
const char *const kMediaDemuxers =
    "mov,mp4,m4a,3gp,3g2,mj2,matroska,webm,avi,asf,flv,live_flv,mpeg,mpegts,mpegvideo,"
    "m4v,ogg,wav,w64,aiff,au,caf,mp3,flac,aac,ac3,eac3,dts,truehd,mlp,wv,ape,tta,mpc,mpc8,"
    "amr,amrnb,amrwb,dsf,rm,dv,mxf,nut,wtv,xwma,voc,gxf,libopenmpt,libmodplug";

double now()
{
    timespec time{};
    clock_gettime(CLOCK_MONOTONIC, &time);
    return double(time.tv_sec) + double(time.tv_nsec) / 1e9;
}

int interruptAfterDeadline(void *deadline)
{
    return now() > *static_cast<const double *>(deadline) ? 1 : 0;
}

void limitResources()
{
    if (VORLENT_LIMIT_ADDRESS_SPACE) {
        const rlimit memory{kMemoryBytes, kMemoryBytes};
        setrlimit(RLIMIT_AS, &memory);
    }
    const rlimit processor{kProcessorSeconds, kProcessorSeconds};
    setrlimit(RLIMIT_CPU, &processor);
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    alarm(kWallSeconds);
}

// A still picture inside a sound file (its cover) is no film.
bool hasTimedStream(const AVFormatContext &context)
{
    for (unsigned i = 0; i < context.nb_streams; ++i) {
        const AVStream &stream = *context.streams[i];
        const AVMediaType type = stream.codecpar->codec_type;
        if (type == AVMEDIA_TYPE_AUDIO)
            return true;
        if (type == AVMEDIA_TYPE_VIDEO && !(stream.disposition & AV_DISPOSITION_ATTACHED_PIC))
            return true;
    }
    return false;
}

long long readLengthMs(const char *path)
{
    // A pipe or a device would keep the reader waiting.
    struct stat status;
    if (stat(path, &status) != 0 || !S_ISREG(status.st_mode))
        return -1;
    AVFormatContext *context = avformat_alloc_context();
    if (!context)
        return -1;
    double deadline = now() + kInterruptSeconds;
    context->interrupt_callback = {interruptAfterDeadline, &deadline};
    AVDictionary *options = nullptr;
    av_dict_set(&options, "format_whitelist", kMediaDemuxers, 0);
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    // "file:" keeps a name such as "concat:a|b" or "subfile,,…" a file name.
    const std::string url = std::string("file:") + path;
    const int opened = avformat_open_input(&context, url.c_str(), nullptr, &options);
    av_dict_free(&options);
    if (opened != 0)
        return -1; // avformat_open_input frees the context on failure
    long long length = -1;
    if (avformat_find_stream_info(context, nullptr) >= 0 && hasTimedStream(*context) &&
        context->duration != AV_NOPTS_VALUE && context->duration > 0) {
        length = context->duration / (AV_TIME_BASE / 1000);
    }
    avformat_close_input(&context);
    return length;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fputs("usage: vorlent-medialength FILE\n", stderr);
        return kUsageError;
    }
    limitResources();
    av_log_set_level(AV_LOG_QUIET);
    const long long length = readLengthMs(argv[1]);
    if (length < 0)
        return kNoLength;
    std::printf("%lld\n", length);
    return 0;
}

#include "playback/avformatlibrary.h"

#include "platform/libraryresolver.h"

#include <optional>

namespace {

// The major version the program was built against, since the structures it reads must match;
// libavutil comes with it as its dependency, and its functions are found through this handle.
const char *const kAvformatLibrary = "avformat";
constexpr int kAvformatMajorVersion = VORLENT_AVFORMAT_MAJOR;

std::optional<AvformatLibrary> Resolve()
{
    QLibrary avformat(QLatin1String(kAvformatLibrary), kAvformatMajorVersion);
    if (!avformat.load()) {
        qCWarning(lcPlayback) << "no lengths of films and sounds: libavformat cannot be loaded:"
                              << avformat.errorString();
        return std::nullopt;
    }
    AvformatLibrary library;
    LibraryResolver resolve(avformat);
    resolve(library.setLogLevel, "av_log_set_level");
    resolve(library.openInput, "avformat_open_input");
    resolve(library.findStreamInfo, "avformat_find_stream_info");
    resolve(library.closeInput, "avformat_close_input");
    if (!resolve.complete())
        return std::nullopt;
    // Its complaints about files that are no media would only clutter the terminal.
    library.setLogLevel(AV_LOG_QUIET);
    return library;
}

} // namespace

const AvformatLibrary *AvformatLibrary::load()
{
    static const std::optional<AvformatLibrary> library = Resolve();
    return library ? &*library : nullptr;
}

#include "playback/medialength.h"

#include "platform/logging.h"
#include "playback/avformatlibrary.h"

#include <QFile>
#include <QFileInfo>

namespace {

// A still picture inside a sound file (its cover) is no film, nor is a picture file, which
// the picture demuxers read as a film of one frame.
bool hasTimedStream(const AVFormatContext &context)
{
    const QByteArray demuxer(context.iformat->name);
    if (demuxer == "image2" || demuxer.endsWith("_pipe"))
        return false;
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

} // namespace

std::optional<qint64> ReadMediaLengthMs(const QString &path)
{
    // A pipe or a device would keep the reader waiting.
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    const AvformatLibrary *avformat = AvformatLibrary::load();
    if (!avformat)
        return std::nullopt;
    AVFormatContext *context = nullptr;
    const QByteArray localPath = QFile::encodeName(path);
    if (avformat->openInput(&context, localPath.constData(), nullptr, nullptr) != 0)
        return std::nullopt;
    std::optional<qint64> length;
    if (avformat->findStreamInfo(context, nullptr) >= 0 && hasTimedStream(*context) &&
        context->duration != AV_NOPTS_VALUE && context->duration > 0) {
        length = context->duration / (AV_TIME_BASE / 1000);
    }
    avformat->closeInput(&context);
    qCDebug(lcPlayback) << "length of" << path << (length ? *length : -1) << "ms";
    return length;
}

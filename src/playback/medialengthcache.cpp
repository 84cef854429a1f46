/*
 * Answers from a hash, or queues a read on a pool of one thread and posts the result back to the
 * cache's own thread. The hash and the set of reads under way are touched on that thread only, so
 * they need no lock, and length must be called there.
 */
#include "playback/medialengthcache.h"

#include "playback/medialength.h"

#include <QFileInfo>

namespace {

QString keyOf(const QFileInfo &file)
{
    return file.absoluteFilePath() + u'\n' +
           QString::number(file.lastModified().toMSecsSinceEpoch()) + u'\n' +
           QString::number(file.size());
}

} // namespace

MediaLengthCache::MediaLengthCache(QObject *parent) : MediaLengthCache(ReadMediaLengthMs, parent)
{
}

MediaLengthCache::MediaLengthCache(Reader reader, QObject *parent)
    : QObject(parent), m_reader(std::move(reader))
{
    // A stick reads one file at a time best.
    m_pool.setMaxThreadCount(1);
}

MediaLengthCache::~MediaLengthCache()
{
    // No reader may post its result to a cache that is gone.
    m_pool.clear();
    // clear drops the reads still queued; the one already running has to be waited for, since it
    // uses this.
    m_pool.waitForDone();
}

std::optional<qint64> MediaLengthCache::length(const QString &path, bool *pending)
{
    const QFileInfo file(path);
    if (path.isEmpty() || !file.isFile())
        return std::nullopt;
    const QString key = keyOf(file);
    // A stored none counts as known too, so a file without a length is not read over and over.
    const auto known = m_lengths.constFind(key);
    if (known != m_lengths.constEnd())
        return *known;
    if (pending)
        *pending = true;
    if (m_reading.contains(key))
        return std::nullopt;
    m_reading.insert(key);
    const Reader reader = m_reader;
    const QString absolute = file.absoluteFilePath();
    m_pool.start([this, reader, absolute, key] {
        const std::optional<qint64> length = reader(absolute);
        QMetaObject::invokeMethod(
            this, [this, key, length] { stored(key, length); }, Qt::QueuedConnection);
    });
    return std::nullopt;
}

void MediaLengthCache::stored(const QString &key, std::optional<qint64> length)
{
    m_reading.remove(key);
    m_lengths.insert(key, length);
    // Reported once for the whole batch, when the last read under way is in.
    if (m_reading.isEmpty())
        emit lengthsRead();
}

#include "playback/medialengthcache.h"

#include "playback/medialength.h"

#include <QFileInfo>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace {

QString keyOf(const QFileInfo &file)
{
    return file.absoluteFilePath() + u'\n' +
           QString::number(file.lastModified().toMSecsSinceEpoch()) + u'\n' +
           QString::number(file.size());
}

} // namespace

// What the cache and its reading thread share. A stick reads one file at a time best, so one
// thread reads them in turn and ends when none is left.
struct MediaLengthCache::Queue
{
    struct Job
    {
        QString path;
        QString key;
    };

    MediaLengthCache::Reader reader;
    std::mutex mutex;
    std::condition_variable ended;
    std::deque<Job> jobs;
    MediaLengthCache *cache = nullptr; // null once the cache is going
    bool reading = false;
    std::atomic<bool> stop{false};

    static void run(const std::shared_ptr<Queue> &queue);
};

void MediaLengthCache::Queue::run(const std::shared_ptr<Queue> &queue)
{
    std::unique_lock lock(queue->mutex);
    while (queue->cache && !queue->jobs.empty()) {
        const Job job = queue->jobs.front();
        queue->jobs.pop_front();
        lock.unlock();
        const std::optional<qint64> length = queue->reader(job.path, queue->stop);
        lock.lock();
        // Posted while the cache still stands: QObject drops the event if it goes first.
        if (MediaLengthCache *cache = queue->cache) {
            QMetaObject::invokeMethod(
                cache, [cache, key = job.key, length] { cache->stored(key, length); },
                Qt::QueuedConnection);
        }
    }
    queue->reading = false;
    queue->ended.notify_all();
}

MediaLengthCache::MediaLengthCache(QObject *parent)
    : MediaLengthCache(
          [helper = MediaLengthHelperPath()](const QString &path, const std::atomic<bool> &stop) {
              return ReadMediaLengthMs(path, helper, &stop);
          },
          parent)
{
}

MediaLengthCache::MediaLengthCache(Reader reader, QObject *parent)
    : QObject(parent), m_queue(std::make_shared<Queue>())
{
    m_queue->reader = std::move(reader);
    m_queue->cache = this;
}

MediaLengthCache::~MediaLengthCache()
{
    // Closing the editor or the program must not wait for a file that hangs its reader.
    std::unique_lock lock(m_queue->mutex);
    m_queue->cache = nullptr;
    m_queue->jobs.clear();
    m_queue->stop.store(true);
    m_queue->ended.wait_for(lock, std::chrono::milliseconds(kStopWaitMs),
                            [this] { return !m_queue->reading; });
}

std::optional<qint64> MediaLengthCache::length(const QString &path, bool *pending)
{
    const QFileInfo file(path);
    if (path.isEmpty() || !file.isFile())
        return std::nullopt;
    const QString key = keyOf(file);
    const auto known = m_lengths.constFind(key);
    if (known != m_lengths.constEnd())
        return *known;
    if (pending)
        *pending = true;
    if (m_reading.contains(key))
        return std::nullopt;
    m_reading.insert(key);
    std::lock_guard lock(m_queue->mutex);
    m_queue->jobs.push_back({file.absoluteFilePath(), key});
    if (!m_queue->reading) {
        m_queue->reading = true;
        // Detached: the thread holds the queue, so it may end after the cache has gone.
        std::thread(Queue::run, m_queue).detach();
    }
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

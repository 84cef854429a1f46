#include "media/pictureframecache.h"

#include <QMetaObject>

namespace {

// The picture on screen and the next one decode side by side; more threads would only take
// cores from the show.
constexpr int kWorkerThreads = 2;

} // namespace

PictureFrameCache::PictureFrameCache(QObject *parent) : QObject(parent)
{
    m_workers.setMaxThreadCount(kWorkerThreads);
}

PictureFrameCache::~PictureFrameCache()
{
    clear();
    m_workers.waitForDone();
}

void PictureFrameCache::setLayout(const ViewerFrameLayout &layout)
{
    if (layout == m_layout)
        return;
    clear();
    m_layout = layout;
}

void PictureFrameCache::keepOnly(const QStringList &paths)
{
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (paths.contains(it.key())) {
            ++it;
            continue;
        }
        cancel(it.value());
        it = m_entries.erase(it);
    }
}

void PictureFrameCache::prepare(const QStringList &paths)
{
    for (qsizetype i = 0; i < paths.size(); ++i) {
        if (!m_entries.contains(paths[i]))
            compose(paths[i], int(paths.size() - i));
    }
}

void PictureFrameCache::clear()
{
    for (const Entry &entry : std::as_const(m_entries))
        cancel(entry);
    m_entries.clear();
}

QImage PictureFrameCache::frame(const QString &path) const
{
    const auto it = m_entries.constFind(path);
    return it == m_entries.cend() ? QImage() : it->frame;
}

void PictureFrameCache::cancel(const Entry &entry)
{
    if (entry.cancelled)
        entry.cancelled->store(true);
}

void PictureFrameCache::compose(const QString &path, int priority)
{
    Entry &entry = m_entries[path];
    entry.ticket = ++m_lastTicket;
    entry.cancelled = std::make_shared<std::atomic_bool>(false);
    const quint64 ticket = entry.ticket;
    const ViewerFrameLayout layout = m_layout;
    const std::shared_ptr<std::atomic_bool> cancelled = entry.cancelled;
    // The destructor waits for the workers, so this outlives every job; a result that arrives
    // after its entry was dropped or replaced is thrown away by its ticket.
    m_workers.start(
        [this, path, layout, ticket, cancelled] {
            if (cancelled->load())
                return;
            if (!path.isEmpty())
                m_decodes.fetch_add(1);
            const QImage frame = ComposeViewerFrame(path, layout);
            QMetaObject::invokeMethod(
                this, [this, path, ticket, frame] { accept(path, ticket, frame); },
                Qt::QueuedConnection);
        },
        priority);
}

void PictureFrameCache::accept(const QString &path, quint64 ticket, const QImage &frame)
{
    const auto it = m_entries.find(path);
    if (it == m_entries.end() || it->ticket != ticket)
        return;
    it->frame = frame;
    it->cancelled.reset();
    emit frameReady(path);
}

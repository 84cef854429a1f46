#pragma once

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QtGlobal>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

/**
 * The lengths of films and sounds, read off the user-interface thread and kept by path and
 * modification time: a file that changes is read again, one that does not is read once.
 * lengthsRead tells when lengths asked for earlier are known. The cache never waits for its
 * reader when it goes: the reader is told to stop, and a reader that does not end within a
 * second is left to end on its own.
 */
class MediaLengthCache : public QObject
{
    Q_OBJECT

public:
    // Reads one file's length; it ends early, without a length, once stop is set.
    using Reader =
        std::function<std::optional<qint64>(const QString &path, const std::atomic<bool> &stop)>;
    static constexpr int kStopWaitMs = 1000;

    explicit MediaLengthCache(QObject *parent = nullptr);
    // A reader of one's own, for tests.
    explicit MediaLengthCache(Reader reader, QObject *parent = nullptr);
    ~MediaLengthCache() override;

    // The length when known; otherwise none, with pending set while it is being read.
    std::optional<qint64> length(const QString &path, bool *pending);

signals:
    void lengthsRead();

private:
    struct Queue;

    void stored(const QString &key, std::optional<qint64> length);

    std::shared_ptr<Queue> m_queue; // shared with the reading thread, which may outlive us
    QHash<QString, std::optional<qint64>> m_lengths; // by path and modification time
    QSet<QString> m_reading;
};

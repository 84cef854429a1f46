#pragma once

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QThreadPool>
#include <QtGlobal>

#include <functional>
#include <optional>

/**
 * The lengths of films and sounds, read off the user-interface thread and kept by path and
 * modification time: a file that changes is read again, one that does not is read once.
 * lengthsRead tells when lengths asked for earlier are known.
 */
class MediaLengthCache : public QObject
{
    Q_OBJECT

public:
    using Reader = std::function<std::optional<qint64>(const QString &path)>;

    explicit MediaLengthCache(QObject *parent = nullptr);
    // A reader of one's own, for tests.
    explicit MediaLengthCache(Reader reader, QObject *parent = nullptr);
    ~MediaLengthCache() override;

    // The length when known; otherwise none, with pending set while it is being read.
    std::optional<qint64> length(const QString &path, bool *pending);

signals:
    void lengthsRead();

private:
    void stored(const QString &key, std::optional<qint64> length);

    Reader m_reader;
    QThreadPool m_pool;
    QHash<QString, std::optional<qint64>> m_lengths; // by path and modification time
    QSet<QString> m_reading;
};

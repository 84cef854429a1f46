#pragma once

#include "media/viewerframe.h"

#include <QHash>
#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThreadPool>

#include <atomic>
#include <memory>

/**
 * Screens of the image viewer composed ahead of need on worker threads: the picture decoded,
 * scaled for the screen and laid over the background, so that a step only copies a finished
 * frame. Each picture is decoded once while its frame is kept; frames of pictures no step can
 * reach are dropped, which bounds the memory to a handful of screens.
 */
class PictureFrameCache : public QObject
{
    Q_OBJECT

public:
    explicit PictureFrameCache(QObject *parent = nullptr);
    ~PictureFrameCache() override;

    // A different layout makes every frame useless: all are dropped.
    void setLayout(const ViewerFrameLayout &layout);
    const ViewerFrameLayout &layout() const { return m_layout; }

    // Keeps the frames of these pictures, ready or under way, and drops the rest.
    void keepOnly(const QStringList &paths);
    // Composes the frames of these pictures that are neither ready nor under way, the first of
    // the list first.
    void prepare(const QStringList &paths);
    void clear();

    // The finished frame of a picture; a null image while it is not ready.
    QImage frame(const QString &path) const;
    // Pictures decoded since this cache was made.
    int decodeCount() const { return m_decodes.load(); }

signals:
    void frameReady(const QString &path);

private:
    struct Entry
    {
        QImage frame;
        quint64 ticket = 0;
        std::shared_ptr<std::atomic_bool> cancelled;
    };

    void compose(const QString &path, int priority);
    void accept(const QString &path, quint64 ticket, const QImage &frame);
    static void cancel(const Entry &entry);

    ViewerFrameLayout m_layout;
    QHash<QString, Entry> m_entries;
    quint64 m_lastTicket = 0;
    std::atomic_int m_decodes{0};
    QThreadPool m_workers;
};

#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QString>

/**
 * FileExists answers kept for a short while. The editor recomputes its controls after nearly
 * every change and ten times a second while a show runs; asking the file system about every
 * series each time costs more than the rest of the refresh. A changed file name is a new
 * question and is asked at once; a file that appears or goes away on the disk is noticed as
 * soon as its answer is older than maxAgeMs.
 */
class FileExistsCache
{
public:
    explicit FileExistsCache(qint64 maxAgeMs = kDefaultMaxAgeMs);

    bool exists(const QString &path);

    static constexpr qint64 kDefaultMaxAgeMs = 1000;

private:
    struct Answer
    {
        bool exists = false;
        qint64 askedAtMs = 0;
    };

    QHash<QString, Answer> m_answers;
    QElapsedTimer m_clock;
    qint64 m_maxAgeMs;
};

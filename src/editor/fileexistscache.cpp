/*
 * Gives the kept answer, found or not, while it is younger than the limit; otherwise asks the disk
 * and replaces both answer and time.
 */
#include "editor/fileexistscache.h"

#include "platform/fileexists.h"

FileExistsCache::FileExistsCache(qint64 maxAgeMs) : m_maxAgeMs(maxAgeMs)
{
    m_clock.start();
}

bool FileExistsCache::exists(const QString &path)
{
    const qint64 now = m_clock.elapsed();
    const auto known = m_answers.constFind(path);
    if (known != m_answers.constEnd() && now - known->askedAtMs < m_maxAgeMs)
        return known->exists;
    const bool found = FileExists(path);
    m_answers.insert(path, {found, now});
    return found;
}

/*
 * Cuts lines out of a reused piece buffer. A line lying whole in the piece is handed out as a view
 * into it, while one that crosses pieces is gathered in m_joined first.
 */
#include "project/linereader.h"

#include <QIODevice>

LineReader::LineReader(QIODevice &device, qsizetype pieceBytes, qsizetype longestLine)
    : m_device(device), m_longestLine(longestLine), m_piece(pieceBytes, Qt::Uninitialized)
{
}

bool LineReader::next(QByteArrayView &line)
{
    // truncate, not clear: the joined line keeps its buffer for the next one.
    m_joined.truncate(0);
    bool runsOn = false;
    while (m_start < m_end || fillPiece()) {
        const QByteArrayView rest(m_piece.constData() + m_start, m_end - m_start);
        const qsizetype feed = rest.indexOf('\n');
        const QByteArrayView part = feed < 0 ? rest : rest.first(feed);
        m_start += feed < 0 ? rest.size() : feed + 1;
        if (feed >= 0 && !runsOn) {
            line = part.first(qMin(part.size(), m_longestLine));
            return true;
        }
        // Once m_joined is full this appends nothing, yet m_start keeps moving, so the next call
        // starts after the line feed.
        m_joined.append(part.first(qMin(part.size(), m_longestLine - m_joined.size())));
        runsOn = true;
        if (feed >= 0)
            break;
    }
    line = m_joined;
    return runsOn;
}

bool LineReader::fillPiece()
{
    // Overwrites the piece, so it is called only when all of it has been given out. An error's -1
    // becomes an empty piece.
    const qint64 length = m_device.read(m_piece.data(), m_piece.size());
    m_start = 0;
    m_end = qsizetype(qMax<qint64>(length, 0));
    return length > 0;
}

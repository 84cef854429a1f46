#pragma once

#include <QByteArray>
#include <QByteArrayView>

class QIODevice;

/**
 * Reads a device line by line through one buffer that is filled a piece at a time. A line
 * costs no allocation of its own, and a device without a buffer of its own (QBuffer, which
 * holds a piped project) is not read a byte at a time, as QIODevice::readLine reads it.
 */
class LineReader
{
public:
    // pieceBytes: how much is read from the device at a time. longestLine: the bytes of a line
    // that are kept; the rest of a longer line is skipped.
    LineReader(QIODevice &device, qsizetype pieceBytes, qsizetype longestLine);

    // The next line without its line feed, valid until the next call; false at the end of the
    // device or at a read error. A last line without a line feed is a line when it holds
    // anything.
    bool next(QByteArrayView &line);

private:
    bool fillPiece();

    QIODevice &m_device;
    qsizetype m_longestLine;
    QByteArray m_piece;
    qsizetype m_start = 0; // the first byte of the piece not given out yet
    qsizetype m_end = 0;   // the bytes the piece holds
    QByteArray m_joined;   // a line that runs on from one piece into the next
};

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

/**
 * Project files are 8-bit text. Files made on Windows are in Windows-1252; a file that is valid
 * UTF-8 as a whole is read as UTF-8 (the reader decides this for the whole file). Writing
 * prefers Windows-1252 so that the file reads correctly on Windows too, and falls back to UTF-8
 * when a character has no place in it or when the Windows-1252 bytes would read back as UTF-8.
 */
namespace TextEncoding {
QByteArray encodeProjectText(const QString &text);

QString decodeWindows1252(QByteArrayView bytes);
// Decodes as QString::fromUtf8 (a byte-order mark at the start dropped) or decodeWindows1252
// do, into text, whose buffer is used again: a reader of many lines allocates once.
void decodeInto(QByteArrayView bytes, bool utf8, QString &text);
// False when a character of the text has no Windows-1252 byte.
bool encodeWindows1252(const QString &text, QByteArray &out);
} // namespace TextEncoding

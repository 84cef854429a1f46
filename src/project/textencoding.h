#pragma once

#include <QByteArray>
#include <QString>

/**
 * Project files are 8-bit text. Files made on Windows are in Windows-1252; valid UTF-8 is read
 * as UTF-8. Writing prefers Windows-1252 so that the file reads correctly on Windows too, and
 * falls back to UTF-8 when a character has no place in it.
 */
namespace TextEncoding {
QString decodeProjectText(const QByteArray &bytes);
QByteArray encodeProjectText(const QString &text);

QString decodeWindows1252(const QByteArray &bytes);
// False when a character of the text has no Windows-1252 byte.
bool encodeWindows1252(const QString &text, QByteArray &out);
} // namespace TextEncoding

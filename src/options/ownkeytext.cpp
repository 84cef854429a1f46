/*
 * Formats a key code for display, taking the number from the whole code but the character from its
 * low byte alone.
 */
#include "options/ownkeytext.h"

#include "project/textencoding.h"

QString OwnKeyText(int code)
{
    if (code == 0)
        return {};
    // For example, 0x141 has low byte 0x41 and shows as "141 (A)".
    const auto lowByte = static_cast<unsigned char>(code & 0xFF);
    const bool control = lowByte < 0x20 || lowByte == 0x7F;
    const QString character =
        control ? QString() : TextEncoding::decodeWindows1252(QByteArray(1, char(lowByte)));
    return QStringLiteral("%1 (%2)").arg(QString::number(quint32(code), 16), character);
}

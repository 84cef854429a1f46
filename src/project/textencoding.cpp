#include "project/textencoding.h"

#include <QByteArrayView>
#include <QStringDecoder>

namespace {

// Bytes 0x80 to 0x9F; the five bytes that Windows-1252 leaves undefined map to the C1 control
// of the same number, as Windows itself converts them.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

bool byteForCharacter(char16_t character, char &byte)
{
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF)) {
        byte = char(character);
        return true;
    }
    for (int i = 0; i < 32; ++i) {
        if (kHighControls[i] == character) {
            byte = char(0x80 + i);
            return true;
        }
    }
    return false;
}

QChar *decodeWindows1252Into(QByteArrayView bytes, QChar *out)
{
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        *out++ = (byte >= 0x80 && byte < 0xA0) ? QChar(kHighControls[byte - 0x80]) : QChar(byte);
    }
    return out;
}

} // namespace

namespace TextEncoding {

QString decodeWindows1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    decodeWindows1252Into(bytes, text.data());
    return text;
}

void decodeInto(QByteArrayView bytes, bool utf8, QString &text)
{
    // Stateless, the decoder treats every call as QString::fromUtf8 treats its text.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    text.resize(utf8 ? decoder.requiredSpace(bytes.size()) : bytes.size());
    QChar *const begin = text.data();
    const QChar *end =
        utf8 ? decoder.appendToBuffer(begin, bytes) : decodeWindows1252Into(bytes, begin);
    text.truncate(end - begin);
}

bool encodeWindows1252(const QString &text, QByteArray &out)
{
    out.resize(text.size());
    char *byte = out.data();
    for (const QChar character : text) {
        if (!byteForCharacter(character.unicode(), *byte++))
            return false;
    }
    return true;
}

QByteArray encodeProjectText(const QString &text)
{
    // Windows-1252 bytes that happen to form valid UTF-8 ("Â°C") would read back as other
    // text. Plain ASCII is the same in both.
    QByteArray bytes;
    if (encodeWindows1252(text, bytes) && !QByteArrayView(bytes).isValidUtf8())
        return bytes;
    return text.toUtf8();
}

} // namespace TextEncoding

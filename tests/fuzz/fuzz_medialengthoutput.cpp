#include "fuzzcheck.h"
#include "playback/medialength.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

// Any bytes as the answer of the length helper, which reads files from anyone: a length is
// never negative nor beyond a day, it is the whole answer in decimal, and anything that is not
// digits with one line end is no length.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray output(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<qint64> length = ParseMediaLengthOutput(output);
    if (length) {
        FUZZ_CHECK(*length >= 0 && *length <= kMaxMediaLengthMs);
        QByteArray digits = output;
        if (digits.endsWith('\n'))
            digits.chop(1);
        FUZZ_CHECK(digits.toLongLong() == *length);
        FUZZ_CHECK(ParseMediaLengthOutput(QByteArray::number(*length) + '\n') == length);
    }
    QByteArray body = output;
    if (body.endsWith('\n'))
        body.chop(1);
    for (const char c : body) {
        if (c < '0' || c > '9')
            FUZZ_CHECK(!length);
    }
    return 0;
}

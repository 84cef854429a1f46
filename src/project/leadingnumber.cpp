/*
 * Parses in one forward pass with a single index, each stage starting where the one before
 * stopped.
 */
#include "project/leadingnumber.h"

#include <limits>

namespace {

// The blanks of the C locale.
bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r';
}

} // namespace

int LeadingNumber(QStringView text)
{
    constexpr qint64 kIntMin = std::numeric_limits<int>::min();
    constexpr qint64 kIntMax = std::numeric_limits<int>::max();
    qsizetype i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        negative = text[i++] == u'-';
    qint64 value = 0;
    while (i < text.size() && text[i] >= u'0' && text[i] <= u'9') {
        // Capping after each digit keeps a long number from overflowing qint64. The cap is one
        // above the int maximum so that "-2147483648" still comes out exactly.
        value = qMin<qint64>(value * 10 + (text[i].unicode() - u'0'), kIntMax + 1);
        ++i;
    }
    return int(qBound(kIntMin, negative ? -value : value, kIntMax));
}

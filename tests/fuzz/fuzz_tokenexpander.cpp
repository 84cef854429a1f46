#include "fuzzcheck.h"
#include "presentation/tokenexpander.h"
#include "support/fixedclock.h"

#include <QCoreApplication>
#include <QString>

#include <cstddef>
#include <cstdint>

// Any text of a screen (as the project reader gives it: valid UTF-8, or Windows-1252 turned
// into Unicode) through the token expander at one fixed moment in the afternoon.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const FixedClock clock(QDateTime(QDate(2024, 11, 23), QTime(15, 4, 5)));
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));

    TokenExpander expander(clock, QStringLiteral("vorlent"));
    const QString expanded = expander.ExpandTokens(text);
    if (!text.contains(u'[')) {
        FUZZ_CHECK(expanded == text);
        FUZZ_CHECK(!expander.TokensUsed());
    }
    // No value holds a bracket, so a used token always changes the text; the same text at the
    // same moment always gives the same screen.
    FUZZ_CHECK(expander.TokensUsed() == (expanded != text));
    TokenExpander again(clock, QStringLiteral("vorlent"));
    FUZZ_CHECK(again.ExpandTokens(text) == expanded);
    return 0;
}

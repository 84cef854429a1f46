/*
 * Replaces bracketed tokens in a screen text with values taken from the clock, the program name
 * and the version. ExpandTokens reads the clock once, prepares the value of every token and then
 * replaces those that occur in the text. A replacement sets the TokensUsed flag, which stays set
 * over later calls until clearTokensUsed, so one flag can cover all the texts of a frame.
 */
#include "presentation/tokenexpander.h"

#include "project/clock.h"
#include "project/texts.h"
#include "project/version.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>

#include <array>

namespace {

// The names are the same in every language of the interface: a presenter who types "[DD]"
// gets the Dutch day name.
constexpr std::array<const char *, 7> kDayNames = {"zondag",    "maandag", "dinsdag", "woensdag",
                                                   "donderdag", "vrijdag", "zaterdag"};
// Indexed by month number minus one.
constexpr std::array<const char *, 12> kMonthNames = {
    "januari", "februari", "maart",     "april",   "mei",      "juni",
    "juli",    "augustus", "september", "oktober", "november", "december"};

QString twoDigits(int value)
{
    // Pads to at least two digits, so 5 gives "05"; a longer number is not cut, which is why years
    // are passed as y % 100.
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

QString ExecutableBaseName()
{
    // Only the last suffix goes: "show.v2.exe" gives "show.v2".
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

TokenExpander::TokenExpander(const Clock &clock, const QString &executableBaseName)
    : m_clock(clock), m_executableBaseName(executableBaseName)
{
}

QString TokenExpander::ExpandTokens(const QString &text)
{
    // Nearly every text holds no token at all; skip the clock then.
    if (!text.contains(u'['))
        return text;

    // Read once, so that the date and time in one text belong to the same moment, even around
    // midnight.
    const QDateTime now = m_clock.now();
    const QDate date = now.date();
    const QTime time = now.time();
    const int d = date.day();
    const int m = date.month();
    const int y = date.year();
    const int h = time.hour();
    const int mi = time.minute();
    const int s = time.second();
    // Hours 0 and 12 both show as 12, and 13 shows as 1; 00:05 therefore gives "12:05" for [T1].
    const int h12 = h % 12 == 0 ? 12 : h % 12;
    const bool pm = h >= 12;
    const QString monthName = QString::fromLatin1(kMonthNames[size_t(m - 1)]);
    // Qt counts Monday as 1 and Sunday as 7; the remainder turns 7 into 0, where the list has
    // "zondag".
    const QString dayName = QString::fromLatin1(kDayNames[size_t(date.dayOfWeek() % 7)]);

    // In this order: a value never holds a later token, so the order only matters as written.
    const std::array<std::pair<const char *, QString>, 28> tokens = {{
        {"[D0]", QStringLiteral("%1-%2-%3")
                     .arg(twoDigits(d), twoDigits(m))
                     .arg(y, 4, 10, QLatin1Char('0'))},
        {"[D1]", QStringLiteral("%1-%2-%3").arg(twoDigits(d), twoDigits(m), twoDigits(y % 100))},
        {"[D2]", QStringLiteral("%1 %2 %3").arg(d).arg(monthName).arg(y)},
        {"[DD]", dayName},
        {"[DM]", monthName},
        {"[Dd]", QString::number(d)},
        {"[Dm]", QString::number(m)},
        {"[DJ]", QString::number(y)},
        {"[Dj]", twoDigits(y % 100)},
        {"[T0]", QStringLiteral("%1:%2").arg(twoDigits(h), twoDigits(mi))},
        {"[T2]", QStringLiteral("%1:%2:%3").arg(twoDigits(h), twoDigits(mi), twoDigits(s))},
        {"[TH]", twoDigits(h)},
        {"[TM]", twoDigits(mi)},
        {"[TS]", twoDigits(s)},
        {"[Th]", QString::number(h)},
        {"[Tm]", QString::number(mi)},
        {"[Ts]", QString::number(s)},
        {"[T1]", QStringLiteral("%1:%2").arg(twoDigits(h12), twoDigits(mi))},
        {"[T3]", QStringLiteral("%1:%2:%3").arg(twoDigits(h12), twoDigits(mi), twoDigits(s))},
        {"[TA]", twoDigits(h12)},
        {"[Ta]", QString::number(h12)},
        {"[TP]", Texts::text(pm ? TextId::PmMarker : TextId::AmMarker)},
        {"[TN]", Texts::text(pm ? TextId::NmMarker : TextId::VmMarker)},
        {"[Tp]", Texts::text(pm ? TextId::PmMarkerLowercase : TextId::AmMarkerLowercase)},
        {"[Tn]", Texts::text(pm ? TextId::NmMarkerLowercase : TextId::VmMarkerLowercase)},
        {"[N]", m_executableBaseName},
        {"[V]", VersionPlainText()},
        {"[P]", m_executableBaseName + QStringLiteral(".exe")},
    }};

    // Each replacement works on the result of the ones before it.
    QString result = text;
    for (const auto &[token, value] : tokens) {
        const QLatin1String key(token);
        // The comparison is case-sensitive, which keeps [DD], the day name, apart from [Dd], the
        // day number. Bracketed text that is not in the table stays as typed and leaves the flag
        // alone.
        if (!result.contains(key))
            continue;
        // Replaces every occurrence of the token, not just the first.
        result.replace(key, value);
        // Set for any replaced token, including [N], [V] and [P], whose values do not come from
        // the clock.
        m_tokensUsed = true;
    }
    return result;
}

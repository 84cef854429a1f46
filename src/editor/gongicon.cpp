/*
 * Tests the two fixed December days first and then Easter, whose Sunday is worked out in whole
 * numbers as a day counted on from 1 March.
 */
#include "editor/gongicon.h"

QDate easterSunday(int year)
{
    if (year < 1583)
        return {};
    const int golden = year % 19 + 1;
    const int century = year / 100 + 1;
    const int skippedLeapDays = 3 * century / 4 - 12;
    const int moonCorrection = (8 * century + 5) / 25 - 5;
    // The day of March that is a Sunday, shifted into the week's count.
    const int sundayKey = 5 * year / 4 - skippedLeapDays - 10;
    int epact = (11 * golden + 20 + moonCorrection - skippedLeapDays) % 30;
    if ((epact == 25 && golden > 11) || epact == 24)
        ++epact;
    int fullMoon = 44 - epact; // day of March of the paschal full moon
    if (fullMoon < 21)
        fullMoon += 30;
    // The remainder is 0 when the full moon is itself a Sunday, so Easter falls 1 to 7 days after
    // it: 2025 gives full moon 44 and Sunday 51, which is 20 April.
    const int sunday = fullMoon + 7 - (sundayKey + fullMoon) % 7;
    return sunday > 31 ? QDate(year, 4, sunday - 31) : QDate(year, 3, sunday);
}

EditorIcon gongIconFor(const QDate &day)
{
    if (day.month() == 12 && day.day() == 25)
        return EditorIcon::BellRedBow;
    if (day.month() == 12 && day.day() == 26)
        return EditorIcon::BellsGreenBow;
    const QDate easter = easterSunday(day.year());
    if (easter.isValid() && (day == easter || day == easter.addDays(1)))
        return EditorIcon::EasterEgg;
    return EditorIcon::Bell;
}

/*
 * Checks the date of Easter Sunday and the editor icon that a date gets. Both are table-driven: a
 * _data method fills the rows and the method of the same name runs once for each row. The icon
 * rows lie on and beside the days where the icon changes, so a shift of one day fails. The dates
 * are passed in, so the day on which the tests run makes no difference.
 */
#include "editor/gongicon.h"

#include <QtTest>

// QTest keeps column values by their meta type, so the enum must be declared before addColumn and
// QFETCH can carry it.
Q_DECLARE_METATYPE(EditorIcon)

class TestGongIcon : public QObject
{
    Q_OBJECT

private slots:
    void easterSundayOfTheYear_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<QDate>("easter");
        QTest::newRow("first Gregorian year") << 1583 << QDate(1583, 4, 10);
        QTest::newRow("earliest possible, 1818") << 1818 << QDate(1818, 3, 22);
        QTest::newRow("latest possible, 1943") << 1943 << QDate(1943, 4, 25);
        // In this year and in 1981 the plain calculation ends a week late, on 25 and 26 April, and
        // an exception brings it back to 18 and 19 April. 2049 and 2076 repeat the two cases.
        QTest::newRow("epact 25 with golden number 12 and up, 1954") << 1954 << QDate(1954, 4, 18);
        QTest::newRow("epact 24, 1981") << 1981 << QDate(1981, 4, 19);
        QTest::newRow("2000") << 2000 << QDate(2000, 4, 23);
        QTest::newRow("2008") << 2008 << QDate(2008, 3, 23);
        QTest::newRow("Monday is 1 April, 2024") << 2024 << QDate(2024, 3, 31);
        QTest::newRow("2025") << 2025 << QDate(2025, 4, 20);
        QTest::newRow("2038") << 2038 << QDate(2038, 4, 25);
        QTest::newRow("2049") << 2049 << QDate(2049, 4, 18);
        QTest::newRow("2076") << 2076 << QDate(2076, 4, 19);
        QTest::newRow("earliest possible, 2285") << 2285 << QDate(2285, 3, 22);
    }
    void easterSundayOfTheYear()
    {
        QFETCH(int, year);
        QFETCH(QDate, easter);
        QCOMPARE(easterSunday(year), easter);
        // Qt counts Monday as 1 and Sunday as 7.
        QCOMPARE(easterSunday(year).dayOfWeek(), 7);
    }

    // The calendar began in October 1582, after that year's Easter, so 1583 is the first year with
    // a date.
    void noEasterBeforeTheGregorianCalendar() { QVERIFY(!easterSunday(1582).isValid()); }

    void iconOfTheDay_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<EditorIcon>("icon");
        QTest::newRow("ordinary day") << QDate(2025, 6, 14) << EditorIcon::Bell;
        QTest::newRow("Christmas Eve") << QDate(2025, 12, 24) << EditorIcon::Bell;
        QTest::newRow("25 December") << QDate(2025, 12, 25) << EditorIcon::BellRedBow;
        QTest::newRow("26 December") << QDate(2031, 12, 26) << EditorIcon::BellsGreenBow;
        QTest::newRow("27 December") << QDate(2025, 12, 27) << EditorIcon::Bell;
        QTest::newRow("25 in another month") << QDate(2025, 11, 25) << EditorIcon::Bell;
        QTest::newRow("Easter Saturday 2025") << QDate(2025, 4, 19) << EditorIcon::Bell;
        QTest::newRow("Easter Sunday 2025") << QDate(2025, 4, 20) << EditorIcon::EasterEgg;
        QTest::newRow("Easter Monday 2025") << QDate(2025, 4, 21) << EditorIcon::EasterEgg;
        QTest::newRow("Easter Tuesday 2025") << QDate(2025, 4, 22) << EditorIcon::Bell;
        // One day past the latest possible Easter Sunday, so a range that stops at 25 April would
        // miss it.
        QTest::newRow("Easter Monday 2038") << QDate(2038, 4, 26) << EditorIcon::EasterEgg;
        QTest::newRow("Easter Sunday 31 March 2024") << QDate(2024, 3, 31) << EditorIcon::EasterEgg;
        // Here Monday falls in the next month, so adding one to the day number is not enough. The
        // row below shows that 1 April itself means nothing.
        QTest::newRow("Easter Monday 1 April 2024") << QDate(2024, 4, 1) << EditorIcon::EasterEgg;
        QTest::newRow("1 April 2025") << QDate(2025, 4, 1) << EditorIcon::Bell;
    }
    void iconOfTheDay()
    {
        QFETCH(QDate, day);
        QFETCH(EditorIcon, icon);
        QCOMPARE(gongIconFor(day), icon);
    }
};

QTEST_GUILESS_MAIN(TestGongIcon)
#include "tst_gongicon.moc"

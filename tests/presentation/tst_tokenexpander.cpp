/*
 * Checks how tokens in square brackets are replaced by the date, the time and details of the
 * program. The time comes from a clock with a fixed moment, so the expected texts are the same on
 * every day the tests run. An expander also remembers that it has replaced a token: the flag
 * starts off, goes on at the first replacement and stays on over later texts until it is cleared.
 */
#include "presentation/tokenexpander.h"
#include "project/version.h"
#include "support/fixedclock.h"

#include <QtTest>

class TestTokenExpander : public QObject
{
    Q_OBJECT

private slots:
    // At this moment day, month and hour have one digit, so the tokens that pad with a zero differ
    // visibly from those that do not, such as "03" against "3".
    void eachToken_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // Tuesday 5 March 2024, 09:07:03.
        QTest::newRow("D0") << "[D0]"
                            << "05-03-2024";
        QTest::newRow("D1") << "[D1]"
                            << "05-03-24";
        QTest::newRow("D2") << "[D2]"
                            << "5 maart 2024";
        QTest::newRow("DD") << "[DD]"
                            << "dinsdag";
        QTest::newRow("DM") << "[DM]"
                            << "maart";
        QTest::newRow("Dd") << "[Dd]"
                            << "5";
        QTest::newRow("Dm") << "[Dm]"
                            << "3";
        QTest::newRow("DJ") << "[DJ]"
                            << "2024";
        QTest::newRow("Dj") << "[Dj]"
                            << "24";
        QTest::newRow("T0") << "[T0]"
                            << "09:07";
        QTest::newRow("T2") << "[T2]"
                            << "09:07:03";
        QTest::newRow("TH TM TS") << "[TH][TM][TS]"
                                  << "090703";
        QTest::newRow("Th Tm Ts") << "[Th]:[Tm]:[Ts]"
                                  << "9:7:3";
        // In the morning this equals T0, just as T3 equals T2. The moments in the next table show
        // that T1 and T3 count hours to twelve.
        QTest::newRow("T1") << "[T1]"
                            << "09:07";
        QTest::newRow("T3") << "[T3]"
                            << "09:07:03";
        QTest::newRow("TA Ta") << "[TA] [Ta]"
                               << "09 9";
        // TP and Tp give the English marks, TN and Tn the Dutch ones. The case of the second
        // letter decides the case of the result.
        QTest::newRow("morning marks") << "[TP] [TN] [Tp] [Tn]"
                                       << "AM VM am vm";
        QTest::newRow("in running text") << "Welkom op [DD] [D2]!"
                                         << "Welkom op dinsdag 5 maart 2024!";
        QTest::newRow("twice") << "[D0] en [D0]"
                               << "05-03-2024 en 05-03-2024";
    }

    void eachToken()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        const FixedClock clock;
        TokenExpander tokens(clock, QStringLiteral("Vorlent"));
        QCOMPARE(tokens.ExpandTokens(text), expected);
        // Each text in the table holds at least one token, so the flag must be on after every row.
        QVERIFY(tokens.TokensUsed());
    }

    void momentsOfTheDay_data()
    {
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        const QDate day(2024, 3, 5);
        // The hour 0 is written as 12 with AM, so 00:30 becomes "12:30 AM".
        QTest::newRow("half past midnight") << QDateTime(day, QTime(0, 30)) << "[T1] [TP]"
                                            << "12:30 AM";
        // Noon already counts as pm and keeps its 12: taking twelve off the hour would give 0.
        QTest::newRow("just after noon") << QDateTime(day, QTime(12, 5)) << "[Ta][Tp]"
                                         << "12pm";
        // 23 less 12 gives 11, while minutes and seconds stay as they are.
        QTest::newRow("last second") << QDateTime(day, QTime(23, 59, 59)) << "[T3]"
                                     << "11:59:59";
        QTest::newRow("evening marks") << QDateTime(day, QTime(20, 0)) << "[TP] [TN] [Tp] [Tn]"
                                       << "PM NM pm nm";
        QTest::newRow("new year") << QDateTime(QDate(2025, 1, 1), QTime(10, 0))
                                  << "[D2] [Dj] [D1] [DD]"
                                  << "1 januari 2025 25 01-01-25 woensdag";
        QTest::newRow("sunday in december")
            << QDateTime(QDate(2023, 12, 31), QTime(10, 0)) << "[DD] [DM]"
            << "zondag december";
        // The short year keeps two digits, so 2000 gives "00" and not "0". The date is also a leap
        // day.
        QTest::newRow("year 2000") << QDateTime(QDate(2000, 2, 29), QTime(10, 0)) << "[Dj] [DD]"
                                   << "00 dinsdag";
    }

    void momentsOfTheDay()
    {
        QFETCH(QDateTime, moment);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        const FixedClock clock(moment);
        TokenExpander tokens(clock, QStringLiteral("Vorlent"));
        QCOMPARE(tokens.ExpandTokens(text), expected);
    }

    void programTokens()
    {
        const FixedClock clock;
        TokenExpander tokens(clock, QStringLiteral("vorlent"));
        // P is the given name with ".exe" behind it. The name is used as given, in small letters
        // here, and the version is asked from the program so that a new release does not break the
        // test.
        QCOMPARE(tokens.ExpandTokens(QStringLiteral("[N] [V] [P]")),
                 QStringLiteral("vorlent %1 vorlent.exe").arg(VersionPlainText()));
    }

    void aProgramTokenAloneCountsAsUsed()
    {
        const FixedClock clock;
        TokenExpander tokens(clock, QStringLiteral("Vorlent"));
        tokens.ExpandTokens(QStringLiteral("[N]"));
        // The flag covers more than dates and times, although the name of the program does not
        // change with the clock.
        QVERIFY(tokens.TokensUsed());
    }

    void textsWithoutTokensStayAndLeaveTheFlag_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << "Zomerreis 2023";
        // Tokens are case-sensitive in their first letter too: "[dd]" stays, although "[DD]" and
        // "[Dd]" are both tokens.
        QTest::newRow("lower-case pair") << "[dd] [d0] [t2]";
        // A longer word, an empty pair of brackets and an unknown digit after D are left in the
        // text, brackets included.
        QTest::newRow("brackets") << "[Pauze] [] [D9]";
        QTest::newRow("empty") << "";
    }

    void textsWithoutTokensStayAndLeaveTheFlag()
    {
        QFETCH(QString, text);
        const FixedClock clock;
        TokenExpander tokens(clock, QStringLiteral("Vorlent"));
        QCOMPARE(tokens.ExpandTokens(text), text);
        QVERIFY(!tokens.TokensUsed());

        // Switches the flag on first, so that the next call can show whether a text without tokens
        // leaves it alone.
        tokens.ExpandTokens(QStringLiteral("[T0]"));
        tokens.ExpandTokens(text);
        QVERIFY(tokens.TokensUsed()); // a later text without tokens does not clear it
        tokens.clearTokensUsed();
        QVERIFY(!tokens.TokensUsed());
    }
};

QTEST_GUILESS_MAIN(TestTokenExpander)
#include "tst_tokenexpander.moc"

/*
 * Checks how a running time, an ended show and a media length are written as text. Qt Test calls
 * each _data function once and then its partner once per row, so the names in addColumn and QFETCH
 * must match. The rows share no state: each one is a plain call compared with a fixed string.
 */
#include "playback/durationtext.h"

#include <QTest>

class TestDurationText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void formats_data();
    void formats();
    void endedTextKeepsLastRunningText();
    void lengthToTheNearestSecond_data();
    void lengthToTheNearestSecond();
};

void TestDurationText::formats_data()
{
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<bool>("stopped");
    QTest::addColumn<QString>("expected");

    QTest::newRow("start") << qint64(0) << false << QStringLiteral("00:00");
    QTest::newRow("stopped after 90 s") << qint64(90) << true << QStringLiteral("01:30 *");
    QTest::newRow("59:59") << qint64(59 * 60 + 59) << false << QStringLiteral("59:59");
    // Minutes run on to 60 here: 3600 s is the last value in the short form, and 3601 s is the
    // first with an hours field.
    QTest::newRow("exactly an hour stays short")
        << qint64(3600) << false << QStringLiteral("60:00");
    QTest::newRow("one second more is long") << qint64(3601) << false << QStringLiteral("01:00:01");
    QTest::newRow("01:01:40") << qint64(3700) << false << QStringLiteral("01:01:40");
    QTest::newRow("stopped long") << qint64(3700) << true << QStringLiteral("01:01:40 *");
    QTest::newRow("over 99 hours") << qint64(100 * 3600) << false << QStringLiteral("100:00:00");
    // A negative count is below the hour, so it takes the short form. Division truncates toward
    // zero: -4000 / 60 is -66 with remainder -40, and both parts keep their sign.
    QTest::newRow("clock set back stays short")
        << qint64(-4000) << false << QStringLiteral("-66:-40");
}

void TestDurationText::formats()
{
    QFETCH(qint64, seconds);
    QFETCH(bool, stopped);
    QFETCH(QString, expected);
    QCOMPARE(DurationText(seconds, stopped), expected);
}

void TestDurationText::endedTextKeepsLastRunningText()
{
    QCOMPARE(EndedDurationText(QStringLiteral("59:59")), QStringLiteral("59:59 *"));
}

void TestDurationText::lengthToTheNearestSecond_data()
{
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("expected");
    QTest::newRow("nothing") << qint64(0) << QStringLiteral("00:00");
    QTest::newRow("under half a second") << qint64(499) << QStringLiteral("00:00");
    QTest::newRow("half a second") << qint64(500) << QStringLiteral("00:01");
    // Rounding comes before the choice of form: 3,599,500 ms becomes 3600 s and stays short, while
    // 3,600,500 ms becomes 3601 s and is long.
    QTest::newRow("just under an hour rounds to the hour")
        << qint64(3'599'500) << QStringLiteral("60:00");
    QTest::newRow("half a second past the hour") << qint64(3'600'500) << QStringLiteral("01:00:01");
}

void TestDurationText::lengthToTheNearestSecond()
{
    QFETCH(qint64, ms);
    QFETCH(QString, expected);
    QCOMPARE(LengthText(ms), expected);
}

QTEST_GUILESS_MAIN(TestDurationText)
#include "tst_durationtext.moc"

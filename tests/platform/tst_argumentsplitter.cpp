/*
 * Feeds single strings to SplitArguments and compares the resulting lists, one table row for each
 * rule of quoting. Blanks and tabs separate words, double quotes hold them together, and a
 * backslash has a special meaning only before a double quote. No shell is involved, so its special
 * characters come through unchanged.
 */
#include "platform/argumentsplitter.h"

#include <QTest>

class TestArgumentSplitter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void splits_data();
    void splits();
};

void TestArgumentSplitter::splits_data()
{
    QTest::addColumn<QString>("arguments");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("empty") << QString() << QStringList();
    QTest::newRow("blanks only") << QStringLiteral(" \t ") << QStringList();
    QTest::newRow("words") << QStringLiteral("  /s  -loop\t3 ") << QStringList{"/s", "-loop", "3"};
    QTest::newRow("quoted spaces") << QStringLiteral("\"C:\\My Shows\\a b.pps\" /s")
                                   << QStringList{"C:\\My Shows\\a b.pps", "/s"};
    QTest::newRow("quotes inside a word")
        << QStringLiteral("--title=\"Club night\"x") << QStringList{"--title=Club nightx"};
    // Quotes make a word even with nothing between them, so the empty argument keeps its place.
    QTest::newRow("empty quotes") << QStringLiteral("a \"\" b") << QStringList{"a", "", "b"};
    // Inside quotes a doubled quote stands for one. Of the three at the end, two give the quote
    // after hi and the last one closes.
    QTest::newRow("doubled quote in quotes")
        << QStringLiteral("\"say \"\"hi\"\"\"") << QStringList{"say \"hi\""};
    QTest::newRow("escaped quote") << QStringLiteral("a\\\"b") << QStringList{"a\"b"};
    // Without the C++ escapes the text ends in two backslashes and a quote: the pair becomes one
    // backslash and the quote closes the word.
    QTest::newRow("backslashes before a quote")
        << QStringLiteral("\"C:\\dir\\\\\" next") << QStringList{"C:\\dir\\", "next"};
    // No quote follows, so the backslash is kept as it is.
    QTest::newRow("trailing backslash") << QStringLiteral("C:\\dir\\") << QStringList{"C:\\dir\\"};
    QTest::newRow("unclosed quote runs to the end")
        << QStringLiteral("\"open end") << QStringList{"open end"};
    QTest::newRow("shell characters are data")
        << QStringLiteral("a;b $(touch x) `id` 'q r' |&>")
        << QStringList{"a;b", "$(touch", "x)", "`id`", "'q", "r'", "|&>"};
    // Only blanks and tabs separate; a line break does not.
    QTest::newRow("newline is part of a word")
        << QStringLiteral("one\ntwo three") << QStringList{"one\ntwo", "three"};
}

void TestArgumentSplitter::splits()
{
    QFETCH(QString, arguments);
    QFETCH(QStringList, expected);
    QCOMPARE(SplitArguments(arguments), expected);
}

QTEST_GUILESS_MAIN(TestArgumentSplitter)
#include "tst_argumentsplitter.moc"

/*
 * Feeds short texts through a LineReader on an in-memory device and compares the lines it hands
 * out with the lines expected. The data function supplies the texts and their lines; the test
 * function rereads each text with a growing piece size and a longest line of 8 bytes, the length
 * the digit rows are built around.
 */
#include "project/linereader.h"

#include <QBuffer>
#include <QtTest>

// The lines must not depend on how the device is cut into pieces: every row is read with every
// piece size from one byte to more than the whole text, so a line runs over each boundary.
class TestLineReader : public QObject
{
    Q_OBJECT

private slots:
    void linesDoNotDependOnThePieceSize_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QList<QByteArray>>("lines");
        using Lines = QList<QByteArray>;
        QTest::newRow("nothing") << QByteArray() << Lines{};
        QTest::newRow("one empty line") << QByteArray("\n") << Lines{""};
        QTest::newRow("empty lines between") << QByteArray("a\n\n\nb\n") << Lines{"a", "", "", "b"};
        QTest::newRow("last line without a line feed")
            << QByteArray("Titel\tx\n1\tLaatst") << Lines{"Titel\tx", "1\tLaatst"};
        // Only a line feed ends a line; a carriage return before it, or anywhere else, is handed
        // out as part of the text.
        QTest::newRow("carriage returns stay") << QByteArray("a\r\n\rb\r") << Lines{"a\r", "\rb\r"};
        QTest::newRow("a line of the longest length")
            << QByteArray("12345678\nnext\n") << Lines{"12345678", "next"};
        QTest::newRow("the rest of a longer line is skipped")
            << QByteArray("1234567890ab\nnext\n") << Lines{"12345678", "next"};
        QTest::newRow("a longer last line without a line feed")
            << QByteArray("a\n1234567890ab") << Lines{"a", "12345678"};
        // Nine digits are one over the limit: the 9 is dropped, and the second line feed must
        // still count as an empty line.
        QTest::newRow("one byte too long before an empty line")
            << QByteArray("123456789\n\nz") << Lines{"12345678", "", "z"};
    }

    void linesDoNotDependOnThePieceSize()
    {
        QFETCH(QByteArray, text);
        QFETCH(QList<QByteArray>, lines);
        constexpr qsizetype kLongestLine = 8;
        for (qsizetype pieceBytes = 1; pieceBytes <= text.size() + 1; ++pieceBytes) {
            QBuffer device(&text);
            QVERIFY(device.open(QIODevice::ReadOnly));
            LineReader reader(device, pieceBytes, kLongestLine);
            QList<QByteArray> read;
            // The view owns no bytes, so each line is copied before the next call.
            for (QByteArrayView line; reader.next(line);)
                read.append(line.toByteArray());
            QVERIFY2(read == lines, qPrintable(QStringLiteral("pieces of %1").arg(pieceBytes)));
            // Asking again after the end must keep answering false.
            QByteArrayView afterTheEnd;
            QVERIFY(!reader.next(afterTheEnd));
        }
    }
};

QTEST_GUILESS_MAIN(TestLineReader)
#include "tst_linereader.moc"

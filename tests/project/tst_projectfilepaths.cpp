/*
 * Runs WithStoredPathsReplaced over small project files held as byte arrays and compares the
 * outcome byte for byte. A data row gives the file, the expected file and a background; the one
 * test body adds the new own location and a callback that puts "nieuw/" before a stored path. Text
 * that is not a path has to come back as it was, line endings included.
 */
#include "project/projectfilepaths.h"

#include <QtTest>

class TestProjectFilePaths : public QObject
{
    Q_OBJECT

private slots:
    void onlyStoredPathsChange_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<QString>("background"); // kept from the project that opens this one

        // The callback gets the files of a list one by one and the double separator survives. The
        // own location comes from the second argument and does not pass through the callback, or
        // it would start with "nieuw/" too.
        QTest::newRow("series list, arguments and volume kept")
            << QByteArray("BestandEigenLocatie\tE:\\oud\\a.vrl\n0\tFoto\ta.jpg;;b.jpg\tzoom\t-3\n")
            << QByteArray("BestandEigenLocatie\t/stick/a.vrl\n0\tFoto\tnieuw/a.jpg;;nieuw/b.jpg"
                          "\tzoom\t-3\n")
            << QString();
        // What the fourth field means depends on the command: "b.vrl" after @open is a path, the
        // "2" after @back is not.
        QTest::newRow("commands: only the project of @open")
            << QByteArray("BestandEigenLocatie\tx\n1\tG\t@gong\t\t0\n2\tO\t@open\tb.vrl\t0\n"
                          "3\tT\t@back\t2\t0\n")
            << QByteArray("BestandEigenLocatie\t/stick/a.vrl\n1\tG\t@gong\t\t0\n"
                          "2\tO\t@open\tnieuw/b.vrl\t0\n3\tT\t@back\t2\t0\n")
            << QString();
        // The same "lucht.jpg" stands under three keys and changes under one, so the key decides
        // and not the value. The file has its own Achtergrond line, so the background argument
        // adds no second one.
        QTest::newRow("background, other keys and carriage returns")
            << QByteArray("BestandEigenLocatie\tx\r\nAchtergrond\tlucht.jpg\r\nTitel\tlucht.jpg\r\n"
                          "Onbekend\tlucht.jpg\r\n0\tA\ta.jpg\t\t0\r\n")
            << QByteArray("BestandEigenLocatie\t/stick/a.vrl\r\nAchtergrond\tnieuw/lucht.jpg\r\n"
                          "Titel\tlucht.jpg\r\nOnbekend\tlucht.jpg\r\n0\tA\tnieuw/a.jpg\t\t0\r\n")
            << QStringLiteral("lucht.jpg");
        // Without an Achtergrond line in the file, a non-empty background is appended at the end,
        // after going through the callback.
        QTest::newRow("background kept from the project that opens it")
            << QByteArray("BestandEigenLocatie\tx\n0\tA\ta.jpg\t\t0\n")
            << QByteArray("BestandEigenLocatie\t/stick/a.vrl\n0\tA\tnieuw/a.jpg\t\t0\n"
                          "Achtergrond\tnieuw/lucht.jpg\n")
            << QStringLiteral("lucht.jpg");
        // The missing line goes in front, unlike the background, which goes last.
        QTest::newRow("own location added when missing")
            << QByteArray("Titel\tAvond\n")
            << QByteArray("BestandEigenLocatie\t/stick/a.vrl\nTitel\tAvond\n") << QString();
        // Windows-1252 in, a name beyond it out: the whole file becomes UTF-8.
        QTest::newRow("Windows-1252 file gets a name beyond it")
            << QByteArray("BestandEigenLocatie\tx\n0\tCaf\xe9\tcaf\xe9.jpg\t\t0\n")
            << QString("BestandEigenLocatie\t/stick/a.vrl\n0\tCafé\tnieuw/café→.jpg\t\t0\n").toUtf8()
            << QString();
    }

    void onlyStoredPathsChange()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, expected);
        QFETCH(QString, background);
        // The callback sees decoded text: the single byte e9 in the file arrives as "é" and
        // matches the literal below.
        const QByteArray result =
            WithStoredPathsReplaced(
                file, QStringLiteral("/stick/a.vrl"),
                [](const QString &stored) {
                    // An arrow has no place in Windows-1252.
                    if (stored == QStringLiteral("café.jpg"))
                        return QStringLiteral("nieuw/café→.jpg");
                    return QStringLiteral("nieuw/") + stored;
                },
                background);
        QCOMPARE(result, expected);
    }
};

QTEST_GUILESS_MAIN(TestProjectFilePaths)
#include "tst_projectfilepaths.moc"

/*
 * Expands the Exec line of a desktop entry, already split into words, with one fixed set of fields
 * and compares the resulting argument list. The rows settle where the extra arguments go: before
 * the word that holds the file, before a "--" that ends the options, or at the end when the entry
 * has no code for a file.
 */
#include "platform/desktopexec.h"

#include <QTest>

class TestDesktopExec : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void argumentsGoBeforeTheFile_data();
    void argumentsGoBeforeTheFile();
};

void TestDesktopExec::argumentsGoBeforeTheFile_data()
{
    QTest::addColumn<QStringList>("exec");
    QTest::addColumn<QStringList>("extra");
    QTest::addColumn<QStringList>("expected");

    const QStringList fs{"--fs", "--start=30"};
    QTest::newRow("path") << QStringList{"mupdf", "%f"} << fs
                          << QStringList{"mupdf", "--fs", "--start=30", "/a b/c.pdf"};
    // After "--" a player takes everything for a file name, so "--fs" would no longer work as an
    // option there.
    QTest::newRow("uri after the end of the options")
        << QStringList{"mpv", "--player-operation-mode=pseudo-gui", "--", "%U"} << fs
        << QStringList{"mpv",  "--player-operation-mode=pseudo-gui",
                       "--fs", "--start=30",
                       "--",   "file:///a%20b/c.pdf"};
    QTest::newRow("no arguments") << QStringList{"evince", "%U"} << QStringList{}
                                  << QStringList{"evince", "file:///a%20b/c.pdf"};
    // The code is only part of a word, so the extra argument goes before the whole word instead of
    // splitting it.
    QTest::newRow("code inside an argument")
        << QStringList{"viewer", "--open=%u"} << QStringList{"-s"}
        << QStringList{"viewer", "-s", "--open=file:///a%20b/c.pdf"};
    // %i becomes two arguments, "100%%" becomes "100%" and %d disappears without leaving an empty
    // argument. The file appears once, although both %f and %F ask for it.
    QTest::newRow("icon, name, entry, percent and dropped codes")
        << QStringList{"app", "%i", "--title=%c", "%k", "100%%", "%d", "%f", "%F"} << QStringList{}
        << QStringList{"app",  "--icon",    "vlc", "--title=Player", "/usr/vlc.desktop",
                       "100%", "/a b/c.pdf"};
    // The file is still handed over, as the last argument after the extra ones.
    QTest::newRow("no code for the file")
        << QStringList{"libreoffice", "--impress"} << QStringList{"--show"}
        << QStringList{"libreoffice", "--impress", "--show", "/a b/c.pdf"};
    // Arguments of a project are data: no field code in them is expanded.
    QTest::newRow("codes in the extra arguments stay")
        << QStringList{"mpv", "%f"} << QStringList{"%k"} << QStringList{"mpv", "%k", "/a b/c.pdf"};
}

void TestDesktopExec::argumentsGoBeforeTheFile()
{
    QFETCH(QStringList, exec);
    QFETCH(QStringList, extra);
    QFETCH(QStringList, expected);
    DesktopExecFields fields;
    // The blank tells the two forms apart: it stays in the path and becomes %20 in the address.
    fields.path = QStringLiteral("/a b/c.pdf");
    fields.uri = QStringLiteral("file:///a%20b/c.pdf");
    fields.icon = QStringLiteral("vlc");
    fields.name = QStringLiteral("Player");
    fields.desktopFile = QStringLiteral("/usr/vlc.desktop");
    QCOMPARE(ExpandDesktopExec(exec, fields, extra), expected);
}

// Expanding is plain work on strings, so no application object is created.
QTEST_APPLESS_MAIN(TestDesktopExec)
#include "tst_desktopexec.moc"

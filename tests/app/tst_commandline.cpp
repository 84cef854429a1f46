#include "app/commandline.h"

#include <QtTest>

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void parsing_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("autoPresent");
        QTest::addColumn<bool>("openInEditor");
        QTest::addColumn<bool>("presentationOnly");
        QTest::newRow("nothing") << QStringList{} << "" << false << false << false;
        QTest::newRow("blanks only") << QStringList{" ", "\t"} << "" << false << false << false;
        QTest::newRow("path") << QStringList{"/a/avond.vrl"} << "/a/avond.vrl" << false << false << true;
        QTest::newRow("path with blanks in pieces")
            << QStringList{"/a/club", "avond.vrl"} << "/a/club avond.vrl" << false << false << true;
        QTest::newRow("path with blanks quoted by the shell")
            << QStringList{"/a/club avond.vrl"} << "/a/club avond.vrl" << false << false << true;
        QTest::newRow("raw quotes") << QStringList{"\"/a/club avond.vrl\""} << "/a/club avond.vrl"
                                    << false << false << true;
        QTest::newRow("raw quotes, blank after") << QStringList{"\"/a/b.vrl\" "} << "/a/b.vrl"
                                                 << false << false << true;
        QTest::newRow("switch e") << QStringList{"-e", "a.vrl"} << "a.vrl" << false << true << false;
        QTest::newRow("switch x with slash")
            << QStringList{"/x", "/a/club avond.vrl"} << "/a/club avond.vrl" << true << false << false;
        QTest::newRow("switch x alone") << QStringList{"-x"} << "" << true << false << false;
        QTest::newRow("switch s") << QStringList{"-s", "a.vrl"} << "a.vrl" << false << false << true;
        QTest::newRow("a slash path is no switch")
            << QStringList{"/x.vrl"} << "/x.vrl" << false << false << true;
        QTest::newRow("x then e is a file")
            << QStringList{"-x", "-e", "a.vrl"} << "-e a.vrl" << true << false << false;
        QTest::newRow("x glued to e") << QStringList{"-xe", "a.vrl"} << "e a.vrl" << true << false << false;
        QTest::newRow("unknown switch letter") << QStringList{"-q", "a.vrl"} << "a.vrl" << false
                                               << false << true;
    }
    void parsing()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, file);
        QFETCH(bool, autoPresent);
        QFETCH(bool, openInEditor);
        QFETCH(bool, presentationOnly);
        const CommandLine line = ParseCommandLine(arguments);
        QCOMPARE(line.action, CommandLine::Action::Run);
        QCOMPARE(line.file, file);
        QCOMPARE(line.autoPresent, autoPresent);
        QCOMPARE(line.openInEditor, openInEditor);
        QCOMPARE(line.presentationOnly(), presentationOnly);
    }

    void onlyAnEmptyLineSkipsTheShiftTest()
    {
        QVERIFY(ParseCommandLine({}).empty);
        QVERIFY(!ParseCommandLine({" "}).empty);
    }

    void linuxOptions()
    {
        QCOMPARE(ParseCommandLine({"--help"}).action, CommandLine::Action::Help);
        QCOMPARE(ParseCommandLine({"--version"}).action, CommandLine::Action::Version);

        const CommandLine check = ParseCommandLine({"--check", "/a/club", "avond.vrl"});
        QCOMPARE(check.action, CommandLine::Action::Check);
        QCOMPARE(check.file, QString("/a/club avond.vrl"));

        const CommandLine render = ParseCommandLine({"--render-png", "uit.png", "--size", "800x600", "a.vrl"});
        QCOMPARE(render.action, CommandLine::Action::RenderPng);
        QCOMPARE(render.outputPath, QString("uit.png"));
        QCOMPARE(render.size, QSize(800, 600));
        QCOMPARE(render.file, QString("a.vrl"));
        QCOMPARE(ParseCommandLine({"--render-png", "uit.png", "a.vrl"}).size, QSize(1920, 1080));
    }

    void badOptions_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("unknown") << QStringList{"--fullscreen"};
        QTest::newRow("check without file") << QStringList{"--check"};
        QTest::newRow("render without file") << QStringList{"--render-png", "uit.png"};
        QTest::newRow("bad size") << QStringList{"--render-png", "u.png", "--size", "0x5", "a.vrl"};
        QTest::newRow("size not a size") << QStringList{"--render-png", "u.png", "--size", "groot", "a.vrl"};
    }
    void badOptions()
    {
        QFETCH(QStringList, arguments);
        const CommandLine line = ParseCommandLine(arguments);
        QCOMPARE(line.action, CommandLine::Action::Error);
        QVERIFY(!line.error.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"

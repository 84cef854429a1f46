/*
 * Checks how arguments become an action with its file and options, how these and the Shift key
 * decide the way of starting, and what the built program answers on a terminal. Many tests are
 * tables: a slot ending in _data fills the rows, and Qt Test runs the slot of the same name once
 * for each row. The first class calls the functions directly, with a fake keyboard in place of the
 * real one. The second starts the built program as a child process and looks at its exit status
 * and both output streams. The two share no state, and main joins their results into one exit
 * status.
 */
#include "app/commandline.h"
#include "platform/apppaths.h"
#include "project/uitranslation.h"
#include "support/fakekeyboard.h"

#include <QtTest>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

// Lets the enum be the type of a table column, which Qt Test stores and fetches through the
// meta-type system.
Q_DECLARE_METATYPE(StartupDecision::Way)
Q_DECLARE_METATYPE(UiLanguage)

namespace {

// Handed to DecideStartup as the fallback, so that a row can tell a start with the default project
// from one with a file out of the arguments.
const QString kDefaultProject = QStringLiteral("/opt/vorlent/vorlent.vrl");

} // namespace

// Each private slot without the _data ending is a test of its own. As the class with its Q_OBJECT
// stands in a .cpp file, the .moc include at the end is needed to link it.
class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    // The file column holds what the parser itself gives, so it is empty where no file was named;
    // the default project comes in only with DecideStartup. The last column is the decision
    // without Shift.
    void parsing_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("autoPresent");
        QTest::addColumn<bool>("openInEditor");
        QTest::addColumn<bool>("presentationOnly");
        QTest::newRow("nothing") << QStringList{} << "" << false << false << false;
        QTest::newRow("blanks only") << QStringList{" ", "\t"} << "" << false << false << false;
        QTest::newRow("path") << QStringList{"/a/avond.vrl"} << "/a/avond.vrl" << false << false
                              << true;
        // Pieces are joined with one blank, so a path typed without quotes still arrives whole.
        QTest::newRow("path with blanks in pieces")
            << QStringList{"/a/club", "avond.vrl"} << "/a/club avond.vrl" << false << false << true;
        QTest::newRow("path with blanks quoted by the shell")
            << QStringList{"/a/club avond.vrl"} << "/a/club avond.vrl" << false << false << true;
        QTest::newRow("raw quotes") << QStringList{"\"/a/club avond.vrl\""} << "/a/club avond.vrl"
                                    << false << false << true;
        // The blank after the closing quote has to go as well, or the quotes would not be at both
        // ends of the text.
        QTest::newRow("raw quotes, blank after")
            << QStringList{"\"/a/b.vrl\" "} << "/a/b.vrl" << false << false << true;
        QTest::newRow("switch e") << QStringList{"-e", "a.vrl"} << "a.vrl" << false << true
                                  << false;
        QTest::newRow("switch x with slash") << QStringList{"/x", "/a/club avond.vrl"}
                                             << "/a/club avond.vrl" << true << false << false;
        QTest::newRow("switch x alone") << QStringList{"-x"} << "" << true << false << false;
        QTest::newRow("switch s") << QStringList{"-s", "a.vrl"} << "a.vrl" << false << false
                                  << true;
        // After a slash a single letter is a switch, but anything longer is a path; otherwise no
        // absolute path could begin with such a letter.
        QTest::newRow("a slash path is no switch")
            << QStringList{"/x.vrl"} << "/x.vrl" << false << false << true;
        // Only the first argument is read as a switch. What follows belongs to the file, even when
        // it looks like another switch.
        QTest::newRow("x then e is a file")
            << QStringList{"-x", "-e", "a.vrl"} << "-e a.vrl" << true << false << false;
        // After a dash the first letter is the switch and the rest of that argument starts the
        // file: "-xe", "a.vrl" gives switch x and the file "e a.vrl".
        QTest::newRow("x glued to e")
            << QStringList{"-xe", "a.vrl"} << "e a.vrl" << true << false << false;
        // The unknown letter is dropped and the path is treated as if it stood alone. An unknown
        // long option is an error instead, see badOptions_data.
        QTest::newRow("unknown switch letter")
            << QStringList{"-q", "a.vrl"} << "a.vrl" << false << false << true;
    }
    // QFETCH finds a column by the name of the variable, so names and types here must match those
    // in parsing_data.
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
        const FakeKeyboard noShift;
        const StartupDecision start = DecideStartup(line, noShift, kDefaultProject);
        // Only tells presentation-only from everything else; startup() compares the exact way, the
        // file and both flags of the decision.
        QCOMPARE(start.way == StartupDecision::Way::PresentationOnly, presentationOnly);
    }

    // Every way of starting, from the arguments and the Shift key to the way of working.
    void startup_data()
    {
        using Way = StartupDecision::Way;
        // The file and flag columns hold the final decision, not the parsed line: a row without a
        // file expects the default project, and Shift can turn autoPresent on although no switch
        // did.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("shiftHeld");
        QTest::addColumn<Way>("way");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("autoPresent");
        QTest::addColumn<bool>("openInEditor");
        const QString club = QStringLiteral("/a/club avond.vrl");
        QTest::newRow("nothing: editor with the default project")
            << QStringList{} << false << Way::Editor << kDefaultProject << false << false;
        // Differs from the row with blanks and Shift below: without any argument the key has no
        // effect, while a single blank argument is enough to make it count.
        QTest::newRow("nothing, Shift is not asked")
            << QStringList{} << true << Way::Editor << kDefaultProject << false << false;
        QTest::newRow("blanks only")
            << QStringList{" "} << false << Way::Editor << kDefaultProject << false << false;
        QTest::newRow("blanks only with Shift presents at once")
            << QStringList{" ", "\t"} << true << Way::Editor << kDefaultProject << true << false;
        QTest::newRow("path: presentation only")
            << QStringList{"/a/avond.vrl"} << false << Way::PresentationOnly << "/a/avond.vrl"
            << false << false;
        // Shift turns a plain path from presentation only into the editor that presents at once,
        // the same result as switch x with that path.
        QTest::newRow("path with Shift: editor presenting at once")
            << QStringList{"/a/avond.vrl"} << true << Way::Editor << "/a/avond.vrl" << true
            << false;
        QTest::newRow("quoted path with blanks") << QStringList{"\"" + club + "\""} << false
                                                 << Way::PresentationOnly << club << false << false;
        QTest::newRow("path with blanks in pieces")
            << QStringList{"/a/club", "avond.vrl"} << false << Way::PresentationOnly << club
            << false << false;
        QTest::newRow("-e path") << QStringList{"-e", "a.vrl"} << false << Way::Editor << "a.vrl"
                                 << false << true;
        QTest::newRow("/e path") << QStringList{"/e", "a.vrl"} << false << Way::Editor << "a.vrl"
                                 << false << true;
        QTest::newRow("-e alone") << QStringList{"-e"} << false << Way::Editor << kDefaultProject
                                  << false << true;
        QTest::newRow("-x quoted path with blanks")
            << QStringList{"-x", club} << false << Way::Editor << club << true << false;
        QTest::newRow("/x raw-quoted path with blanks")
            << QStringList{"/x", "\"" + club + "\""} << false << Way::Editor << club << true
            << false;
        QTest::newRow("-x alone: default project, presenting")
            << QStringList{"-x"} << false << Way::Editor << kDefaultProject << true << false;
        QTest::newRow("/x alone") << QStringList{"/x"} << false << Way::Editor << kDefaultProject
                                  << true << false;
        QTest::newRow("-s path as the path alone")
            << QStringList{"-s", "a.vrl"} << false << Way::PresentationOnly << "a.vrl" << false
            << false;
        QTest::newRow("/s path with Shift")
            << QStringList{"/s", "a.vrl"} << true << Way::Editor << "a.vrl" << true << false;
        // Without a file there is nothing to present only, so the editor opens with the default
        // project, just as without arguments.
        QTest::newRow("-s alone") << QStringList{"-s"} << false << Way::Editor << kDefaultProject
                                  << false << false;
        QTest::newRow("-xe path: one switch, the file starts with e")
            << QStringList{"-xe", "a.vrl"} << false << Way::Editor << "e a.vrl" << true << false;
        QTest::newRow("-x -e path: the second switch is part of the file")
            << QStringList{"-x", "-e", "a.vrl"} << false << Way::Editor << "-e a.vrl" << true
            << false;
        // The counterpart of "-xe" above: after a slash the letters are not split, so the whole
        // argument stays part of the path.
        QTest::newRow("/xe is a path, not a switch")
            << QStringList{"/xe", "a.vrl"} << false << Way::PresentationOnly << "/xe a.vrl" << false
            << false;
        QTest::newRow("unknown switch letter is ignored")
            << QStringList{"-q", "a.vrl"} << false << Way::PresentationOnly << "a.vrl" << false
            << false;
    }
    void startup()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, shiftHeld);
        QFETCH(StartupDecision::Way, way);
        QFETCH(QString, file);
        QFETCH(bool, autoPresent);
        QFETCH(bool, openInEditor);
        const CommandLine line = ParseCommandLine(arguments);
        // The rows are about ordinary starts; a line taken for an option such as --help would make
        // the decision below meaningless.
        QCOMPARE(line.action, CommandLine::Action::Run);
        FakeKeyboard keyboard;
        // Set before DecideStartup, which asks this object during the call.
        keyboard.shift = shiftHeld;
        const StartupDecision decision = DecideStartup(line, keyboard, kDefaultProject);
        QCOMPARE(decision.way, way);
        QCOMPARE(decision.file, file);
        QCOMPARE(decision.autoPresent, autoPresent);
        QCOMPARE(decision.openInEditor, openInEditor);
    }

    void shiftIsAskedOnlyWhenTheLineIsNotEmpty()
    {
        // One keyboard serves both calls and its count runs on: still 0 after the empty line, then
        // 1 after the blank argument. The decisions themselves are not looked at here, as
        // startup() covers them.
        FakeKeyboard shift;
        shift.shift = true;
        DecideStartup(ParseCommandLine({}), shift, kDefaultProject);
        QCOMPARE(shift.asked, 0);
        DecideStartup(ParseCommandLine({" "}), shift, kDefaultProject);
        QCOMPARE(shift.asked, 1);
    }

    // --help tells where the manual is, or where it was looked for.
    void helpPointsToTheManual()
    {
        // Imitates an installation, with the program in bin and its data in share/vorlent beside
        // it, in a folder that is removed when the test ends. Nothing has to be installed for the
        // test.
        QTemporaryDir prefix;
        QVERIFY(QDir(prefix.path()).mkpath("bin"));
        QVERIFY(QDir(prefix.path()).mkpath("share/vorlent"));
        const AppPaths paths = AppPaths::forExecutable(prefix.filePath("bin/vorlent"));
        // The manual does not exist yet, so the hint has to name the folder that was searched.
        // This must run before the file is made below.
        const QString missing = CommandLineManualHint(paths);
        QVERIFY2(missing.contains(prefix.filePath("share/vorlent")), qPrintable(missing));

        // An empty file will do, since the hint depends on the file being there and not on its
        // contents.
        QFile manual(prefix.filePath("share/vorlent/Vorlent_EN.pdf"));
        QVERIFY(manual.open(QIODevice::WriteOnly));
        manual.close();
        // The same paths object is used again, so the file has to be looked for at each call and
        // not once when the paths are made.
        QCOMPARE(CommandLineManualHint(paths), "Manual: " + manual.fileName() + '\n');
    }

    // A blank argument yields an empty file name, just like no argument, so the file cannot tell
    // the two apart. The separate flag does, and the Shift rows of startup_data rest on that
    // difference.
    void onlyAnEmptyLineSkipsTheShiftTest()
    {
        QVERIFY(ParseCommandLine({}).empty);
        QVERIFY(!ParseCommandLine({" "}).empty);
    }

    void linuxOptions()
    {
        QCOMPARE(ParseCommandLine({"--help"}).action, CommandLine::Action::Help);
        QCOMPARE(ParseCommandLine({"-h"}).action, CommandLine::Action::Help);
        QCOMPARE(ParseCommandLine({"--version"}).action, CommandLine::Action::Version);
        QCOMPARE(ParseCommandLine({"-V"}).action, CommandLine::Action::Version);
        // After "--" a leading dash belongs to the file name: "-x.vrl" is kept whole and does not
        // switch on autoPresent.
        const CommandLine dashed = ParseCommandLine({"--", "-x.vrl"});
        QCOMPARE(dashed.action, CommandLine::Action::Run);
        QCOMPARE(dashed.file, QString("-x.vrl"));
        QVERIFY(!dashed.autoPresent);

        // Pieces of a path are joined after a long option too, as they are for an ordinary start.
        const CommandLine check = ParseCommandLine({"--check", "/a/club", "avond.vrl"});
        QCOMPARE(check.action, CommandLine::Action::Check);
        QCOMPARE(check.file, QString("/a/club avond.vrl"));

        const CommandLine render =
            ParseCommandLine({"--render-png", "uit.png", "--size", "800x600", "a.vrl"});
        QCOMPARE(render.action, CommandLine::Action::RenderPng);
        QCOMPARE(render.outputPath, QString("uit.png"));
        QCOMPARE(render.size, QSize(800, 600));
        QCOMPARE(render.file, QString("a.vrl"));
        // Without --size the picture is 1920 by 1080.
        QCOMPARE(ParseCommandLine({"--render-png", "uit.png", "a.vrl"}).size, QSize(1920, 1080));

        // The first argument that is not an option is the target folder, and the rest makes up the
        // project path. --force may stand before the folder or after the project.
        for (const QStringList &arguments :
             {QStringList{"--pack", "/media/stick", "/a/club", "avond.vrl"},
              QStringList{"--pack", "--force", "/media/stick", "/a/club avond.vrl"},
              QStringList{"--pack", "/media/stick", "/a/club avond.vrl", "--force"}}) {
            const CommandLine pack = ParseCommandLine(arguments);
            QCOMPARE(pack.action, CommandLine::Action::Pack);
            QCOMPARE(pack.outputPath, QString("/media/stick"));
            QCOMPARE(pack.file, QString("/a/club avond.vrl"));
            // The expected value comes from the arguments: false for the first list, true for the
            // other two.
            QCOMPARE(pack.force, arguments.contains("--force"));
        }
    }

    // Each option is tried alone and both together in either order, so one must not switch on the
    // other or end up in the file name.
    void reportOptions_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("csv");
        QTest::addColumn<bool>("allEvenings");
        QTest::newRow("the last evening") << QStringList{"--report", "/a/club", "avond.vrl"}
                                          << "/a/club avond.vrl" << false << false;
        QTest::newRow("for a spreadsheet")
            << QStringList{"--report", "--csv", "a.vrl"} << "a.vrl" << true << false;
        QTest::newRow("every evening")
            << QStringList{"--report", "--all", "a.vrl"} << "a.vrl" << false << true;
        QTest::newRow("every evening for a spreadsheet")
            << QStringList{"--report", "--all", "--csv", "/a/club avond.vrl"} << "/a/club avond.vrl"
            << true << true;
        QTest::newRow("the options the other way round")
            << QStringList{"--report", "--csv", "--all", "a.vrl"} << "a.vrl" << true << true;
    }
    void reportOptions()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, file);
        QFETCH(bool, csv);
        QFETCH(bool, allEvenings);
        const CommandLine line = ParseCommandLine(arguments);
        QCOMPARE(line.action, CommandLine::Action::Report);
        QCOMPARE(line.file, file);
        QCOMPARE(line.report.csv, csv);
        QCOMPARE(line.report.allEvenings, allEvenings);
    }

    // The help fits a terminal of 80 columns in every language, and each language's text is
    // the one for the options of today.
    void helpFitsTheTerminal_data()
    {
        QTest::addColumn<UiLanguage>("language");
        QTest::addColumn<QString>("firstWord");
        QTest::newRow("English") << UiLanguage::English << "Usage:";
        QTest::newRow("Dutch") << UiLanguage::Dutch << "Gebruik:";
        QTest::newRow("German") << UiLanguage::German << "Aufruf:";
    }
    void helpFitsTheTerminal()
    {
        QFETCH(UiLanguage, language);
        QFETCH(QString, firstWord);
        // Must be a named object that lives until the usage text is made, because its destructor
        // takes the translations away again. That also gives the next row a fresh start.
        const UiTranslation translation(language);
        const QString usage = CommandLineUsage(QStringLiteral("vorlent"));
        QVERIFY2(usage.startsWith(firstWord), qPrintable(usage));
        // Option names stay the same in every language, so this line is looked for untranslated.
        QVERIFY(usage.contains(QStringLiteral("--report [--all] [--csv] PROJECT.vrl")));
        // The limit is one less than the 80 columns, so no line fills the last one. The split has
        // already removed the line feeds, which therefore do not count.
        for (const QString &line : usage.split(u'\n'))
            QVERIFY2(line.size() <= 79, qPrintable(line));
    }

    // The manual page is written by hand: every option of the help must be in it too.
    void theManualPageNamesEveryOption()
    {
        // Read from the build folder, so the page must have been built before this test runs.
        QFile page(QStringLiteral(VORLENT_BINARY_DIR "/packaging/vorlent.1"));
        QVERIFY(page.open(QIODevice::ReadOnly));
        // troff writes a dash as "\-".
        const QString text = QString::fromUtf8(page.readAll()).replace(QStringLiteral("\\-"),
                                                                        QStringLiteral("-"));
        // One or two dashes, a letter, then letters, digits, underscores and dashes. The
        // look-behind refuses a dash inside a word, so "--render-png" is found once as a whole and
        // "-png" is not taken for an option of its own.
        const QRegularExpression option(QStringLiteral("(?<![\\w-])--?[A-Za-z][\\w-]*"));
        QStringList options;
        for (const QRegularExpressionMatch &match :
             option.globalMatch(CommandLineUsage(QStringLiteral("vorlent"))))
            options.append(match.captured());
        // Guards the loop below: if the expression found nothing, the loop would have no names to
        // check and the test would pass.
        QVERIFY(options.contains(QStringLiteral("--report")));
        for (const QString &name : options)
            QVERIFY2(text.contains(name), qPrintable(name));
    }

    // Options do not count as the missing file: "--report", "--csv" still has none. With "--pack"
    // a single path is taken as the folder, so there the project is missing. A size needs two
    // numbers, and a width of 0 is refused.
    void badOptions_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("unknown") << QStringList{"--fullscreen"};
        QTest::newRow("check without file") << QStringList{"--check"};
        QTest::newRow("report without file") << QStringList{"--report", "--csv"};
        QTest::newRow("every evening without file") << QStringList{"--report", "--csv", "--all"};
        QTest::newRow("render without file") << QStringList{"--render-png", "uit.png"};
        QTest::newRow("pack without anything") << QStringList{"--pack", "--force"};
        QTest::newRow("pack without file") << QStringList{"--pack", "/media/stick"};
        QTest::newRow("bad size") << QStringList{"--render-png", "u.png", "--size", "0x5", "a.vrl"};
        QTest::newRow("size not a size")
            << QStringList{"--render-png", "u.png", "--size", "groot", "a.vrl"};
    }
    void badOptions()
    {
        QFETCH(QStringList, arguments);
        const CommandLine line = ParseCommandLine(arguments);
        QCOMPARE(line.action, CommandLine::Action::Error);
        // Only asks that there is a message; its beginning is compared in answersOnTheTerminal.
        QVERIFY(!line.error.isEmpty());
    }
};

/**
 * The program itself on a terminal without any display: what answers there must not need
 * one, and a wrong option is said and ends with status 2 instead of Qt's abort.
 */
class TestCommandLineWithoutDisplay : public QObject
{
    Q_OBJECT

    struct Answer
    {
        // Stays -1 when the program gave no proper answer, which matches none of the expected
        // statuses (0 or 2), so the row fails.
        int exitCode = -1;
        QString out;
        QString err;
    };
    // Runs the built program to its end and returns its exit status and output. When it does not
    // start, crashes or takes longer than 30 seconds, the result is a default Answer.
    static Answer runVorlent(const QStringList &arguments, const QString &languages = {})
    {
        // Starts from the tester's environment, so that the program still finds its libraries, and
        // takes out only what would lead it to a display or choose a Qt platform.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QLatin1String(name));
        environment.insert(QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8"));
        // Set for each run, empty unless the row names languages, so that a list in the tester's
        // own environment does not decide the language of the answer.
        environment.insert(QStringLiteral("LANGUAGE"), languages);
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(VORLENT_BINARY_DIR "/vorlent"), arguments);
        // The exit status is checked besides the waiting, because a program that aborts has
        // finished too, and its exit code would mean nothing.
        if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
            return {};
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

private slots:
    // An empty outStart or errStart demands that the stream stays empty. So help and version must
    // write nothing to the error stream, and a wrong option nothing to the normal output.
    void answersOnTheTerminal_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("languages");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("outStart");
        QTest::addColumn<QString>("errStart");
        QTest::newRow("-h") << QStringList{"-h"} << "" << 0 << "Usage:" << "";
        // Compares only the start, so the row holds for every 2.x version.
        QTest::newRow("-V") << QStringList{"-V"} << "" << 0 << "Vorlent 2." << "";
        QTest::newRow("unknown option")
            << QStringList{"--fullscreen"} << "" << 2 << "" << "vorlent: Unknown option";
        // French is not spoken here, so the choice moves on to German instead of falling back on
        // English at the first miss.
        QTest::newRow("the first language spoken here")
            << QStringList{"--help"} << "fr:de" << 0 << "Aufruf:" << "";
    }
    void answersOnTheTerminal()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, languages);
        QFETCH(int, exitCode);
        QFETCH(QString, outStart);
        QFETCH(QString, errStart);
        const Answer answer = runVorlent(arguments, languages);
        QCOMPARE(answer.exitCode, exitCode);
        // An empty start: nothing at all on that stream.
        const auto begins = [](const QString &text, const QString &start) {
            // Every text starts with an empty one, so startsWith alone would accept any output
            // where none is expected.
            return start.isEmpty() ? text.isEmpty() : text.startsWith(start);
        };
        QVERIFY2(begins(answer.out, outStart), qPrintable(answer.out));
        QVERIFY2(begins(answer.err, errStart), qPrintable(answer.err));
    }
};

// A QCoreApplication is enough, so the tests themselves need no display either. The results are
// joined with | and not ||, so the second class runs even when the first has failures, and a
// failure in either gives a status other than 0.
int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    TestCommandLine parsing;
    TestCommandLineWithoutDisplay terminal;
    return QTest::qExec(&parsing, argc, argv) | QTest::qExec(&terminal, argc, argv);
}
#include "tst_commandline.moc"

/*
 * Checks how ExpandDesktopExec turns the Exec line of a desktop entry into a program and its
 * arguments. Each test passes it the line, the values for the field codes, extra arguments and
 * splitAsGio, which splits with GLib itself, loaded at run time. The rows cover the place of the
 * extra arguments, file names that a shell must read as one word, and lines that must be refused.
 */
#include "platform/desktopexec.h"

#include <QLibrary>
#include <QProcess>
#include <QTest>

namespace {

// GLib's g_shell_parse_argv, the splitting of the desktop's own launcher, taken from the library
// by its C signature: the test needs none of GLib's headers.
struct GlibSplitter
{
    using Parse = int (*)(const char *line, int *count, char ***arguments, void **error);
    using FreeStrings = void (*)(char **strings);
    using FreeError = void (*)(void *error);

    // The 0 asks for the library by its versioned name, which is there without the development
    // package. The library is declared before the pointers, so it is ready when the constructor
    // resolves them.
    QLibrary library{QStringLiteral("glib-2.0"), 0};
    Parse parse = nullptr;
    FreeStrings freeStrings = nullptr;
    FreeError freeError = nullptr;

    GlibSplitter()
    {
        parse = reinterpret_cast<Parse>(library.resolve("g_shell_parse_argv"));
        freeStrings = reinterpret_cast<FreeStrings>(library.resolve("g_strfreev"));
        freeError = reinterpret_cast<FreeError>(library.resolve("g_error_free"));
    }
    // A symbol that is not found resolves to null, so all three are needed before splitAsGio may
    // call them.
    bool loaded() const { return parse && freeStrings && freeError; }
};

// Loads the library on the first call and keeps it for the whole run.
const GlibSplitter &glib()
{
    static const GlibSplitter splitter;
    return splitter;
}

// Gives nullopt for a line GLib cannot split, such as one with an open quote, which differs from
// an empty list. GLib allocates both the error and the strings, so each is released with its own
// function, the strings after they are copied.
std::optional<QStringList> splitAsGio(const QString &line)
{
    int count = 0;
    char **parsed = nullptr;
    void *failure = nullptr;
    if (!glib().parse(line.toUtf8().constData(), &count, &parsed, &failure)) {
        glib().freeError(failure);
        return std::nullopt;
    }
    QStringList arguments;
    for (int i = 0; i < count; ++i)
        arguments.append(QString::fromUtf8(parsed[i]));
    glib().freeStrings(parsed);
    return arguments;
}

// Only the path varies; the uri is fixed and matches "/a b/c.pdf", so rows with %u or %U use that
// path.
DesktopExecFields fieldsFor(const QString &path)
{
    DesktopExecFields fields;
    fields.path = path;
    fields.uri = QStringLiteral("file:///a%20b/c.pdf");
    fields.icon = QStringLiteral("vlc");
    fields.name = QStringLiteral("Player");
    fields.desktopFile = QStringLiteral("/usr/vlc.desktop");
    return fields;
}

// Blanks, both quotes, a variable and a command of the shell: a name a received evening may
// give a file.
const QString kAwkwardPath = QStringLiteral("/tmp/a b/it's \"x\" $HOME $(touch gone).pdf");

} // namespace

class TestDesktopExec : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // A skip here skips every test of the class; without it they would call through null
        // pointers.
        if (!glib().loaded())
            QSKIP(qPrintable(glib().library.errorString()));
    }

    void argumentsGoBeforeTheFile_data();
    void argumentsGoBeforeTheFile();
    void aShellGetsTheFileAsOneWord_data();
    void aShellGetsTheFileAsOneWord();
    void aNameThatBreaksTheQuotingIsRefused_data();
    void aNameThatBreaksTheQuotingIsRefused();
};

void TestDesktopExec::argumentsGoBeforeTheFile_data()
{
    QTest::addColumn<QString>("exec");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("extra");
    QTest::addColumn<QStringList>("expected");

    const QString plain = QStringLiteral("/a b/c.pdf");
    const QStringList fs{"--fs", "--start=30"};
    QTest::newRow("path") << "mupdf %f" << plain << fs
                          << QStringList{"mupdf", "--fs", "--start=30", "/a b/c.pdf"};
    // The extra options go before "--", since a player takes what follows it for file names.
    QTest::newRow("uri after the end of the options")
        << "mpv --player-operation-mode=pseudo-gui -- %U" << plain << fs
        << QStringList{"mpv",  "--player-operation-mode=pseudo-gui",
                       "--fs", "--start=30",
                       "--",   "file:///a%20b/c.pdf"};
    QTest::newRow("no arguments") << "evince %U" << plain << QStringList{}
                                  << QStringList{"evince", "file:///a%20b/c.pdf"};
    // The code is only part of its word, so the extra argument goes before the whole word.
    QTest::newRow("code inside an argument")
        << "viewer --open=%u" << plain << QStringList{"-s"}
        << QStringList{"viewer", "-s", "--open=file:///a%20b/c.pdf"};
    // %i becomes two arguments, --icon and its value, %% one percent sign, and %d nothing. %f and
    // %F together name the file once.
    QTest::newRow("icon, name, entry, percent and dropped codes")
        << "app %i --title=%c %k 100%% %d %f %F" << plain << QStringList{}
        << QStringList{"app",  "--icon",    "vlc", "--title=Player", "/usr/vlc.desktop",
                       "100%", "/a b/c.pdf"};
    // Without a code for the file, the path is added at the end, after the extra arguments.
    QTest::newRow("no code for the file")
        << "libreoffice --impress" << plain << QStringList{"--show"}
        << QStringList{"libreoffice", "--impress", "--show", "/a b/c.pdf"};
    // Arguments of a project are data: no field code in them is expanded.
    QTest::newRow("codes in the extra arguments stay")
        << "mpv %f" << plain << QStringList{"%k"} << QStringList{"mpv", "%k", "/a b/c.pdf"};
    QTest::newRow("blanks, quotes and $ stay one argument")
        << "mupdf %f" << kAwkwardPath << fs
        << QStringList{"mupdf", "--fs", "--start=30", kAwkwardPath};
    QTest::newRow("a quoted program name")
        << "\"/opt/my viewer/run\" --fs %f" << kAwkwardPath << QStringList{}
        << QStringList{"/opt/my viewer/run", "--fs", kAwkwardPath};
}

void TestDesktopExec::argumentsGoBeforeTheFile()
{
    QFETCH(QString, exec);
    QFETCH(QString, path);
    QFETCH(QStringList, extra);
    QFETCH(QStringList, expected);
    QCOMPARE(ExpandDesktopExec(exec, fieldsFor(path), extra, splitAsGio), expected);
}

// An entry that hands its line to a shell: the shell reads the file's name as one word and
// expands nothing in it.
void TestDesktopExec::aShellGetsTheFileAsOneWord_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("blanks, a quote and $") << QStringLiteral("/tmp/a b/it's $HOME $(touch x).pdf");
    QTest::newRow("a quote at each end") << QStringLiteral("'/tmp/x'");
    QTest::newRow("backslashes and a glob") << QStringLiteral("/tmp/\\n *.pdf");
}

void TestDesktopExec::aShellGetsTheFileAsOneWord()
{
    QFETCH(QString, path);
    // %% reaches the shell as a single %, so printf gets the format [%s]. The brackets show where
    // a word ends: a name "a b" read as two words would print [a][b], not [a b].
    const QStringList command = ExpandDesktopExec(QStringLiteral("sh -c \"printf '[%%s]' %f\""),
                                                  fieldsFor(path), {}, splitAsGio);
    // The program, -c and the script. The check comes before first(), which must not be called on
    // an empty list.
    QCOMPARE(command.size(), 3);
    QProcess shell;
    shell.start(command.first(), command.mid(1));
    QVERIFY(shell.waitForFinished(5000));
    QCOMPARE(QString::fromUtf8(shell.readAllStandardOutput()), u'[' + path + u']');
}

// Where the name would leave the quoting around its code, or the line quotes the code away
// from the shell it is meant for, nothing is started.
void TestDesktopExec::aNameThatBreaksTheQuotingIsRefused_data()
{
    QTest::addColumn<QString>("exec");
    QTest::addColumn<QString>("path");
    // Put in as it stands, this name closes the double quotes and the rest falls into words of its
    // own, such as touch and gone.
    QTest::newRow("a double quote inside double quotes")
        << "sh -c \"cat %f\"" << QStringLiteral("/tmp/x\" ; touch gone ; \"y");
    // Here the quotes close and open again around x with no blank between, so the line would still
    // split into three words: counting them would not show the broken quoting.
    QTest::newRow("a double quote without blanks") << "sh -c \"cat %f\"" << kAwkwardPath;
    QTest::newRow("the code inside single quotes")
        << "sh -c 'cat %f'" << QStringLiteral("/tmp/a b $(touch gone)");
    // The quote never closes, so splitAsGio gives nullopt.
    QTest::newRow("a line that does not split") << "mupdf \"%f" << QStringLiteral("/tmp/a");
}

void TestDesktopExec::aNameThatBreaksTheQuotingIsRefused()
{
    QFETCH(QString, exec);
    QFETCH(QString, path);
    // A refusal is an empty list, without even the program's name or the extra --fs, so there is
    // nothing to start.
    QCOMPARE(ExpandDesktopExec(exec, fieldsFor(path), {QStringLiteral("--fs")}, splitAsGio),
             QStringList());
}

// waitForFinished needs no event loop, so the shell test runs without an application object.
QTEST_APPLESS_MAIN(TestDesktopExec)
#include "tst_desktopexec.moc"

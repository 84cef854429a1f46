/*
 * Starts small scripts and documents through SystemProcessLauncher and checks how they are
 * started, how their end is told and how they are ended. The scripts report through a record file
 * named in VORLENT_TEST_RECORD: a test launches, waits until the record exists and then compares
 * what it holds. initTestCase sets up a desktop whose default applications are recorders, so
 * documents need no real viewer. init makes a new launcher for each test, and cleanup ends the
 * shows noted in m_started. The SIGKILL after the grace comes from a timer, so a wait for it must
 * keep the event loop running, as the QTRY macros do.
 */
#include "platform/processreaper.h"
#include "platform/processspawn.h"
#include "platform/systemprocesslauncher.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <cerrno>
#include <csignal>
#include <poll.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Ends in a slash, so a script's name can be put straight after it.
const QString kFixtures = QStringLiteral(VORLENT_FIXTURES "/playback/");
// The default presentation, for tests where the way a show appears plays no part.
const ProcessLauncher::Presentation kAsOpened;

// A file that cannot be opened reads as empty, so callers that must tell "missing" from "empty"
// wait for the file to exist first.
QByteArray readWhole(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads the arguments back from a record in which a NUL follows each one. NUL cannot occur inside
// an argument, so spaces, newlines and empty arguments survive: "two words\0\0x\0" gives "two
// words", "" and "x".
QStringList recordedArguments(const QString &record)
{
    QStringList arguments;
    const QList<QByteArray> parts = readWhole(record).split('\0');
    // The split leaves one more part after the last NUL, which is no argument; stopping one short
    // drops it. A missing or empty record splits into a single part and so gives an empty list.
    for (qsizetype i = 0; i + 1 < parts.size(); ++i)
        arguments.append(QString::fromUtf8(parts[i]));
    return arguments;
}

// Gone, or a zombie waiting for a parent that is not us.
bool processGone(qint64 pid)
{
    // Signal 0 sends nothing and only asks whether the pid can be signalled. It still succeeds for
    // a zombie, hence the look at the state below.
    if (kill(pid_t(pid), 0) != 0)
        return true;
    const QByteArray stat = readWhole(QStringLiteral("/proc/%1/stat").arg(pid));
    // The command name stands in parentheses and may itself contain some, so the last one is
    // taken. In "12 (sh) Z 1" it is at 6, and the state letter two places on, at 8. If the process
    // goes between kill and this read, the text is empty and the answer is no; the next poll
    // settles it.
    const qsizetype end = stat.lastIndexOf(')');
    return end > 0 && stat.mid(end + 2, 1) == "Z";
}

// Returns false when the file cannot be opened or is written only in part. With executable set,
// the owner's bit is added to the permissions the new file already has.
bool writeFile(const QString &path, const QByteArray &content, bool executable = false)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return false;
    // Closed first, so that the content has left QFile's buffer before anything can run the file.
    file.close();
    if (executable)
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    return true;
}

} // namespace

// QTest keeps the values of a data column as QVariant, so both enums must be known as metatypes to
// be used in addColumn and QFETCH.
Q_DECLARE_METATYPE(ProcessLauncher::Exit::Kind)
Q_DECLARE_METATYPE(ShowPlacement)

class TestProcessLauncher : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    // QTest runs init and cleanup around each row of a data-driven test as well, so every row
    // starts without a record and with a launcher of its own.
    void init();
    void cleanup();

    void runsProgramWithArgumentList();
    void shellCharactersInNameAndArgumentsAreData();
    void noticesWhenChildEnds();
    void tellsHowAChildEnded_data();
    void tellsHowAChildEnded();
    void terminateEndsWholeProcessGroup();
    void ignoredSigtermIsFollowedBySigkill();
    void stoppedShowEndsByItsSigterm();
    void releasedHelperIsReaped();
    void missingFileIsNotFound();
    void brokenInterpreterCannotStart();
    void documentOpensWithDefaultApplication();
    void knownPlayerOpensFullScreenWithTheRowsArguments();
    void executableBitAloneDoesNotRunADocument();
    void typeWithoutApplicationIsReported();
    void viewerRunsAsXClientOnlyWhereThatPlacesIt_data();
    void viewerRunsAsXClientOnlyWhereThatPlacesIt();

private:
    QString record() const { return m_work.filePath(QStringLiteral("record")); }

    // Holds the desktop files and configuration. They stay for the whole run, while the launcher
    // is made anew for each test.
    QTemporaryDir m_xdg;
    // Shared by all tests, so a test may find files of an earlier one here; init removes only the
    // record.
    QTemporaryDir m_work;
    SystemProcessLauncher *m_launcher = nullptr;
    // Shows that are expected to run on when their test is over. Those that end within their test
    // are not entered.
    QList<qint64> m_started;
};

void TestProcessLauncher::initTestCase()
{
    QVERIFY(m_xdg.isValid());
    // A desktop of our own: one application, the default for plain text. Set before GIO reads
    // its desktop files for the first time.
    const QString applications = m_xdg.filePath(QStringLiteral("data/applications"));
    // writeFile makes no folders, so both must be there before the files below are written.
    QVERIFY(QDir().mkpath(applications));
    QVERIFY(QDir().mkpath(m_xdg.filePath(QStringLiteral("config"))));
    // The entry takes its file as %f, a local path, so the record of a text document holds the
    // plain path. The player's entry below uses %U and gets a URL instead.
    QVERIFY(writeFile(applications + QStringLiteral("/vorlent-test-viewer.desktop"),
                      "[Desktop Entry]\nType=Application\nName=Test viewer\nExec=" +
                          QFile::encodeName(kFixtures) +
                          "record_args.sh %f\nMimeType=text/plain;\n"));
    // Under the id of a known player, with the "--" that ends its options before the file.
    QVERIFY(writeFile(
        applications + QStringLiteral("/mpv.desktop"),
        "[Desktop Entry]\nType=Application\nName=Player\nExec=" + QFile::encodeName(kFixtures) +
            "record_args.sh --player-operation-mode=pseudo-gui -- %U\n"
            "MimeType=video/mp4;\n"));
    // A GTK viewer under its own id, which tells the toolkit it was started for.
    const QString toolkitRecorder = m_xdg.filePath(QStringLiteral("record_toolkit.sh"));
    // "${GDK_BACKEND-unset}" prints "unset" only when the variable is not there at all; an empty
    // one prints as nothing. The record is written under another name and then moved into place,
    // so a test that sees it exist reads it whole. The sleep keeps the viewer running until it is
    // terminated.
    QVERIFY(writeFile(toolkitRecorder,
                      "#!/bin/sh\nprintf '%s|%s' \"${GDK_BACKEND-unset}\" "
                      "\"${QT_QPA_PLATFORM-unset}\" > \"$VORLENT_TEST_RECORD.part\"\n"
                      "mv \"$VORLENT_TEST_RECORD.part\" \"$VORLENT_TEST_RECORD\"\nexec sleep 30\n",
                      true));
    QVERIFY(writeFile(applications + QStringLiteral("/org.gnome.Evince.desktop"),
                      "[Desktop Entry]\nType=Application\nName=Document viewer\nExec=" +
                          QFile::encodeName(toolkitRecorder) + " %U\nMimeType=application/pdf;\n"));
    // Names the default for each type outright, so applications installed on the machine that take
    // the same types are not chosen instead.
    QVERIFY(writeFile(m_xdg.filePath(QStringLiteral("config/mimeapps.list")),
                      "[Default Applications]\ntext/plain=vorlent-test-viewer.desktop\n"
                      "video/mp4=mpv.desktop\napplication/pdf=org.gnome.Evince.desktop\n"));
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_xdg.filePath(QStringLiteral("data"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_xdg.filePath(QStringLiteral("config"))));
    // /usr/share stays in the search path for the shared MIME database, by which the type of a
    // document is found. Our own folder comes before it.
    qputenv("XDG_DATA_DIRS",
            QFile::encodeName(m_xdg.filePath(QStringLiteral("data"))) + ":/usr/share");
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(m_xdg.filePath(QStringLiteral("config"))));
    // No bus listens at this address, so an application cannot be started through the session bus
    // of whoever runs the tests.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
}

void TestProcessLauncher::init()
{
    QVERIFY(m_work.isValid());
    // The tests wait for the record to appear; one left by the test before would end that wait at
    // once, with the wrong content.
    QFile::remove(record());
    qputenv("VORLENT_TEST_RECORD", QFile::encodeName(record()));
    m_launcher = new SystemProcessLauncher;
    m_started.clear();
}

void TestProcessLauncher::cleanup()
{
    // The launcher must still exist for this, so the deletion comes after the loop.
    for (qint64 pid : std::as_const(m_started))
        m_launcher->terminate(pid);
    delete m_launcher; // kills what is still being ended
    m_launcher = nullptr;
}

// The empty argument in the middle is the telling one: joined into a command line and split again,
// the list would come back with two entries instead of three.
void TestProcessLauncher::runsProgramWithArgumentList()
{
    const auto result = m_launcher->launch(
        kFixtures + QStringLiteral("record_args.sh"),
        {QStringLiteral("two words"), QString(), QStringLiteral("x")}, kAsOpened);
    QCOMPARE(result.failure, ProcessLauncher::Failure::None);
    // To kill(), group 0 is our own and -1 is every process we may signal, so no pid below 2 may
    // go on to be ended as a group.
    QVERIFY(result.pid > 1);
    m_started << result.pid;
    QTRY_VERIFY(QFile::exists(record()));
    QCOMPARE(recordedArguments(record()),
             (QStringList{QStringLiteral("two words"), QString(), QStringLiteral("x")}));
    // The recorder has to stay up after writing its record; otherwise this and the group check
    // below would look at a process that has gone.
    QVERIFY(!m_launcher->hasEnded(result.pid));
    // Its own process group, so that ending it ends what it started.
    QCOMPARE(qint64(getpgid(pid_t(result.pid))), result.pid);
}

// The name and the arguments are full of shell syntax, each piece with its own "touch pwnedN". Had
// a shell read any of it, the number in the file left behind would tell which piece it was.
void TestProcessLauncher::shellCharactersInNameAndArgumentsAreData()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString trap = QStringLiteral("; touch pwned1 $(touch pwned2) `touch pwned3` '\"\n");
    const QString script = folder.filePath(QStringLiteral("show") + trap + QStringLiteral(".sh"));
    // QFile::copy takes the permissions along, so the copy can be run as the fixture can.
    QVERIFY(QFile::copy(kFixtures + QStringLiteral("record_args.sh"), script));
    const QStringList arguments{QStringLiteral("a;touch pwned4"), QStringLiteral("$(touch pwned5)"),
                                QStringLiteral("`touch pwned6`"),
                                QStringLiteral("x\ntouch pwned7")};
    const QString previous = QDir::currentPath();
    // The script's folder and the current folder are now the same, so a touch that ran in either
    // would leave its file among those listed below.
    QVERIFY(QDir::setCurrent(folder.path()));
    const auto result = m_launcher->launch(script, arguments, kAsOpened);
    QCOMPARE(result.failure, ProcessLauncher::Failure::None);
    m_started << result.pid;
    QTRY_VERIFY(QFile::exists(record()));
    QDir::setCurrent(previous);

    QCOMPARE(recordedArguments(record()), arguments);
    const QStringList left = QDir(folder.path()).entryList(QDir::Files);
    // The one file left must be the script itself, under its full name with quotes and newline.
    QCOMPARE(left, QStringList{QFileInfo(script).fileName()});
}

void TestProcessLauncher::noticesWhenChildEnds()
{
    const auto result =
        m_launcher->launch(kFixtures + QStringLiteral("exit_soon.sh"), {}, kAsOpened);
    QCOMPARE(result.failure, ProcessLauncher::Failure::None);
    // Has to be asked while the script still runs, so exit_soon.sh must outlast the launch by a
    // little. It shows that hasEnded does not simply say yes.
    QVERIFY(!m_launcher->hasEnded(result.pid));
    QTRY_VERIFY(m_launcher->hasEnded(result.pid));
    // Reaped: no zombie stays behind.
    QVERIFY(waitpid(pid_t(result.pid), nullptr, WNOHANG) == -1 && errno == ECHILD);
}

// A player tells by its exit status how it was ended (the presenter's key has one of its own).
void TestProcessLauncher::tellsHowAChildEnded_data()
{
    using Kind = ProcessLauncher::Exit::Kind;
    // The meaning of "code" depends on "kind": the exit status for Exited, the number of the
    // signal for Killed.
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("code");
    QTest::newRow("exit status 0") << QByteArray("exit 0") << Kind::Exited << 0;
    QTest::newRow("exit status 77") << QByteArray("exit 77") << Kind::Exited << 77;
    // $$ is the shell's own pid, so the shell itself dies by the signal. A signal sent to a child
    // would only give the shell an exit status to pass on.
    QTest::newRow("ended by SIGTERM") << QByteArray("kill -TERM $$") << Kind::Killed << SIGTERM;
    QTest::newRow("ended by SIGKILL") << QByteArray("kill -KILL $$") << Kind::Killed << SIGKILL;
}

void TestProcessLauncher::tellsHowAChildEnded()
{
    QFETCH(QByteArray, script);
    QFETCH(ProcessLauncher::Exit::Kind, kind);
    QFETCH(int, code);
    const QString show = m_work.filePath(QStringLiteral("ends.sh"));
    // The row's command becomes a whole script, such as "#!/bin/sh\nexit 77\n". Each row writes
    // over the file of the one before.
    QVERIFY(writeFile(show, "#!/bin/sh\n" + script + "\n", true));
    const auto result = m_launcher->launch(show, {}, kAsOpened);
    QCOMPARE(result.failure, ProcessLauncher::Failure::None);
    // Told once: asked again, the pid is no child of ours any more.
    std::optional<ProcessLauncher::Exit> exit;
    // QTRY_VERIFY evaluates its condition once more after it came true, so the first answer is
    // kept and exitOf is not asked again.
    const auto ended = [&] {
        if (!exit)
            exit = m_launcher->exitOf(result.pid);
        return exit.has_value();
    };
    QTRY_VERIFY(ended());
    QCOMPARE(exit->kind, kind);
    QCOMPARE(exit->code, code);
}

void TestProcessLauncher::terminateEndsWholeProcessGroup()
{
    const auto result =
        m_launcher->launch(kFixtures + QStringLiteral("with_child.sh"), {}, kAsOpened);
    QCOMPARE(result.failure, ProcessLauncher::Failure::None);
    QTRY_VERIFY(QFile::exists(record()));
    // with_child.sh records the pid of its child. Text that is no number converts to 0, which the
    // check below turns away.
    const qint64 grandchild = readWhole(record()).trimmed().toLongLong();
    QVERIFY(grandchild > 1);
    // Without this, a child that had ended by itself would pass for one ended by terminate.
    QVERIFY(!processGone(grandchild));

    m_launcher->terminate(result.pid);
    QTRY_VERIFY(processGone(result.pid));
    // The grandchild is not ours to reap. Once its parent is gone another process inherits it, so
    // a zombie counts as gone too.
    QTRY_VERIFY(processGone(grandchild));
}

void TestProcessLauncher::ignoredSigtermIsFollowedBySigkill()
{
    const auto result =
        m_launcher->launch(kFixtures + QStringLiteral("ignore_term.sh"), {}, kAsOpened);
    QCOMPARE(result.failure, ProcessLauncher::Failure::None);
    QTRY_VERIFY(QFile::exists(record())); // the trap is set

    QElapsedTimer clock;
    clock.start();
    m_launcher->terminate(result.pid);
    // Runs the event loop while it waits, which the timer behind the SIGKILL needs in order to
    // fire.
    QTRY_VERIFY_WITH_TIMEOUT(processGone(result.pid), 10000);
    // The lower bound shows that the end came from the SIGKILL; the 100 ms are room for a timer
    // that fires slightly early.
    QVERIFY2(clock.elapsed() >= ProcessReaper::kGraceMs - 100,
             "the show ended before the grace, so SIGTERM was not ignored");
}

// A show stopped with kill -STOP (or hung in a debugger) keeps SIGTERM pending: it is let go
// on, so that it ends by that SIGTERM at once rather than by the SIGKILL after the grace.
void TestProcessLauncher::stoppedShowEndsByItsSigterm()
{
    // Uses the reaper without a launcher, on a program that leaves SIGTERM at its default action
    // and would otherwise run for a minute.
    const SpawnResult spawned =
        SpawnInOwnGroup(QStandardPaths::findExecutable(QStringLiteral("sleep")), {"60"});
    QVERIFY(spawned.pid > 1);
    const pid_t pid = pid_t(spawned.pid);
    // A pidfd becomes readable when the process ends, yet does not reap it, so the way it ended
    // can still be read with waitid below.
    const int ended = int(syscall(SYS_pidfd_open, pid, 0));
    QVERIFY(ended >= 0);
    QCOMPARE(kill(pid, SIGSTOP), 0);
    siginfo_t info{};
    // kill returns before the stop has taken effect; this waits until the process really is
    // stopped, so that terminate meets it in that state.
    QCOMPARE(waitid(P_PID, id_t(pid), &info, WSTOPPED), 0);

    ProcessReaper reaper;
    reaper.terminate(spawned.pid);
    // The reaper's SIGKILL comes from its timer, and no event loop runs here to fire it.
    pollfd watched{ended, POLLIN, 0};
    // 1 means that the descriptor became readable; after ten seconds without an end, poll would
    // return 0.
    QCOMPARE(poll(&watched, 1, 10000), 1);
    close(ended);
    // Still holds what the stop reported, so it is cleared before it takes the end.
    info = {};
    QCOMPARE(waitid(P_PID, id_t(pid), &info, WEXITED), 0);
    QCOMPARE(info.si_code, CLD_KILLED);
    // For CLD_KILLED the status is the signal's number. SIGKILL here would mean that the pending
    // SIGTERM never got to act.
    QCOMPARE(info.si_status, SIGTERM);
}

void TestProcessLauncher::releasedHelperIsReaped()
{
    const auto result =
        m_launcher->launch(kFixtures + QStringLiteral("exit_soon.sh"), {}, kAsOpened);
    QCOMPARE(result.failure, ProcessLauncher::Failure::None);
    m_launcher->release(result.pid);
    QTRY_VERIFY(waitpid(pid_t(result.pid), nullptr, WNOHANG) == -1 && errno == ECHILD);
}

void TestProcessLauncher::missingFileIsNotFound()
{
    const auto result =
        m_launcher->launch(m_work.filePath(QStringLiteral("nothing.pps")), {}, kAsOpened);
    QCOMPARE(result.failure, ProcessLauncher::Failure::NotFound);
    QCOMPARE(result.pid, 0);
}

// For a script whose interpreter is missing, the system gives the same error as for a missing file
// (ENOENT). The script is there, so the failure must be CannotStart and not NotFound.
void TestProcessLauncher::brokenInterpreterCannotStart()
{
    const QString script = m_work.filePath(QStringLiteral("broken.sh"));
    QVERIFY(writeFile(script, "#!/nonexistent/interpreter\n", true));
    const auto result = m_launcher->launch(script, {}, kAsOpened);
    QCOMPARE(result.failure, ProcessLauncher::Failure::CannotStart);
    QCOMPARE(result.pid, 0);
    QVERIFY(!result.detail.isEmpty());
}

// The launcher has to put the row's arguments before the file: the record must read "--page=2",
// "$(touch pwned)" and then the document's path, the last two unexpanded.
void TestProcessLauncher::documentOpensWithDefaultApplication()
{
    const QString document = m_work.filePath(QStringLiteral("notes; $(touch pwned).txt"));
    QVERIFY(writeFile(document, "Programme of the evening\n"));
    const QStringList arguments{QStringLiteral("--page=2"), QStringLiteral("$(touch pwned)")};
    const auto result = m_launcher->launch(document, arguments, kAsOpened);
    QCOMPARE(result.failure, ProcessLauncher::Failure::None);
    QVERIFY(result.pid > 1);
    m_started << result.pid;
    QTRY_VERIFY(QFile::exists(record()));
    QCOMPARE(recordedArguments(record()), arguments + QStringList{document});
    QCOMPARE(qint64(getpgid(pid_t(result.pid))), result.pid);
    QVERIFY(!m_launcher->hasEnded(result.pid));
    QVERIFY(!QFile::exists(m_work.filePath(QStringLiteral("pwned"))));
}

// The row's arguments follow the player's own, and both come before the "--" of the entry.
void TestProcessLauncher::knownPlayerOpensFullScreenWithTheRowsArguments()
{
    const QString film = m_work.filePath(QStringLiteral("film.mp4"));
    // The length is given because the content starts with NUL bytes, at which a plain string
    // literal would end.
    QVERIFY(writeFile(film, QByteArray("\x00\x00\x00\x18"
                                       "ftypmp42",
                                       12)));
    const auto result = m_launcher->launch(film, {QStringLiteral("--start=30")},
                                           ProcessLauncher::Presentation{true, {}, {}});
    QCOMPARE(result.failure, ProcessLauncher::Failure::None);
    m_started << result.pid;
    QTRY_VERIFY(QFile::exists(record()));
    // The entry's own, then ours (full screen, the stop keys), the row's and the file.
    const QStringList arguments = recordedArguments(record());
    QCOMPARE(arguments.size(), 6);
    QCOMPARE(arguments.first(2), (QStringList{QStringLiteral("--player-operation-mode=pseudo-gui"),
                                              QStringLiteral("--fs")}));
    // Only the start is compared, since the key bindings follow in the same argument.
    QVERIFY2(arguments[2].startsWith(QStringLiteral("--input-conf=memory://")),
             qPrintable(arguments[2]));
    // The file is a URL because the entry asks for %U. "--start=30" must stand before the "--";
    // after it, the player would take it for a file to play.
    QCOMPARE(arguments.mid(3), (QStringList{QStringLiteral("--start=30"), QStringLiteral("--"),
                                            QUrl::fromLocalFile(film).toString()}));
}

void TestProcessLauncher::executableBitAloneDoesNotRunADocument()
{
    // As on a FAT stick, where every file has the bit.
    const QString document = m_work.filePath(QStringLiteral("readme.txt"));
    // The text has no "#!" line. Run as a script it would write no record, and the wait below
    // would fail.
    QVERIFY(writeFile(document, "echo this must not run as a script\n", true));
    const auto result = m_launcher->launch(document, {}, kAsOpened);
    QCOMPARE(result.failure, ProcessLauncher::Failure::None);
    m_started << result.pid;
    QTRY_VERIFY(QFile::exists(record()));
    QCOMPARE(recordedArguments(record()), QStringList{document});
}

void TestProcessLauncher::typeWithoutApplicationIsReported()
{
    const QString file = m_work.filePath(QStringLiteral("data.vorlent-unknown"));
    // Bytes that are not text, so that the file is not taken for text/plain, which has a default
    // application here.
    QVERIFY(writeFile(file, QByteArray("\x00\x01\x02\x03\xff\xfe", 6)));
    const auto result = m_launcher->launch(file, {}, kAsOpened);
    QCOMPARE(result.failure, ProcessLauncher::Failure::NoApplication);
    QCOMPARE(result.pid, 0);
}


// Where the desktop moves only X clients, a GTK viewer shown full screen is one through its own
// environment, which keeps the rest of ours; anywhere else, and when it is not shown full
// screen, it starts as it would from the desktop.
void TestProcessLauncher::viewerRunsAsXClientOnlyWhereThatPlacesIt_data()
{
    QTest::addColumn<ShowPlacement>("placement");
    QTest::addColumn<bool>("fullScreen");
    QTest::addColumn<QByteArray>("toolkit");
    // Only the GDK value differs from the environment the test sets up; "xcb" is passed on as it
    // was. In the other rows both values come through unchanged.
    QTest::newRow("GNOME, full screen") << ShowPlacement::XClients << true
                                        << QByteArray("x11,wayland|xcb");
    QTest::newRow("GNOME, as the viewer opens") << ShowPlacement::XClients << false
                                                << QByteArray("wayland|xcb");
    QTest::newRow("sway") << ShowPlacement::SwayIpc << true << QByteArray("wayland|xcb");
    QTest::newRow("X11") << ShowPlacement::XDisplay << true << QByteArray("wayland|xcb");
}

void TestProcessLauncher::viewerRunsAsXClientOnlyWhereThatPlacesIt()
{
    QFETCH(ShowPlacement, placement);
    QFETCH(bool, fullScreen);
    QFETCH(QByteArray, toolkit);
    const QString slides = m_work.filePath(QStringLiteral("dias.pdf"));
    QVERIFY(writeFile(slides, "%PDF-1.4\n%%EOF\n"));
    // Ours as a session would have it; the viewer's toolkit entry goes over it, not beside it.
    const QByteArray gdkBefore = qgetenv("GDK_BACKEND");
    const QByteArray qtBefore = qgetenv("QT_QPA_PLATFORM");
    qputenv("GDK_BACKEND", "wayland");
    qputenv("QT_QPA_PLATFORM", "xcb");
    // A launcher of its own, since the placement is given on construction. cleanup does not know
    // its show, so the test terminates it itself.
    SystemProcessLauncher launcher(placement);
    const auto result = launcher.launch(slides, {}, ProcessLauncher::Presentation{fullScreen, {}, {}});
    // Read after the launch, to show at the end that the viewer's value was set for the child
    // alone and not in our own process.
    const QByteArray gdkOurs = qgetenv("GDK_BACKEND");
    qputenv("GDK_BACKEND", gdkBefore);
    qputenv("QT_QPA_PLATFORM", qtBefore);
    QCOMPARE(result.failure, ProcessLauncher::Failure::None);
    QTRY_VERIFY(QFile::exists(record()));
    launcher.terminate(result.pid);
    QCOMPARE(readWhole(record()), toolkit);
    QCOMPARE(gdkOurs, QByteArray("wayland"));
}

// No window is needed, only an event loop, so the tests run without a display.
QTEST_GUILESS_MAIN(TestProcessLauncher)
#include "tst_processlauncher.moc"

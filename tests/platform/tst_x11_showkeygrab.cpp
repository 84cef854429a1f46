// The stop keys taken from an outside show while it has the focus, on a real X display under a
// window manager. A small Tk window of another process stands for the show's window; which
// process it names (_NET_WM_PID) is set for each case, and it prints every key it gets.
#include "platform/x11showkeygrab.h"
#include "support/processtable.h"
#include "support/windowmanager.h"
#include "support/x11requirements.h"
#include "support/xdotool.h"

#include <QLineEdit>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace {

// An upper limit, not a delay: the QTRY checks poll and go on as soon as their condition holds.
constexpr int kWaitMs = 10000;
// Windows virtual keys, the numbers keyPressed reports, not X keysyms or key codes.
constexpr int kB = 66;
constexpr int kEscape = 27;
constexpr int kPeriod = 190;
constexpr int kF5 = 116;
constexpr int kPageDown = 34;
// Left out of kStopKeys on purpose: it is passed separately, as a key to take while the show is
// stopped.
constexpr int kX = 88;
const QList<int> kStopKeys{kB, kEscape, kPeriod, kF5, kPageDown};

// Prints "shown" once it shows, then the keysym of every key it gets.
constexpr char kShowWindowScript[] = R"(
import tkinter
root = tkinter.Tk()
root.title("Show window")
root.geometry("400x300+100+100")
root.bind_all("<KeyPress>", lambda event: print(event.keysym, flush=True))
root.update()
print("shown", flush=True)
root.mainloop()
)";

// Which process the Tk window claims to belong to; nameOwner turns it into a pid, or removes the
// property for Nobody.
enum class Owner
{
    Show,
    ShowsChild,
    Nobody,
    OtherProgram,
};

} // namespace

// The show's process and the show's window are two separate programs here: m_show is a shell
// without a window, m_showWindow runs the Tk window, and nameOwner ties them together by pid. A
// key typed with xdotool then ends up in one of three places a case can look at: the keyPressed
// spy, m_keysAtTheShow or the text of m_ownWindow. The processes, windows and the grab are shared
// by all cases, so init and cleanup must put back what a case changed.
class TestX11ShowKeyGrab : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;
    // Declared after m_folder, so it is destroyed before the folder it was started with.
    WindowManager m_windowManager;
    QProcess m_show; // a shell that started a child, as a script starts its viewer
    qint64 m_showsChild = 0;
    QProcess m_showWindow;
    QString m_showWindowId;
    // Keysym names in the order the Tk window printed them, including the "n" keys of
    // waitForTheShow.
    QStringList m_keysAtTheShow;
    QLineEdit m_ownWindow;
    QStringList m_locksOn; // lock keys a case turned on, turned off after it
    X11ShowKeyGrab *m_grab = nullptr;

    void startShowWindow();
    void focus(const QString &window) const;
    void focusOwnWindow();
    void nameOwner(Owner owner) const;
    // Types a key that nothing takes and waits until the show has it: whatever was typed before
    // has then arrived where it went.
    void waitForTheShow();
    void type(const QString &key) const;

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void takesTheKeysOnlyFromTheShowsWindows_data();
    void takesTheKeysOnlyFromTheShowsWindows();
    void reportsEachKeyAsItsVirtualKey_data();
    void reportsEachKeyAsItsVirtualKey();
    void ourOwnWindowKeepsItsKeys();
    void givesTheKeysBackWhenTheShowEnds();
    void aNewShowReplacesTheLast();
    void takesMoreKeysFromAStoppedShow();
    void takesTheKeysWhileNoWindowIsInFront();
};

void TestX11ShowKeyGrab::initTestCase()
{
    const QString missing = MissingX11Requirements({"xdotool", "xprop", "openbox", "python3"});
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
    QVERIFY(m_folder.isValid());
    QVERIFY2(m_windowManager.start(m_folder.filePath(QStringLiteral("openbox"))),
             qPrintable(m_windowManager.failure()));

    // The shell runs sleep in the background and waits for it, so it stays alive as the parent of
    // a real child process.
    m_show.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("sleep 600 & wait")});
    QVERIFY(m_show.waitForStarted());
    // A started shell may not have started its sleep yet, so the process table is read again on
    // each poll until a child turns up.
    QTRY_VERIFY_WITH_TIMEOUT(
        [this] {
            for (const ProcessInfo &process : AllProcesses()) {
                if (process.parent == m_show.processId())
                    m_showsChild = process.pid;
            }
            return m_showsChild != 0;
        }(),
        kWaitMs);

    startShowWindow();

    m_ownWindow.setWindowTitle(QStringLiteral("Vorlent editor"));
    m_ownWindow.resize(300, 60);
    m_ownWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_ownWindow));

    m_grab = new X11ShowKeyGrab(this);
    QVERIFY(m_grab->canGrab());
}

void TestX11ShowKeyGrab::startShowWindow()
{
    // Runs whenever the event loop does, as in the QTRY waits. canReadLine leaves half a line in
    // the buffer until the rest has come.
    connect(&m_showWindow, &QProcess::readyReadStandardOutput, this, [this] {
        while (m_showWindow.canReadLine()) {
            const QString line = QString::fromUtf8(m_showWindow.readLine()).trimmed();
            if (line == QLatin1String("shown"))
                m_showWindowId = WaitForShownWindow(QStringLiteral("^Show window$"));
            else
                m_keysAtTheShow << line;
        }
    });
    // Python's error output goes to the test's own, so a script that fails to start shows why.
    m_showWindow.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_showWindow.start(QStringLiteral("python3"),
                       {QStringLiteral("-c"), QLatin1String(kShowWindowScript)});
    QTRY_VERIFY_WITH_TIMEOUT(!m_showWindowId.isEmpty(), kWaitMs);
}

// Starts each case with the focus away from the show, so that focusing the show's window is a real
// change. The records are cleared after that.
void TestX11ShowKeyGrab::init()
{
    focusOwnWindow();
    m_keysAtTheShow.clear();
    m_ownWindow.clear();
}

// The grab goes first, then each lock key is typed once more, which toggles it off; a lock left on
// would carry over into the next case.
void TestX11ShowKeyGrab::cleanup()
{
    m_grab->stopWatching();
    for (const QString &lockKey : std::as_const(m_locksOn))
        type(lockKey);
    m_locksOn.clear();
}

void TestX11ShowKeyGrab::cleanupTestCase()
{
    // Ending the shell does not end its child, which would otherwise sleep on for up to ten
    // minutes.
    if (m_showsChild != 0)
        ::kill(pid_t(m_showsChild), SIGTERM);
    for (QProcess *process : {&m_show, &m_showWindow}) {
        process->terminate();
        if (!process->waitForFinished(10000))
            process->kill();
        // Waits for a process that had to be killed; for one that has already ended there is
        // nothing to wait for.
        process->waitForFinished();
    }
}

void TestX11ShowKeyGrab::focus(const QString &window) const
{
    QVERIFY(RunXdotool({"windowactivate", "--sync", window}).succeeded);
}

void TestX11ShowKeyGrab::focusOwnWindow()
{
    focus(QString::number(m_ownWindow.winId()));
    // xdotool waits for the window manager's side of the change; Qt learns of it through its own
    // events, which this wait lets in.
    QTRY_VERIFY_WITH_TIMEOUT(m_ownWindow.isActiveWindow(), kWaitMs);
}

void TestX11ShowKeyGrab::nameOwner(Owner owner) const
{
    qint64 pid = 0;
    switch (owner) {
    case Owner::Show:
        pid = m_show.processId();
        break;
    case Owner::ShowsChild:
        pid = m_showsChild;
        break;
    case Owner::OtherProgram:
        pid = m_showWindow.processId();
        break;
    case Owner::Nobody:
        break;
    }
    QProcess xprop;
    // 32c declares the property as a 32-bit cardinal, which xprop must know before it can set it.
    // For pid 4321 the call ends in "-f _NET_WM_PID 32c -set _NET_WM_PID 4321".
    const QStringList arguments =
        pid == 0 ? QStringList{"-id", m_showWindowId, "-remove", "_NET_WM_PID"}
                 : QStringList{"-id", m_showWindowId, "-f",          "_NET_WM_PID",
                               "32c", "-set",         "_NET_WM_PID", QString::number(pid)};
    xprop.start(QStringLiteral("xprop"), arguments);
    QVERIFY(xprop.waitForFinished(10000));
    QCOMPARE(xprop.exitCode(), 0);
}

// The key goes to whichever window has the focus. Success means xdotool sent it, not that anyone
// has handled it yet.
void TestX11ShowKeyGrab::type(const QString &key) const
{
    QVERIFY(RunXdotool({"key", key}).succeeded);
}

void TestX11ShowKeyGrab::waitForTheShow()
{
    // Counts instead of looking for an "n", because earlier calls leave theirs in the list: a
    // second call in the same case waits for 1 to become 2. The show's window must have the focus.
    const qsizetype before = m_keysAtTheShow.count(QStringLiteral("n"));
    type(QStringLiteral("n"));
    QTRY_COMPARE_WITH_TIMEOUT(m_keysAtTheShow.count(QStringLiteral("n")), before + 1, kWaitMs);
}

void TestX11ShowKeyGrab::takesTheKeysOnlyFromTheShowsWindows_data()
{
    QTest::addColumn<Owner>("owner");
    QTest::addColumn<bool>("taken");
    QTest::newRow("window of the show") << Owner::Show << true;
    QTest::newRow("window of a process the show started") << Owner::ShowsChild << true;
    // A window without a pid cannot be told from the show's own, and the keys are expected to be
    // taken from it.
    QTest::newRow("window that names no process") << Owner::Nobody << true;
    QTest::newRow("window of another program") << Owner::OtherProgram << false;
}

void TestX11ShowKeyGrab::takesTheKeysOnlyFromTheShowsWindows()
{
    QFETCH(Owner, owner);
    QFETCH(bool, taken);
    QSignalSpy pressed(m_grab, &ShowKeyGrab::keyPressed);
    m_grab->watchShow(m_show.processId(), kStopKeys);
    nameOwner(owner);
    focus(m_showWindowId);
    // For another program's window there is no change to wait for; the "n" after each key gives
    // the grab its time instead.
    if (taken)
        QTRY_VERIFY_WITH_TIMEOUT(m_grab->isGrabbing(), kWaitMs);

    type(QStringLiteral("b"));
    waitForTheShow();
    // A second press shows that the grab, or its absence, outlasts the first key.
    type(QStringLiteral("b"));
    waitForTheShow();

    QCOMPARE(m_grab->isGrabbing(), taken);
    QCOMPARE(pressed.count(), taken ? 2 : 0);
    QCOMPARE(m_keysAtTheShow.count(QStringLiteral("b")), taken ? 0 : 2);
}

void TestX11ShowKeyGrab::reportsEachKeyAsItsVirtualKey_data()
{
    // Names of lock keys separated by spaces, empty for none.
    QTest::addColumn<QString>("lock");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("virtualKey");
    QTest::newRow("b") << QString() << "b" << kB;
    QTest::newRow("escape") << QString() << "Escape" << kEscape;
    QTest::newRow("period") << QString() << "period" << kPeriod;
    QTest::newRow("f5") << QString() << "F5" << kF5;
    QTest::newRow("page down") << QString() << "Next" << kPageDown;
    // X counts Caps Lock and Num Lock as modifiers, and a key grab is made for a given modifier
    // state, so a key with a lock on needs its own check.
    QTest::newRow("b with caps lock on") << "Caps_Lock"
                                         << "b" << kB;
    QTest::newRow("b with num lock on") << "Num_Lock"
                                        << "b" << kB;
    QTest::newRow("escape with both on") << "Caps_Lock Num_Lock"
                                         << "Escape" << kEscape;
}

void TestX11ShowKeyGrab::reportsEachKeyAsItsVirtualKey()
{
    QFETCH(QString, lock);
    QFETCH(QString, key);
    QFETCH(int, virtualKey);
    // Recorded before anything is typed, so cleanup turns the locks off even if the case fails
    // later. Skipping empty parts makes an empty column an empty list, not one key without a name.
    m_locksOn = lock.split(u' ', Qt::SkipEmptyParts);
    for (const QString &lockKey : std::as_const(m_locksOn))
        type(lockKey);
    QSignalSpy pressed(m_grab, &ShowKeyGrab::keyPressed);
    m_grab->watchShow(m_show.processId(), kStopKeys);
    nameOwner(Owner::Show);
    focus(m_showWindowId);
    QTRY_VERIFY_WITH_TIMEOUT(m_grab->isGrabbing(), kWaitMs);

    type(key);
    QTRY_COMPARE_WITH_TIMEOUT(pressed.count(), 1, kWaitMs);
    QCOMPARE(pressed.first().first().toInt(), virtualKey);
}

void TestX11ShowKeyGrab::ourOwnWindowKeepsItsKeys()
{
    QSignalSpy pressed(m_grab, &ShowKeyGrab::keyPressed);
    m_grab->watchShow(m_show.processId(), kStopKeys);
    nameOwner(Owner::Show);
    focus(m_showWindowId);
    QTRY_VERIFY_WITH_TIMEOUT(m_grab->isGrabbing(), kWaitMs);
    type(QStringLiteral("b"));
    QTRY_COMPARE_WITH_TIMEOUT(pressed.count(), 1, kWaitMs);

    // The editor comes to the front while the show still runs: a title gets its B.
    focusOwnWindow();
    // Without this wait the next b could still be caught by the grab and be missing from the
    // title.
    QTRY_VERIFY_WITH_TIMEOUT(!m_grab->isGrabbing(), kWaitMs);
    type(QStringLiteral("b"));
    QTRY_COMPARE_WITH_TIMEOUT(m_ownWindow.text(), QStringLiteral("b"), kWaitMs);
    QCOMPARE(pressed.count(), 1);

    // And back to the show.
    focus(m_showWindowId);
    QTRY_VERIFY_WITH_TIMEOUT(m_grab->isGrabbing(), kWaitMs);
    type(QStringLiteral("b"));
    QTRY_COMPARE_WITH_TIMEOUT(pressed.count(), 2, kWaitMs);
    QCOMPARE(m_ownWindow.text(), QStringLiteral("b"));
}

void TestX11ShowKeyGrab::givesTheKeysBackWhenTheShowEnds()
{
    QSignalSpy pressed(m_grab, &ShowKeyGrab::keyPressed);
    m_grab->watchShow(m_show.processId(), kStopKeys);
    nameOwner(Owner::Show);
    focus(m_showWindowId);
    QTRY_VERIFY_WITH_TIMEOUT(m_grab->isGrabbing(), kWaitMs);

    m_grab->stopWatching();
    // Checked without a wait: the keys must be free by the time stopWatching returns.
    QVERIFY(!m_grab->isGrabbing());
    type(QStringLiteral("b"));
    waitForTheShow();
    // Nor does a focus change take them again.
    focusOwnWindow();
    focus(m_showWindowId);
    type(QStringLiteral("b"));
    waitForTheShow();

    // One b typed right after the stop and one after the focus came back.
    QCOMPARE(m_keysAtTheShow.count(QStringLiteral("b")), 2);
    QVERIFY(!m_grab->isGrabbing());
    QCOMPARE(pressed.count(), 0);
}

void TestX11ShowKeyGrab::aNewShowReplacesTheLast()
{
    m_grab->watchShow(m_show.processId(), kStopKeys);
    nameOwner(Owner::Show);
    focus(m_showWindowId);
    QTRY_VERIFY_WITH_TIMEOUT(m_grab->isGrabbing(), kWaitMs);

    // The Tk window's own program is the next show; the window still names the last one.
    m_grab->watchShow(m_showWindow.processId(), kStopKeys);
    // Also without a wait: watchShow itself must drop the last show's grab. The window still names
    // m_show, which to the new show is another program, so the b below reaches the window.
    QVERIFY(!m_grab->isGrabbing());
    type(QStringLiteral("b"));
    waitForTheShow();
    QCOMPARE(m_keysAtTheShow.count(QStringLiteral("b")), 1);
}

// The presentation hides for a show that has no window of its own (a script): nothing is in
// front, and the active window may still name the hidden presentation. The keys would reach
// nobody, so they are taken; once our window is shown and active again, they are given back.
void TestX11ShowKeyGrab::takesTheKeysWhileNoWindowIsInFront()
{
    // With the Tk window unmapped, hiding our own window later leaves none of the test's windows
    // to take the focus.
    QVERIFY(RunXdotool({"windowunmap", "--sync", m_showWindowId}).succeeded);
    // Later cases need this window, so it is mapped again even when a check below returns early.
    const auto mapShowWindow = qScopeGuard([this] {
        RunXdotool({"windowmap", "--sync", m_showWindowId});
    });
    QSignalSpy pressed(m_grab, &ShowKeyGrab::keyPressed);
    m_grab->watchShow(m_show.processId(), kStopKeys);
    // Our own window still has the focus from init, so watching alone must not take the keys.
    QVERIFY(!m_grab->isGrabbing());

    m_ownWindow.hide();
    QTRY_VERIFY_WITH_TIMEOUT(m_grab->isGrabbing(), kWaitMs);
    type(QStringLiteral("b"));
    QTRY_COMPARE_WITH_TIMEOUT(pressed.count(), 1, kWaitMs);
    QCOMPARE(pressed.first().first().toInt(), kB);

    m_ownWindow.show();
    // The window has to be on the screen again before xdotool can activate it.
    QVERIFY(QTest::qWaitForWindowExposed(&m_ownWindow));
    focus(QString::number(m_ownWindow.winId()));
    QTRY_VERIFY_WITH_TIMEOUT(!m_grab->isGrabbing(), kWaitMs);
    QCOMPARE(pressed.count(), 1);
}

// A player frozen with SIGSTOP answers no key: while it is stopped its X reaches the evening
// too, and once it runs again X is the show's own again.
void TestX11ShowKeyGrab::takesMoreKeysFromAStoppedShow()
{
    QSignalSpy pressed(m_grab, &ShowKeyGrab::keyPressed);
    // The third argument holds the keys to take in addition while the show is stopped.
    m_grab->watchShow(m_show.processId(), kStopKeys, {kX});
    nameOwner(Owner::Show);
    focus(m_showWindowId);
    QTRY_VERIFY_WITH_TIMEOUT(m_grab->isGrabbing(), kWaitMs);
    type(QStringLiteral("x"));
    waitForTheShow();
    QCOMPARE(pressed.count(), 0);

    // This stops the shell alone; the Tk window belongs to another process and keeps running, so
    // it could still print an x that was not taken.
    QCOMPARE(::kill(pid_t(m_show.processId()), SIGSTOP), 0);
    // Covers an early return: a shell left stopped would not act on the SIGTERM in
    // cleanupTestCase. After a normal run the extra SIGCONT changes nothing.
    const auto goOn = qScopeGuard([this] { ::kill(pid_t(m_show.processId()), SIGCONT); });
    QTRY_VERIFY_WITH_TIMEOUT(m_grab->showStopped(), kWaitMs);
    type(QStringLiteral("x"));
    QTRY_COMPARE_WITH_TIMEOUT(pressed.count(), 1, kWaitMs);
    QCOMPARE(pressed.first().first().toInt(), kX);

    QCOMPARE(::kill(pid_t(m_show.processId()), SIGCONT), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!m_grab->showStopped(), kWaitMs);
    // Counted afresh after the show runs again, so the check below concerns just the x typed next:
    // one more at the window, and the spy still at 1.
    const int atTheShow = int(m_keysAtTheShow.count(QStringLiteral("x")));
    type(QStringLiteral("x"));
    waitForTheShow();
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(m_keysAtTheShow.count(QStringLiteral("x")), atTheShow + 1);
}

// Needs the full QApplication, since m_ownWindow is a widget and is created together with the test
// object.
QTEST_MAIN(TestX11ShowKeyGrab)
#include "tst_x11_showkeygrab.moc"

// The real program where an ordinary user keeps an evening, on a desktop with a window manager,
// typed at as a user types: a program folder the user cannot write sends the default project to
// the documents folder, a new file named with -e is made by the first save, and a project in a
// read-only folder that cannot be saved keeps the editor open with its changes.
#include "support/actingasnobody.h"
#include "support/processtable.h"
#include "support/windowmanager.h"
#include "support/x11requirements.h"
#include "support/xdotool.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <grp.h>
#include <unistd.h>

namespace {

constexpr int kWaitMs = 20000;
constexpr uid_t kNobody = ActingAsNobody::kNobody;
constexpr QFileDevice::Permissions kRunnable = QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                               QFileDevice::ReadGroup | QFileDevice::ExeGroup |
                                               QFileDevice::ReadOther | QFileDevice::ExeOther;
constexpr QFileDevice::Permissions kOwnerWritable = kRunnable | QFileDevice::WriteOwner;

const QString kEditorCaption = QStringLiteral("^Vorlent - ");
const QString kMessageCaption = QStringLiteral("^Vorlent$");
const QString kSaveAsCaption = QStringLiteral("^(Opslaan als|Save as)$");
const QString kDutch = QStringLiteral("nl_NL.UTF-8");
const QString kEnglish = QStringLiteral("en_US.UTF-8");

// Runs in the child between fork and exec, so only calls that are safe there.
void BecomeNobody()
{
    const gid_t group = kNobody;
    if (::setgroups(1, &group) != 0 || ::setgid(group) != 0 || ::setuid(kNobody) != 0)
        ::_exit(127);
}

bool HasLine(const QString &path, const QString &line)
{
    const QStringList lines = QString::fromUtf8(ReadWholeFile(path)).split(u'\n');
    for (const QString &each : lines) {
        if (each.chopped(each.endsWith(u'\r') ? 1 : 0) == line)
            return true;
    }
    return false;
}

bool WindowShown(const QString &titlePattern)
{
    return RunXdotool({"search", "--onlyvisible", "--name", titlePattern}).succeeded;
}

// Keys go where the focus is, so the window is made the active one first, as a click would.
bool PressKeys(const QString &window, const QStringList &keys)
{
    return RunXdotool({"windowactivate", "--sync", window}).succeeded &&
           RunXdotool(QStringList{"key", "--delay", "80"} + keys).succeeded;
}

bool TypeText(const QString &window, const QString &text)
{
    return RunXdotool({"windowactivate", "--sync", window}).succeeded &&
           RunXdotool({"type", "--delay", "60", text}).succeeded;
}

// What the window puts on the clipboard for the keys. The test owns the clipboard first, so an
// earlier copy cannot pass for this one; while the owner changes, the clipboard reads empty.
QString CopiedBy(const QString &window, const QStringList &keys)
{
    const QString marker = QStringLiteral("(nothing copied)");
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setText(marker);
    if (!PressKeys(window, keys) || !QTest::qWaitFor(
                                        [clipboard, &marker] {
                                            const QString text = clipboard->text();
                                            return !text.isEmpty() && text != marker;
                                        },
                                        kWaitMs))
        return {};
    return clipboard->text();
}

// The project title field, reached by its mnemonic as a user reaches it.
QString ProjectTitleIn(const QString &editor)
{
    return CopiedBy(editor, {"alt+t", "ctrl+a", "ctrl+c"});
}

} // namespace

class TestX11ProjectHome : public QObject
{
    Q_OBJECT

    const bool m_asRoot = ::geteuid() == 0;
    QTemporaryDir m_shared;
    QString m_program;
    QString m_xauthority;
    WindowManager m_windowManager;
    std::unique_ptr<QTemporaryDir> m_case;
    QProcess m_vorlent;
    QByteArray m_log;

    QString inCase(const QString &relative) const { return m_case->filePath(relative); }
    QString home() const { return inCase(QStringLiteral("home")); }

    // The user owns its home, its runtime folder and the folder it works in.
    bool makeUsersFolder(const QString &path) const
    {
        if (!QDir().mkpath(path))
            return false;
        return !m_asRoot || ::chown(QFile::encodeName(path).constData(), kNobody, kNobody) == 0;
    }

    QProcessEnvironment environment(const QString &language) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "XDG_DATA_HOME",
                                 "XDG_CACHE_HOME", "XDG_STATE_HOME", "DBUS_SESSION_BUS_ADDRESS"})
            environment.remove(QLatin1String(name));
        environment.insert("LANG", language);
        environment.insert("HOME", home());
        environment.insert("XDG_CONFIG_HOME", home() + "/.config");
        environment.insert("XDG_RUNTIME_DIR", inCase("runtime"));
        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment.insert("SDL_AUDIODRIVER", "dummy");
        environment.insert("QT_LOGGING_RULES", "vorlent.project.debug=true");
        if (!m_xauthority.isEmpty())
            environment.insert("XAUTHORITY", m_xauthority);
        return environment;
    }

    bool startVorlent(const QStringList &arguments, const QString &language)
    {
        m_vorlent.setProgram(m_program);
        m_vorlent.setArguments(arguments);
        m_vorlent.setWorkingDirectory(inCase("work"));
        m_vorlent.setProcessEnvironment(environment(language));
        if (m_asRoot)
            m_vorlent.setChildProcessModifier(BecomeNobody);
        m_log.clear();
        m_vorlent.start();
        return m_vorlent.waitForStarted(kWaitMs);
    }

    // What the program wrote to its standard error so far.
    QByteArray log()
    {
        m_log += m_vorlent.readAllStandardError();
        return m_log;
    }

    bool vorlentEndedWith(int exitCode)
    {
        return m_vorlent.waitForFinished(kWaitMs) &&
               m_vorlent.exitStatus() == QProcess::NormalExit && m_vorlent.exitCode() == exitCode;
    }

    static void end(QProcess &process)
    {
        if (process.state() == QProcess::NotRunning)
            return;
        process.terminate();
        if (!process.waitForFinished(kWaitMs)) {
            process.kill();
            process.waitForFinished();
        }
    }

    // The program's folder as a package installs it: the user may run the program but not
    // write beside it.
    bool installProgram()
    {
        const QString bin = m_shared.filePath("bin");
        m_program = bin + "/vorlent";
        return QFile::setPermissions(m_shared.path(), kOwnerWritable) && QDir().mkpath(bin) &&
               QFile::copy(QStringLiteral(VORLENT_BINARY_DIR "/vorlent"), m_program) &&
               QFile::setPermissions(m_program, kOwnerWritable) &&
               QFile::setPermissions(bin, kRunnable);
    }

    // The display's key is readable by root alone; the user gets a copy of its own.
    bool shareDisplayWithUser()
    {
        const QString original = qEnvironmentVariable("XAUTHORITY");
        if (!m_asRoot || original.isEmpty())
            return true;
        m_xauthority = m_shared.filePath("xauthority");
        return QFile::copy(original, m_xauthority) &&
               ::chown(QFile::encodeName(m_xauthority).constData(), kNobody, kNobody) == 0 &&
               QFile::setPermissions(m_xauthority,
                                     QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

private slots:
    void initTestCase()
    {
        const QString missing = MissingX11Requirements({"xdotool", "openbox"});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        QVERIFY(m_shared.isValid());
        QVERIFY(installProgram());
        QVERIFY(shareDisplayWithUser());
        QVERIFY2(m_windowManager.start(m_shared.filePath("openbox")),
                 qPrintable(m_windowManager.failure()));
    }

    void init()
    {
        m_case = std::make_unique<QTemporaryDir>();
        QVERIFY(m_case->isValid());
        QVERIFY(QFile::setPermissions(m_case->path(), kOwnerWritable));
        QVERIFY(makeUsersFolder(home()));
        QVERIFY(makeUsersFolder(inCase("runtime")));
        QVERIFY(QFile::setPermissions(inCase("runtime"), QFileDevice::ReadOwner |
                                                             QFileDevice::WriteOwner |
                                                             QFileDevice::ExeOwner));
        QVERIFY(makeUsersFolder(inCase("work")));
    }

    void cleanup()
    {
        end(m_vorlent);
        // A folder left read-only could not be emptied by a test run as an ordinary user.
        QFile::setPermissions(inCase("alleen-lezen"), kOwnerWritable);
        m_case.reset();
    }

    void cleanupTestCase()
    {
        QFile::setPermissions(m_shared.filePath("bin"), kOwnerWritable);
    }

    void theFirstSaveMakesTheProjectThatOpensNextTime_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("closeWithSaving");
        QTest::addColumn<QString>("project");
        const QString documents = QStringLiteral("home/Documents/Vorlent/vorlent.vrl");
        QTest::newRow("default project, Dutch") << QStringList{} << kDutch << "alt+s" << documents;
        QTest::newRow("default project, English")
            << QStringList{} << kEnglish << "alt+c" << documents;
        QTest::newRow("-e with a new file in the working folder")
            << QStringList{"-e", "nieuw.vrl"} << kDutch << "alt+s"
            << "work/nieuw.vrl";
    }
    void theFirstSaveMakesTheProjectThatOpensNextTime()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, language);
        QFETCH(QString, closeWithSaving);
        QFETCH(QString, project);
        const QString path = inCase(project);
        const QString title = QStringLiteral("Voorjaarsavond");

        QVERIFY(startVorlent(arguments, language));
        QString editor = WaitForShownWindow(kEditorCaption);
        QVERIFY2(!editor.isEmpty(), "the editor did not appear");
        QVERIFY2(Xdotool({"getwindowname", editor}).endsWith(" - " + path),
                 qPrintable(Xdotool({"getwindowname", editor})));
        QVERIFY(PressKeys(editor, {"alt+t", "ctrl+a"}));
        QVERIFY(TypeText(editor, title));
        QVERIFY(PressKeys(editor, {closeWithSaving}));
        QVERIFY2(vorlentEndedWith(0), log().constData());
        QVERIFY2(HasLine(path, "Titel\t" + title), qPrintable(path));

        QVERIFY(startVorlent(arguments, language));
        editor = WaitForShownWindow(kEditorCaption);
        QVERIFY2(!editor.isEmpty(), "the editor did not appear the second time");
        QVERIFY2(Xdotool({"getwindowname", editor}).endsWith(" - " + path),
                 qPrintable(Xdotool({"getwindowname", editor})));
        QCOMPARE(ProjectTitleIn(editor), title);
        QVERIFY(PressKeys(editor, {closeWithSaving}));
        QVERIFY2(vorlentEndedWith(0), log().constData());
    }

    void aRefusedSaveKeepsTheEditorAndItsChanges()
    {
        const QString folder = inCase("alleen-lezen");
        const QString path = folder + "/avond.vrl";
        const QByteArray original = "Titel\tStart\n0\tGong\t@gong\t\t0\n";
        QVERIFY(QDir().mkpath(folder));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(original), original.size());
        }
        // Unwritable for its owner too, or a save would write into the file when it cannot
        // replace it.
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                                QFileDevice::ReadOther));
        QVERIFY(QFile::setPermissions(folder, kRunnable));

        QVERIFY(startVorlent({"-e", path}, kDutch));
        const QString editor = WaitForShownWindow(kEditorCaption);
        QVERIFY2(!editor.isEmpty(), "the editor did not appear");
        QVERIFY(PressKeys(editor, {"alt+t", "ctrl+a"}));
        QVERIFY(TypeText(editor, "Najaarsavond"));
        QVERIFY(PressKeys(editor, {"alt+s"}));

        const QString message = WaitForShownWindow(kMessageCaption);
        QVERIFY2(!message.isEmpty(), "no message about the failed save");
        QCOMPARE(m_vorlent.state(), QProcess::Running);
        // Qt copies the text of a message box only on Windows; the program's log names the file.
        QTRY_VERIFY_WITH_TIMEOUT(
            log().contains("saving \"" + QFile::encodeName(path) + "\" failed"), kWaitMs);
        QVERIFY(PressKeys(message, {"Return"}));

        const QString saveAs = WaitForShownWindow(kSaveAsCaption);
        QVERIFY2(!saveAs.isEmpty(), "no Save as after the failed save");
        QVERIFY(PressKeys(saveAs, {"Escape"}));
        QTRY_VERIFY_WITH_TIMEOUT(!WindowShown(kSaveAsCaption), kWaitMs);

        QCOMPARE(m_vorlent.state(), QProcess::Running);
        QVERIFY(WindowShown(kEditorCaption));
        QVERIFY(!WindowShown(kMessageCaption));
        QCOMPARE(ProjectTitleIn(editor), QStringLiteral("Najaarsavond"));
        QCOMPARE(ReadWholeFile(path), original);
        end(m_vorlent);
        QCOMPARE(ReadWholeFile(path), original);
    }
};

QTEST_MAIN(TestX11ProjectHome)
#include "tst_x11_projecthome.moc"

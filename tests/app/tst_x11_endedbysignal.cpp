// The real program ended from outside while a show runs, as a logout (SIGHUP), Ctrl+C in its
// terminal (SIGINT) or a system shutdown (SIGTERM) ends it: the show's whole process group ends
// with it, and the program ends by the signal it was sent.
#include "presentation/presentationrig.h"
#include "project/projectfile.h"
#include "support/processtable.h"
#include "support/showprogram.h"
#include "support/x11requirements.h"
#include "support/xdotool.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

class TestX11EndedBySignal : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;

    // The test and the show meet at this path: the program gets it as VORLENT_TEST_RECORD, and the
    // test waits for the file to appear.
    QString record() const { return m_folder.filePath(QStringLiteral("record")); }

    // Series 1 is a script that starts a child of its own and records the child's pid.
    QString writeProject() const
    {
        PresentationRig rig;
        VorlentDataset &project = rig.app.current;
        project.Titel = QStringLiteral("Signal");
        rig.setFile(0, QStringLiteral(VORLENT_FIXTURES "/playback/with_child.sh"));
        project.ProjectPath = m_folder.filePath(QStringLiteral("signal.vrl"));
        return SaveProject(project, rig.files) ? project.ProjectPath : QString();
    }

    void startProgram(QProcess &program, const QString &project) const
    {
        StartShowProgram(program, m_folder, record(), project);
    }

private slots:
    void initTestCase()
    {
        const QString missing = MissingX11Requirements({QStringLiteral("xdotool")});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        QVERIFY(m_folder.isValid());
    }

    void theShowEndsWithTheProgram_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT") << SIGINT;
        QTest::newRow("SIGHUP") << SIGHUP;
    }

    void theShowEndsWithTheProgram()
    {
        QFETCH(int, signal);
        // The rows share one folder. A record left by the previous row would end the wait below at
        // once and give the pid of a process that is already gone.
        QFile::remove(record());
        const QString project = writeProject();
        QVERIFY(!project.isEmpty());

        QProcess program;
        startProgram(program, project);
        QVERIFY(program.waitForStarted());
        const QString window = WaitForShownWindow(QStringLiteral("^Vorlent$"));
        QVERIFY2(!window.isEmpty(), "the presentation window did not appear");
        // The key press names no window and goes to whichever has the focus, so the focus must
        // have arrived first.
        Xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
        Xdotool({QStringLiteral("key"), QStringLiteral("1")});
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(record()), 10000);
        const qint64 showChild = ReadWholeFile(record()).trimmed().toLongLong();
        // The group is looked up while the child still lives; after the signal its pid may no
        // longer be in the list.
        const qint64 showGroup = GroupOf(showChild);
        QVERIFY(showGroup > 0);
        // In a group shared with the program, the show could end merely because the signal reached
        // that group, and the last check would prove nothing about the show.
        QVERIFY(showGroup != GroupOf(program.processId()));

        ::kill(pid_t(program.processId()), signal);
        // The outcome is kept before the forced kill, so a program that hangs is cleared away and
        // still fails the test.
        const bool ended = program.waitForFinished(10000);
        if (!ended)
            program.kill();
        QVERIFY2(ended, "the program did not end on the signal");
        // QProcess reports CrashExit for a process ended by a signal. A program that caught the
        // signal and returned from main would give NormalExit and fail here.
        QCOMPARE(program.exitStatus(), QProcess::CrashExit);
        // The show's own grace of a second, then SIGKILL, happen before the program goes.
        QVERIFY(!AnyAliveInGroup(showGroup));
    }
};

QTEST_GUILESS_MAIN(TestX11EndedBySignal)
#include "tst_x11_endedbysignal.moc"

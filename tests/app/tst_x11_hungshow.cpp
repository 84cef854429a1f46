// A show that does not answer, in the presentation-only way of the real program under a window
// manager: a script without a window of its own that ignores SIGHUP and SIGTERM, or one stopped
// with kill -STOP. The presentation hides for it, so no window of ours has the keyboard; the
// presenter's stop key still ends the show, the menu comes back, and nothing of the show is left.
#include "presentation/presentationrig.h"
#include "project/projectfile.h"
#include "support/processtable.h"
#include "support/showprogram.h"
#include "support/windowmanager.h"
#include "support/x11requirements.h"
#include "support/xdotool.h"

#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace {

// The grace and the SIGKILL after it, with room for a loaded machine.
constexpr int kWaitMs = 10000;

bool PresentationShown()
{
    return !Xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                     QStringLiteral("--name"), QStringLiteral("^Vorlent$")})
                .isEmpty();
}

} // namespace

class TestX11HungShow : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;
    WindowManager m_windowManager;

    QString record() const { return m_folder.filePath(QStringLiteral("record")); }

    // Series 1 is the script; the presentation hides while it runs, and the presenter's keys
    // are allowed.
    QString writeProject(const QString &script) const
    {
        PresentationRig rig;
        VorlentDataset &project = rig.app.current;
        project.Titel = QStringLiteral("Hung");
        project.PresentatieschermVerbergen = 1;
        project.SerieRemoteToestaan = 1;
        rig.setFile(0, QStringLiteral(VORLENT_FIXTURES "/playback/") + script);
        project.ProjectPath = m_folder.filePath(QStringLiteral("hung.vrl"));
        return SaveProject(project, rig.files) ? project.ProjectPath : QString();
    }

    void startProgram(QProcess &program, const QString &project) const
    {
        StartShowProgram(program, m_folder, record(), project, QStringLiteral("vorlent.platform.debug=true"));
    }

private slots:
    void initTestCase()
    {
        const QString missing =
            MissingX11Requirements({QStringLiteral("xdotool"), QStringLiteral("openbox")});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        QVERIFY(m_folder.isValid());
        QVERIFY2(m_windowManager.start(m_folder.filePath(QStringLiteral("openbox"))),
                 qPrintable(m_windowManager.failure()));
    }

    void theStopKeyEndsAShowThatDoesNotAnswer_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("stopped");
        QTest::addColumn<QString>("key");
        QTest::newRow("ignores SIGHUP and SIGTERM")
            << "ignore_hup_term_with_child.sh" << false << "Escape";
        QTest::newRow("stopped") << "with_child.sh" << true << "Escape";
        // Frozen, it answers none of its keys: X and the next row end it too.
        QTest::newRow("stopped, X") << "with_child.sh" << true << "x";
        QTest::newRow("stopped, the next row") << "with_child.sh" << true << "Next";
    }

    void theStopKeyEndsAShowThatDoesNotAnswer()
    {
        QFETCH(QString, script);
        QFETCH(bool, stopped);
        QFETCH(QString, key);
        QFile::remove(record());
        const QString project = writeProject(script);
        QVERIFY(!project.isEmpty());

        QProcess program;
        startProgram(program, project);
        QVERIFY(program.waitForStarted());
        const auto endProgram = qScopeGuard([&program] {
            program.terminate();
            if (!program.waitForFinished(kWaitMs))
                program.kill();
            program.waitForFinished();
        });
        const QString window = WaitForShownWindow(QStringLiteral("^Vorlent$"));
        QVERIFY2(!window.isEmpty(), "the presentation window did not appear");
        Xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), window});
        Xdotool({QStringLiteral("key"), QStringLiteral("1")});
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(record()), kWaitMs);
        const qint64 showGroup = GroupOf(ReadWholeFile(record()).trimmed().toLongLong());
        QVERIFY(showGroup > 0);
        const auto endShow = qScopeGuard([showGroup] { ::kill(pid_t(-showGroup), SIGKILL); });
        if (stopped)
            QCOMPARE(::kill(pid_t(-showGroup), SIGSTOP), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!PresentationShown(), kWaitMs);

        // The key grab looks at the show's state a few times a second.
        QByteArray said;
        const auto stoppedSeen = [&program, &said] {
            said += program.readAllStandardError();
            return said.contains(" is stopped");
        };
        if (stopped)
            QTRY_VERIFY_WITH_TIMEOUT(stoppedSeen(), kWaitMs);
        Xdotool({QStringLiteral("key"), key});
        QTRY_VERIFY_WITH_TIMEOUT(PresentationShown(), kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!AnyAliveInGroup(showGroup), kWaitMs);
        QCOMPARE(program.state(), QProcess::Running);
    }
};

QTEST_GUILESS_MAIN(TestX11HungShow)
#include "tst_x11_hungshow.moc"

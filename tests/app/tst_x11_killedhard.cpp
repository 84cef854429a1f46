// The real program killed outright (SIGKILL, the out-of-memory killer) while a show runs whose
// script and child ignore SIGHUP and SIGTERM: nothing of ours is left to end the show, so what
// the show's guard does is all there is. Nothing of the show may be left running.
#include "presentation/presentationrig.h"
#include "project/projectfile.h"
#include "support/processtable.h"
#include "support/showprogram.h"
#include "support/x11requirements.h"
#include "support/xdotool.h"

#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace {

// The guard's grace and its SIGKILL, with room for a loaded machine.
constexpr int kEndedWithinMs = 10000;

} // namespace

class TestX11KilledHard : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;

    QString record() const { return m_folder.filePath(QStringLiteral("record")); }

    // Series 1 is a script that starts a child of its own and records the child's pid; both
    // ignore SIGHUP and SIGTERM.
    QString writeProject() const
    {
        PresentationRig rig;
        VorlentDataset &project = rig.app.current;
        project.Titel = QStringLiteral("Killed");
        rig.setFile(0, QStringLiteral(VORLENT_FIXTURES "/playback/ignore_hup_term_with_child.sh"));
        project.ProjectPath = m_folder.filePath(QStringLiteral("killed.vrl"));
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

    void nothingOfTheShowOutlivesTheProgram()
    {
        QFile::remove(record());
        const QString project = writeProject();
        QVERIFY(!project.isEmpty());

        QProcess program;
        startProgram(program, project);
        QVERIFY(program.waitForStarted());
        const QString window = WaitForShownWindow(QStringLiteral("^Vorlent$"));
        QVERIFY2(!window.isEmpty(), "the presentation window did not appear");
        Xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
        Xdotool({QStringLiteral("key"), QStringLiteral("1")});
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(record()), kEndedWithinMs);
        const qint64 showChild = ReadWholeFile(record()).trimmed().toLongLong();
        const qint64 showGroup = GroupOf(showChild);
        QVERIFY(showGroup > 0);
        QVERIFY(showGroup != GroupOf(program.processId()));
        // Should the show outlive the test after all, it is not left to the machine.
        const auto endShow = qScopeGuard([showGroup] { ::kill(pid_t(-showGroup), SIGKILL); });

        ::kill(pid_t(program.processId()), SIGKILL);
        QVERIFY(program.waitForFinished(kEndedWithinMs));
        QCOMPARE(program.exitStatus(), QProcess::CrashExit);
        QTRY_VERIFY_WITH_TIMEOUT(!AnyAliveInGroup(showGroup), kEndedWithinMs);
    }
};

QTEST_GUILESS_MAIN(TestX11KilledHard)
#include "tst_x11_killedhard.moc"

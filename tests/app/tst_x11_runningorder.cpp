// The real program presenting an evening on a real X display, steered with real keys: a show
// of one second is started, ends by itself, the presentation is closed, and the running order
// printed afterwards names that show with its real duration.
#include "presentation/presentationrig.h"
#include "project/projectfile.h"
#include "support/wallclocklimit.h"
#include "support/xdotool.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// Runs the built vorlent binary as separate processes: one presents a project, others print its
// report. writeEvening() builds that project inside the test with a PresentationRig and
// SaveProject. The processes share the project file and the folders under m_folder that
// environment() names, so the presenting run and the reports need the same environment. The test
// presses 1, polls the report until the end of the show is in it, presses x and checks the final
// table and its CSV form.
class TestX11RunningOrder : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;

    QProcessEnvironment environment() const
    {
        // The checks look for English words, so LC_ALL is pinned and LANGUAGE, which can outrank
        // it, is removed. The XDG folders keep the user's own settings out of the run.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("LANGUAGE"));
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_folder.filePath("config"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), m_folder.filePath("data"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_folder.path());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
        return environment;
    }

    // Row 1 is a program that runs for one second.
    QString writeEvening() const
    {
        // The space in the name exercises the project line and the launch with a path that must
        // not be split.
        const QString show = m_folder.filePath(QStringLiteral("een seconde.sh"));
        QFile script(show);
        if (!script.open(QIODevice::WriteOnly))
            return {};
        script.write("#!/bin/sh\nsleep 1\n");
        script.close();
        // A file made by QFile is not executable, and the show is started as a program.
        script.setPermissions(script.permissions() | QFileDevice::ExeOwner);

        PresentationRig rig;
        VorlentDataset &project = rig.app.current;
        project.Titel = QStringLiteral("Clubavond");
        rig.setFile(0, show);
        rig.series(0).title = QStringLiteral("Eén seconde");
        project.ProjectPath = m_folder.filePath(QStringLiteral("avond.vrl"));
        return SaveProject(project, rig.files) ? project.ProjectPath : QString();
    }

    QString report(const QString &project, const QStringList &options = {}) const
    {
        QProcess vorlent;
        vorlent.setProcessEnvironment(environment());
        vorlent.start(QStringLiteral(VORLENT_BINARY_DIR "/vorlent"),
                      QStringList{QStringLiteral("--report")} + options + QStringList{project});
        // A timeout gives an empty string, which the polling test reads as "not there yet".
        if (!vorlent.waitForFinished(WallClockLimitMs(10000)))
            return {};
        return QString::fromUtf8(vorlent.readAllStandardOutput());
    }

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("no X display: ctest runs this test under xvfb-run (package xvfb)");
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            QSKIP("xdotool is missing: tools/install-deps.sh installs it");
        QVERIFY(m_folder.isValid());
    }

    void aPresentedShowIsInTheReport()
    {
        const QString project = writeEvening();
        QVERIFY(!project.isEmpty());
        QProcess program;
        program.setProcessEnvironment(environment());
        program.start(QStringLiteral(VORLENT_BINARY_DIR "/vorlent"), {project});
        QVERIFY(program.waitForStarted());
        const QString window = WaitForShownWindow(QStringLiteral("^Vorlent$"));
        QVERIFY2(!window.isEmpty(), "the presentation window did not appear");

        // xdotool sends the key to the focused window; --sync waits for the focus first.
        Xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
        Xdotool({QStringLiteral("key"), QStringLiteral("1")});
        // The record is written as the evening goes: the end of the show is there before the
        // presentation closes.
        QTRY_VERIFY_WITH_TIMEOUT(report(project).contains(QStringLiteral("by itself")),
                                 WallClockLimitMs(10000));

        const QString shown = WaitForShownWindow(QStringLiteral("^Vorlent$"));
        Xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), shown});
        Xdotool({QStringLiteral("key"), QStringLiteral("x")});
        const bool closed = program.waitForFinished(WallClockLimitMs(10000));
        // Killed before the check, because a failing QVERIFY2 leaves the function at once.
        if (!closed)
            program.kill();
        QVERIFY2(closed, "the presentation did not close on X");

        const QString table = report(project);
        const QStringList lines = table.split(u'\n');
        QVERIFY2(lines.size() >= 5, qPrintable(table));
        // Index 3 is the row of the first show; the lines above it are not checked.
        const QString row = lines[3];
        QVERIFY2(row.startsWith(QStringLiteral("1 ")), qPrintable(table));
        QVERIFY2(row.contains(QStringLiteral("Eén seconde")), qPrintable(table));
        // The spaces make this the whole field: a duration of 10:01 would not match.
        QVERIFY2(row.contains(QStringLiteral(" 0:01 ")), qPrintable(table));
        QVERIFY2(row.contains(QStringLiteral("not timed")), qPrintable(table));
        // The leading line break proves that the CSV record starts a line of its own.
        QVERIFY2(report(project, {QStringLiteral("--csv")})
                     .contains(QStringLiteral("\r\n1,Eén seconde,not timed,0:00:01,")),
                 qPrintable(table));
    }
};

// The test opens no window itself, so it can reach its skips without a display.
QTEST_GUILESS_MAIN(TestX11RunningOrder)
#include "tst_x11_runningorder.moc"

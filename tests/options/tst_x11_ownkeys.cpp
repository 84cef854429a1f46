// An own key bound by pressing it, end to end on a real X display: F9, which no built-in rule
// knows, is captured in the real capture panel of the own-keys dialog, saved in a project, and
// pressed in the presentation of the real program, where it runs the command it is bound to.
#include "options/cdlgeigentoetsen.h"
#include "options/cwndtoetstester.h"
#include "presentation/presentationrig.h"
#include "support/x11requirements.h"
#include "support/xdotool.h"

#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

class TestX11OwnKeys : public QObject
{
    Q_OBJECT

private:
    static void stop(QProcess &program)
    {
        if (program.state() == QProcess::NotRunning)
            return;
        program.terminate();
        if (!program.waitForFinished(10000)) {
            program.kill();
            program.waitForFinished();
        }
    }

    QTemporaryDir m_folder;
    QTemporaryDir m_settingsFolder;
    QTemporaryDir m_runtime;

private slots:
    void initTestCase()
    {
        const QString missing = MissingX11Requirements({QStringLiteral("xdotool")});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
    }

    void f9BoundInTheDialogStartsItsSeriesInThePresentation()
    {
        // 1. Bind F9 to "Start serie 1" by pressing it in the capture panel.
        PresentationRig rig;
        CWndToetsTester panel;
        CDlgEigenToetsen dialog(panel);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        constexpr int startSeries1 = 8;
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("capture8")),
                          Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowActive(&panel));
        Xdotool({QStringLiteral("key"), QStringLiteral("F9")});
        QTRY_COMPARE_WITH_TIMEOUT(dialog.KeyCodes[startSeries1], 120, 10000); // timer 100
        QVERIFY(!panel.isVisible());
        QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("keyText8"))->text(),
                 QStringLiteral("78 (x)"));
        dialog.accept();

        // 2. Series 1 ends the evening, so its start is seen from outside: the program ends.
        VorlentDataset &project = rig.app.current;
        rig.setFile(0, QStringLiteral("@exit"));
        rig.setFile(1, QStringLiteral("/shows/second.pdf"));
        project.SerieRemoteToestaan = 1;
        project.PresenterEigenToetsen = dialog.KeyCodes;
        project.ProjectPath = m_folder.filePath(QStringLiteral("f9.vrl"));
        QVERIFY(SaveProject(project, rig.files));

        // 3. The real program presents it; F9 pressed in its window.
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_settingsFolder.path());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(VORLENT_BINARY_DIR "/vorlent"), {project.ProjectPath});
        QVERIFY(program.waitForStarted());
        const QString window = WaitForShownWindow(QStringLiteral("^Vorlent$"));
        QVERIFY2(!window.isEmpty(), "the presentation window did not appear");
        QCOMPARE(program.state(), QProcess::Running);
        Xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
        Xdotool({QStringLiteral("key"), QStringLiteral("F9")});
        const bool ended = program.waitForFinished(10000);
        stop(program);
        QVERIFY2(ended, "F9 did not start series 1");
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }
};

QTEST_MAIN(TestX11OwnKeys)
#include "tst_x11_ownkeys.moc"

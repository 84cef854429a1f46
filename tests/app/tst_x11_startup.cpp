// The real program started as a presenter starts it, on a real X display: a project on the
// command line is presented at once; a missing one ends without a window.
#include "support/x11requirements.h"
#include "support/xdotool.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Each test starts a process of its own, while both folders live as long as the test object, so
// the project files written once in initTestCase serve all starts.
class TestX11Startup : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;
    // Kept apart from the user's session. Qt complains on standard error about an unsuitable
    // XDG_RUNTIME_DIR, and the tests below count what arrives there.
    QTemporaryDir m_runtime;

    QProcessEnvironment environment() const
    {
        // Starting from the system's environment keeps DISPLAY, without which xcb finds no screen.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("LANGUAGE");
        environment.insert("LC_ALL", "C.UTF-8");
        environment.insert("XDG_CONFIG_HOME", m_folder.filePath("config"));
        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment.insert("SDL_AUDIODRIVER", "dummy");
        environment.insert("XDG_RUNTIME_DIR", m_runtime.path());
        return environment;
    }
    void startVorlent(QProcess &process, const QStringList &arguments) const
    {
        process.setProgram(QStringLiteral(VORLENT_BINARY_DIR "/vorlent"));
        process.setArguments(arguments);
        process.setProcessEnvironment(environment());
        process.start();
    }
    static bool presentationWindowOpen()
    {
        // The anchors demand exactly this name: a caption such as "Vorlent - a.vrl" does not
        // match.
        return RunXdotool({"search", "--onlyvisible", "--name", "^Vorlent$"}).succeeded;
    }

private slots:
    void initTestCase()
    {
        const QString missing = MissingX11Requirements({QStringLiteral("xdotool")});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        for (const char *name : {"avond.vrl", "club avond.vrl"}) {
            QFile file(m_folder.filePath(QLatin1String(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("Titel\tStart\n0\tGong\t@gong\t\t0\n");
        }
    }

    void aMissingProjectEndsWithoutAWindow()
    {
        QProcess process;
        startVorlent(process, {m_folder.filePath("weg.vrl")});
        QVERIFY(process.waitForFinished(10000));
        QCOMPARE(process.exitCode(), 1);
        // Skipping empty parts drops the one behind the last line feed, so one message counts as
        // one line.
        const QStringList lines =
            QString::fromUtf8(process.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 1);
        QVERIFY(lines.first().contains("weg.vrl"));
        QVERIFY(!presentationWindowOpen());
    }

    void aProjectOnTheCommandLineIsPresented_data()
    {
        QTest::addColumn<QStringList>("arguments");
        const QString path = m_folder.filePath("avond.vrl");
        const QString withBlanks = m_folder.filePath("club avond.vrl");
        QTest::newRow("path") << QStringList{path};
        QTest::newRow("-s path") << QStringList{"-s", path};
        // QProcess passes arguments without a shell, so these quotes reach the program as part of
        // the text.
        QTest::newRow("quoted path with blanks") << QStringList{u'"' + withBlanks + u'"'};
        QTest::newRow("path with blanks, quoted by the shell") << QStringList{withBlanks};
    }
    void aProjectOnTheCommandLineIsPresented()
    {
        QFETCH(QStringList, arguments);
        QProcess process;
        startVorlent(process, arguments);
        QVERIFY(process.waitForStarted());
        // A first start on a busy machine may take longer than xdotool's own wait of 10 s.
        const bool shown = QTest::qWaitFor(presentationWindowOpen, 30000);
        // Read before terminate(), after which the state would say nothing about the program's own
        // behaviour.
        const bool stillRunning = process.state() == QProcess::Running;
        process.terminate();
        if (!process.waitForFinished(10000)) {
            process.kill();
            process.waitForFinished();
        }
        const QByteArray errors = process.readAllStandardError();
        // What the program said tells a crash from a slow start.
        const QByteArray why = "exit " + QByteArray::number(process.exitCode()) + ": " + errors;
        // The checks wait until the process has ended: a failing QVERIFY2 returns at once and
        // would otherwise leave the program running.
        QVERIFY2(shown, why.constData());
        QVERIFY2(stillRunning, why.constData());
        QCOMPARE(errors, QByteArray());
    }
};

QTEST_GUILESS_MAIN(TestX11Startup)
#include "tst_x11_startup.moc"

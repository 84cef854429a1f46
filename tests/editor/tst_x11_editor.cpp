// The editor way of starting, through the real program on a real X display, with real key
// presses: what a user does with the keyboard reaches the saved file, and nothing else does.
#include "presentation/presentationrig.h"
#include "support/x11requirements.h"
#include "support/xdotool.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TestX11Editor : public QObject
{
    Q_OBJECT

private:
    // The id of the first window whose title holds text, empty while there is none.
    static QString windowNamed(const QString &text)
    {
        return Xdotool({QStringLiteral("search"), QStringLiteral("--name"), text})
            .section(u'\n', 0, 0);
    }

    // The same among the windows on screen: a dialog exists before it can take keys.
    static QString shownWindowNamed(const QString &text)
    {
        return Xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                        QStringLiteral("--name"), text})
            .section(u'\n', 0, 0);
    }

    static void keys(const QString &window, const QString &sequence)
    {
        Xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
        Xdotool(
            QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("50")} +
            sequence.split(u' '));
    }

    // The windows of program on screen, its menus among them.
    static qsizetype programWindows(const QProcess &program)
    {
        return Xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                        QStringLiteral("--pid"), QString::number(program.processId())})
            .split(u'\n', Qt::SkipEmptyParts)
            .size();
    }

    static QByteArray readAll(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Dutch texts, and settings in a folder of the test's own.
    void startProgram(QProcess &program, const QString &executable, const QStringList &arguments)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("nl"));
        environment.insert(QStringLiteral("LANG"), QStringLiteral("nl_NL.UTF-8"));
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("nl_NL.UTF-8"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_settingsFolder.path());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(m_folder.path());
        program.start(executable, arguments);
        QVERIFY(program.waitForStarted());
    }

    QString writeProject(const QString &path, const QString &title, bool presenterKeys = false)
    {
        PresentationRig rig;
        VorlentDataset &project = rig.app.current;
        project.Titel = title;
        project.SerieRemoteToestaan = presenterKeys ? 1 : 0;
        rig.setFile(0, QStringLiteral("/shows/first.pdf"));
        project.ProjectPath = path;
        SaveProject(project, rig.files);
        return path;
    }

    QTemporaryDir m_folder;
    QTemporaryDir m_settingsFolder;

private slots:
    void initTestCase()
    {
        const QString missing = MissingX11Requirements({QStringLiteral("xdotool")});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
    }

    void titleTypedAndSavedByMnemonics()
    {
        const QString path =
            writeProject(m_folder.filePath(QStringLiteral("a.vrl")), QStringLiteral("Voorjaar"));
        QByteArray expected = readAll(path);
        expected.replace("Titel\tVoorjaar", "Titel\tVoorjaar 2025");

        QProcess program;
        startProgram(program, QStringLiteral(VORLENT_BINARY_DIR "/vorlent"),
                     {QStringLiteral("-e"), path});
        QString window;
        QTRY_VERIFY_WITH_TIMEOUT(!(window = windowNamed(QStringLiteral("a.vrl"))).isEmpty(), 10000);
        // Alt+T reaches the title ("&Titel"); End leaves what it holds; Alt+S is
        // "&Sluiten (met opslaan)".
        keys(window, QStringLiteral("alt+t End space 2 0 2 5 alt+s"));
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitCode(), 0);
        QCOMPARE(readAll(path), expected);
    }

    // Alt+O opens the options; Alt+D picks "Dubbelklik", Enter is OK, and the choice is saved.
    void optionsChosenByKeysAreSaved()
    {
        const QString path =
            writeProject(m_folder.filePath(QStringLiteral("opties.vrl")), QStringLiteral("Opties"));
        QVERIFY(readAll(path).contains("Muis\t0"));

        QProcess program;
        startProgram(program, QStringLiteral(VORLENT_BINARY_DIR "/vorlent"),
                     {QStringLiteral("-e"), path});
        QString editor;
        QTRY_VERIFY_WITH_TIMEOUT(!(editor = windowNamed(QStringLiteral("opties.vrl"))).isEmpty(),
                                 10000);
        keys(editor, QStringLiteral("alt+o"));
        QString options;
        QTRY_VERIFY_WITH_TIMEOUT(
            !(options = shownWindowNamed(QStringLiteral("^Opties$"))).isEmpty(), 10000);
        // Typed as fast as xdotool types: the choice is made before Enter closes the dialog.
        keys(options, QStringLiteral("alt+d Return"));
        QTRY_VERIFY_WITH_TIMEOUT(shownWindowNamed(QStringLiteral("^Opties$")).isEmpty(), 10000);
        keys(editor, QStringLiteral("alt+s"));
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitCode(), 0);
        QVERIFY(readAll(path).contains("Muis\t1"));
    }

    // Alt+V shows the preview, and B on the preview, a presenter key, hides it again.
    void previewShownAndHiddenByKeys()
    {
        const QString path = writeProject(m_folder.filePath(QStringLiteral("voorbeeld.vrl")),
                                          QStringLiteral("Voorbeeld"), true);
        QProcess program;
        startProgram(program, QStringLiteral(VORLENT_BINARY_DIR "/vorlent"),
                     {QStringLiteral("-e"), path});
        QString editor;
        QTRY_VERIFY_WITH_TIMEOUT(
            !(editor = shownWindowNamed(QStringLiteral("voorbeeld.vrl"))).isEmpty(), 10000);
        QVERIFY(shownWindowNamed(QStringLiteral("^Vorlent$")).isEmpty());
        keys(editor, QStringLiteral("alt+v"));
        QString preview;
        QTRY_VERIFY_WITH_TIMEOUT(
            !(preview = shownWindowNamed(QStringLiteral("^Vorlent$"))).isEmpty(), 10000);
        keys(preview, QStringLiteral("b"));
        QTRY_VERIFY_WITH_TIMEOUT(shownWindowNamed(QStringLiteral("^Vorlent$")).isEmpty(), 10000);
        keys(editor, QStringLiteral("alt+s"));
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitCode(), 0);
    }

    // The folder button's own menu on a real display: Alt+1 reaches the first show's title,
    // Tab its file and then its folder button; Space opens the menu and G picks "De &gong".
    void gongChosenFromTheFolderButtonsMenu()
    {
        const QString path =
            writeProject(m_folder.filePath(QStringLiteral("gong.vrl")), QStringLiteral("Gong"));
        QVERIFY(!readAll(path).contains("@gong"));
        QProcess program;
        startProgram(program, QStringLiteral(VORLENT_BINARY_DIR "/vorlent"),
                     {QStringLiteral("-e"), path});
        QString editor;
        QTRY_VERIFY_WITH_TIMEOUT(!(editor = shownWindowNamed(QStringLiteral("gong.vrl"))).isEmpty(),
                                 10000);
        const qsizetype before = programWindows(program);
        keys(editor, QStringLiteral("alt+1 Tab Tab space"));
        QTRY_VERIFY_WITH_TIMEOUT(programWindows(program) > before, 10000);
        Xdotool({QStringLiteral("key"), QStringLiteral("g")});
        QTRY_VERIFY_WITH_TIMEOUT(programWindows(program) == before, 10000);
        keys(editor, QStringLiteral("alt+s"));
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitCode(), 0);
        QVERIFY(readAll(path).contains("@gong"));
    }

    // -x, and Shift held while the program starts with a project, open the editor and show
    // the presentation at once.
    void presentationShownWithTheEditor_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("shiftHeld");
        QTest::newRow("-x") << QStringList{QStringLiteral("-x")} << false;
        QTest::newRow("Shift held") << QStringList{} << true;
    }

    void presentationShownWithTheEditor()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, shiftHeld);
        const QString path =
            writeProject(m_folder.filePath(QStringLiteral("auto.vrl")), QStringLiteral("Meteen"));
        if (shiftHeld)
            Xdotool({QStringLiteral("keydown"), QStringLiteral("shift")});
        QProcess program;
        startProgram(program, QStringLiteral(VORLENT_BINARY_DIR "/vorlent"), arguments << path);
        QString editor;
        QTRY_VERIFY_WITH_TIMEOUT(!(editor = windowNamed(QStringLiteral("auto.vrl"))).isEmpty(),
                                 10000);
        if (shiftHeld)
            Xdotool({QStringLiteral("keyup"), QStringLiteral("shift")});
        QString presentation;
        QTRY_VERIFY_WITH_TIMEOUT(
            !(presentation = shownWindowNamed(QStringLiteral("^Vorlent$"))).isEmpty(), 10000);
        QVERIFY(presentation != editor);
        program.terminate();
        if (!program.waitForFinished(10000)) {
            program.kill();
            program.waitForFinished();
        }
    }

    void withoutArgumentsTheDefaultProjectOpensAndIsNotRewritten()
    {
        QTemporaryDir programFolder;
        const QString executable = programFolder.filePath(QStringLiteral("vorlent"));
        QVERIFY(QFile::copy(QStringLiteral(VORLENT_BINARY_DIR "/vorlent"), executable));
        const QString project = writeProject(programFolder.filePath(QStringLiteral("vorlent.vrl")),
                                             QStringLiteral("Naast het programma"));
        const QByteArray before = readAll(project);
        const QDateTime modified = QFileInfo(project).lastModified();

        QProcess program;
        startProgram(program, executable, {});
        QString window;
        QTRY_VERIFY_WITH_TIMEOUT(!(window = windowNamed(QStringLiteral("vorlent.vrl"))).isEmpty(),
                                 10000);
        QVERIFY(Xdotool({QStringLiteral("getwindowname"), window}).endsWith(project));
        keys(window, QStringLiteral("alt+s"));
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(readAll(project), before);
        QCOMPARE(QFileInfo(project).lastModified(), modified);
    }
};

QTEST_MAIN(TestX11Editor)
#include "tst_x11_editor.moc"

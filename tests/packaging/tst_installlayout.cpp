/*
 * Installs the build once into a temporary folder and then examines that folder from outside. Some
 * tests look only at files: their places, the icons, the desktop entry and the metainfo. Others
 * start programs through one helper that returns exit code and output together, either the
 * desktop's own tools or the installed program. The installation and the file type database made
 * at the start are shared by the later tests, which read them and write their own files in
 * separate temporary folders.
 */
#include "platform/apppaths.h"
#include "playback/manual.h"
#include "playback/medialength.h"
#include "project/uitranslation.h"

#include <QtTest>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// The desktop entry, the metainfo, the file type package and the icons all carry this name, so a
// change here has to go together with the installed file names.
const QString kAppId = QStringLiteral("nl.tolvane.Vorlent");
const QString kProjectType = QStringLiteral("application/x-vorlent-project");

struct Run
{
    // Stays -1 unless the program ended normally, so a check for 0 also fails for a program that
    // did not start, crashed or took too long.
    int exitCode = -1;
    QString output;
};

Run run(const QString &program, const QStringList &arguments,
        const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    // Error output goes into the same text, so the message of a failed check also holds what the
    // program complained about.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // Waits at most two minutes. It also returns false when the program cannot be started, for
    // example because the tool is not installed, and errorString() then gives the reason.
    if (!process.waitForFinished(120000))
        return {-1, QStringLiteral("%1 did not finish: %2").arg(program, process.errorString())};
    const QString output = QString::fromUtf8(process.readAll());
    // After a crash the exit code has no meaning, so it is replaced by -1.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, output};
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A failure here leaves only this helper. The calling test runs on, but is marked as failed.
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    // The file is closed when the function returns, so its bytes are written out before another
    // program is started to read it.
    file.write(bytes);
}

} // namespace

/**
 * Installs the build into a temporary prefix, as `cmake --install` does for a package, and
 * checks that a desktop finds what it looks for there.
 */
class TestInstallLayout : public QObject
{
    Q_OBJECT

    QTemporaryDir m_prefix;

    // Turns a path relative to the prefix into a full one. The folder exists as long as the test
    // object and is removed with it.
    QString installed(const QString &relative) const { return m_prefix.filePath(relative); }

    // The desktop's view: our prefix first, then the system, and no user's own file types.
    QProcessEnvironment desktopEnvironment(const QString &home) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Earlier folders take precedence, so our file type is found first, while the system's
        // folder still supplies the general types such as plain text.
        environment.insert(QStringLiteral("XDG_DATA_DIRS"),
                           installed(QStringLiteral("share")) + QStringLiteral(":/usr/share"));
        // The user's own data folder comes before all others, so it is moved to a place where the
        // tester's own file types have no influence.
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home);
        return environment;
    }

private slots:
    // Qt Test runs this before the other tests and skips them all if it fails, so they can rely on
    // a complete installation.
    void initTestCase()
    {
        QVERIFY(m_prefix.isValid());
        const Run install = run(QStringLiteral("cmake"),
                                {QStringLiteral("--install"), QStringLiteral(VORLENT_BINARY_DIR),
                                 QStringLiteral("--prefix"), m_prefix.path()});
        QVERIFY2(install.exitCode == 0, qPrintable(install.output));
        // What the package's trigger does on a real system.
        const Run mime =
            run(QStringLiteral("update-mime-database"), {installed(QStringLiteral("share/mime"))});
        // GIO reads the database built here, not the XML file in the packages folder, so without
        // this step the tests of the project type could not succeed.
        QVERIFY2(mime.exitCode == 0, qPrintable(mime.output));
    }

    void filesWhereTheDesktopLooks_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("program") << "bin/vorlent";
        QTest::newRow("volume helper") << "libexec/vorlent/vorlent-volume";
        QTest::newRow("length helper") << "libexec/vorlent/vorlent-medialength";
        QTest::newRow("desktop entry") << "share/applications/" + kAppId + ".desktop";
        QTest::newRow("metainfo") << "share/metainfo/" + kAppId + ".metainfo.xml";
        QTest::newRow("file type") << "share/mime/packages/" + kAppId + ".xml";
        QTest::newRow("scalable icon") << "share/icons/hicolor/scalable/apps/" + kAppId + ".svg";
        QTest::newRow("licence") << QStringLiteral("share/doc/vorlent/copyright");
        QTest::newRow("history") << QStringLiteral("share/doc/vorlent/changelog.gz");
        QTest::newRow("manual page") << QStringLiteral("share/man/man1/vorlent.1.gz");
        // Adds one manual for each language, such as Vorlent_NL.pdf.
        for (const char *language : {"NL", "DE", "EN"})
            QTest::newRow(language) << QStringLiteral("share/vorlent/Vorlent_%1.pdf").arg(language);
    }
    void filesWhereTheDesktopLooks()
    {
        QFETCH(QString, path);
        // A folder with the right name is not enough: isFile() is false for it, as it is for a
        // path that does not exist.
        QVERIFY2(QFileInfo(installed(path)).isFile(), qPrintable(path));
    }

    void iconsInEverySize_data()
    {
        QTest::addColumn<int>("size");
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
            QTest::newRow(qPrintable(QString::number(size))) << size;
    }
    void iconsInEverySize()
    {
        QFETCH(int, size);
        // The first arg() fills both places marked %1, the second fills %2. Size 48 gives
        // share/icons/hicolor/48x48/apps/ followed by the application's name and .png.
        const QString path = installed(
            QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(kAppId));
        const QImage icon(path);
        // An icon that is missing or unreadable loads as an empty image of size 0 by 0, so it
        // fails here before its pixels are read.
        QCOMPARE(icon.size(), QSize(size, size));
        QVERIFY(icon.hasAlphaChannel());
        QCOMPARE(icon.pixelColor(0, size - 1).alpha(), 0);          // a see-through corner
        // For size 48 this is the pixel at (24, 16). The limit of 200 out of 255 allows for a
        // slightly transparent edge in the small sizes.
        QVERIFY(icon.pixelColor(size / 2, size / 3).alpha() > 200); // the screen
    }

    void desktopEntryValidates()
    {
        const Run validate = run(QStringLiteral("desktop-file-validate"),
                                 {installed("share/applications/" + kAppId + ".desktop")});
        // The output must be empty as well, because the validator can print warnings or hints and
        // still end with 0.
        QVERIFY2(validate.exitCode == 0 && validate.output.trimmed().isEmpty(),
                 qPrintable(validate.output));
    }

    // A double click presents the evening; the Edit action opens it in the editor.
    void desktopEntryPresentsAndEdits()
    {
        QFile entry(installed("share/applications/" + kAppId + ".desktop"));
        QVERIFY(entry.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(entry.readAll()).split(u'\n');
        const qsizetype action = lines.indexOf(QStringLiteral("[Desktop Action Edit]"));
        // Not found gives -1, and 0 would mean that the action is the first line, with no main
        // entry before it.
        QVERIFY(action > 0);
        QVERIFY(lines.indexOf(QStringLiteral("Exec=vorlent %f")) < action);
        // The search starts at the action's heading, so a line with -e that stands only in the
        // main entry is not accepted.
        QVERIFY(lines.indexOf(QStringLiteral("Exec=vorlent -e %f"), action) > action);
        // The whole line has to match, including the semicolon that closes the list, so a second
        // type added to this line would need a change here.
        QVERIFY(lines.contains("MimeType=" + kProjectType + ';'));
        QVERIFY(lines.contains("Icon=" + kAppId));
    }

    void metainfoValidates()
    {
        // With --no-net the validator does not try to reach the web addresses in the metainfo, so
        // the result does not depend on a connection.
        const Run validate = run(QStringLiteral("appstreamcli"),
                                 {QStringLiteral("validate"), QStringLiteral("--no-net"),
                                  installed("share/metainfo/" + kAppId + ".metainfo.xml")});
        QVERIFY2(validate.exitCode == 0, qPrintable(validate.output));
    }

    // GIO's guess is what file managers go by: by name, and by the first line without one.
    void projectsAreKnownByType_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("isProject");
        // The content lacks the line that marks a project, so only the extension can lead to the
        // type.
        QTest::newRow("by extension") << "avond.vrl" << QByteArray("Titel\tx\n") << true;
        QTest::newRow("extension in capitals") << "OUD.VRL" << QByteArray("x") << true;
        QTest::newRow("by first line")
            << "avond-zonder-extensie" << QByteArray("BestandSoort\tVRL\r\nTitel\tClub\r\n")
            << true;
        // The text is written in two parts because a hexadecimal escape takes in every hexadecimal
        // digit that follows, and the B and e of the next word are such digits.
        QTest::newRow("after a byte-order mark") << "met-bom"
                                                 << QByteArray("\xEF\xBB\xBF"
                                                               "BestandSoort\tVRL\n")
                                                 << true;
        // Begins with the same seven letters as the marking line but goes on differently, so a
        // rule that looked at the start of the word alone would be caught.
        QTest::newRow("other text") << "notities" << QByteArray("Bestand van de club\n") << false;
    }
    void projectsAreKnownByType()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(bool, isProject);
        QTemporaryDir folder;
        writeFile(folder.filePath(name), content);
        // Asks for the content type alone, in the environment that puts the prefix first.
        const Run query = run(QStringLiteral("gio"),
                              {QStringLiteral("info"), QStringLiteral("-a"),
                               QStringLiteral("standard::content-type"), folder.filePath(name)},
                              desktopEnvironment(folder.filePath(QStringLiteral("home"))));
        QCOMPARE(query.exitCode, 0);
        // Compares two truth values, so the row that is no project passes only when our type is
        // absent from the answer.
        QCOMPARE(query.output.contains("content-type: " + kProjectType), isProject);
    }

    void installedProgramFindsItsHelperAndManual()
    {
        // The paths are worked out from the installed program's place and not from this test's
        // own, which lies in another folder.
        const AppPaths paths = AppPaths::forExecutable(installed(QStringLiteral("bin/vorlent")));
        QVERIFY(paths.volumeHelperFound);
        QCOMPARE(paths.volumeHelperPath,
                 installed(QStringLiteral("libexec/vorlent/vorlent-volume")));
        for (const UiLanguage language :
             {UiLanguage::Dutch, UiLanguage::German, UiLanguage::English}) {
            // Made before the two calls and kept until the end of the pass, as neither call is
            // given the language itself.
            const UiTranslation translation(language);
            QVERIFY(ManualExists(paths));
            QVERIFY(ManualPath(paths).startsWith(installed(QStringLiteral("share/vorlent/"))));
        }
    }

    void installedProgramMeasuresWithItsLengthHelper()
    {
        // The helper is found from the folder of the program. Comparing its path first makes sure
        // that the measurement below uses the installed helper.
        const QString helper = MediaLengthHelperPath(installed(QStringLiteral("bin")));
        QCOMPARE(helper, installed(QStringLiteral("libexec/vorlent/vorlent-medialength")));
        const std::optional<qint64> length =
            ReadMediaLengthMs(QStringLiteral(VORLENT_FIXTURES "/playback/half.wav"), helper);
        QVERIFY(length);
        // The recording should last half a second. Any length from 470 to 530 ms is accepted, and
        // the message shows what was measured.
        QVERIFY2(qAbs(*length - 500) <= 30, qPrintable(QString::number(*length)));
    }

    void installedHelpPointsToTheInstalledManual()
    {
        // The language is set for the program alone, so the help names the English manual whatever
        // language the tester's desktop uses.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
        environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        const Run help =
            run(installed(QStringLiteral("bin/vorlent")), {QStringLiteral("--help")}, environment);
        QCOMPARE(help.exitCode, 0);
        // The help has to give the full path inside the prefix, not only the name of the file.
        QVERIFY2(help.output.contains(installed(QStringLiteral("share/vorlent/Vorlent_EN.pdf"))),
                 qPrintable(help.output));
    }

    // The installed program runs from the prefix and speaks the desktop's language.
    void installedCheckRuns()
    {
        QTemporaryDir evening;
        // The picture is empty, so the check has to report it as found without being able to read
        // an image from it.
        writeFile(evening.filePath(QStringLiteral("zomer.jpg")), "");
        // Fields are separated by tabs. The project announces one picture and then gives its line,
        // with the title Zomer and a file name relative to the project's folder.
        writeFile(evening.filePath(QStringLiteral("avond.vrl")),
                  "BestandSoort\tVRL\nTitel\tClubavond\nInternAfbeeldingen\t1\n"
                  "0\tZomer\tzomer.jpg\t\t0\n");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("nl"));
        environment.insert(QStringLiteral("LANG"), QStringLiteral("nl_NL.UTF-8"));
        // Home and settings both lie in the temporary folder, so the tester's own settings are
        // neither read nor changed.
        environment.insert(QStringLiteral("HOME"), evening.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), evening.filePath("config"));
        const Run check =
            run(installed(QStringLiteral("bin/vorlent")),
                {QStringLiteral("--check"), evening.filePath("avond.vrl")}, environment);
        QVERIFY2(check.exitCode == 0, qPrintable(check.output));
        QVERIFY2(check.output.contains(QStringLiteral("Zomer")), qPrintable(check.output));
        // The Dutch word shows that the language from the environment was taken up, which the
        // title from the project could not show.
        QVERIFY2(check.output.contains(QStringLiteral("gevonden")), qPrintable(check.output));
    }
};

// No test here needs a window, and QImage works without a graphical application, so this runs on a
// machine without a display.
QTEST_GUILESS_MAIN(TestInstallLayout)
#include "tst_installlayout.moc"

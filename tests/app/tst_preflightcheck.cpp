/*
 * Checks whether a project's files are all present, at two levels: CheckSeriesFiles and
 * PrintSeriesCheck are called directly on a dataset, and the built program is run with --check and
 * judged by its exit status and printed lines. Status 0 means complete, 1 that a file is missing
 * and 2 that the project could not be read. The tests share one temporary folder: initTestCase
 * puts the common files there before the other tests run, and some tests add projects and folder
 * trees of their own.
 */
#include "app/preflightcheck.h"
#include "project/machinesettings.h"
#include "project/projectfile.h"
#include "project/vorlentdataset.h"
#include "support/isolatedsettings.h"
#include "support/recordingmessagesink.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

// No test creates the files named "weg": they are the ones that must be reported missing.
class TestPreflightCheck : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;

    // The file stays empty, and the tests expect an empty picture, sound or project to count as
    // found.
    void touch(const QString &name)
    {
        // QFile::open creates no folders, so a nested name such as "piet/USB/club/foto/a.jpg"
        // needs its folders first.
        QDir().mkpath(QFileInfo(m_folder.filePath(name)).absolutePath());
        QFile file(m_folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // Creates no folders, unlike touch. A project in a subfolder can only be written after a touch
    // has made that folder.
    void writeProject(const QString &name, const QByteArray &content)
    {
        QFile file(m_folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // Runs the real program, as a presenter would before the evening.
    int runCheck(const QString &project, QString *output, const QString &locale = "C.UTF-8")
    {
        QProcess process;
        process.setProgram(QStringLiteral(VORLENT_BINARY_DIR "/vorlent"));
        process.setArguments({"--check", project});
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // LANGUAGE takes precedence over LC_ALL in the choice of message language, so a value from
        // the developer's session could change the words the tests look for.
        environment.remove("LANGUAGE");
        environment.insert("LC_ALL", locale);
        // Keeps the program away from the settings of the user who runs the tests.
        environment.insert("XDG_CONFIG_HOME", m_folder.filePath("config"));
        process.setProcessEnvironment(environment);
        process.start();
        // After ten seconds the result is -1, which no test expects as a status, and the caller's
        // output keeps its old value.
        if (!process.waitForFinished(10000))
            return -1;
        *output = QString::fromUtf8(process.readAllStandardOutput());
        return process.exitCode();
    }

private slots:
    void initTestCase()
    {
        touch("foto/a.jpg");
        touch("foto/b.jpg");
        touch("muziek/lied.mp3");
        touch("show.sh");
        touch("ander.vrl");
    }

    void everyKindIsCheckedWithItsFiles()
    {
        VorlentDataset project;
        project.ProjectPath = m_folder.filePath("avond.vrl");
        // Fills one row by its index from 0. Rows that are not set keep the dataset's defaults.
        const auto set = [&project](int i, const char *title, const char *file,
                                    const char *args = "") {
            project.series[i].title = title;
            project.series[i].file = file;
            project.series[i].arguments = args;
        };
        set(0, "Foto's", "foto\\a.jpg;foto\\b.jpg");
        set(1, "Half", "foto\\a.jpg;foto\\weg.jpg");
        set(2, "Lied", "muziek\\lied.mp3");
        set(3, "Gong", "@gong");
        set(4, "Open", "@open", "weg.vrl");
        set(5, "Show", "show.sh", "--snel");
        set(6, "Genest", "ander.vrl");
        set(8, "Kop", "");
        // Row 9 has neither title nor file, only a volume, and is still listed. Row 7 is left
        // untouched and is skipped, so rows 0 to 6, 8 and 9 make the nine checks.
        project.series[9].volume = -3;

        const QList<SeriesCheck> checks = CheckSeriesFiles(project);
        QCOMPARE(checks.size(), 9);
        const QList<SeriesKind> kinds{
            SeriesKind::Pictures, SeriesKind::Pictures, SeriesKind::Audio,
            SeriesKind::Command,  SeriesKind::Command,  SeriesKind::ExternalProgram,
            SeriesKind::Project,  SeriesKind::NoFile,   SeriesKind::NoFile};
        // Positions in the result, not row numbers: position 7 is row 8. Row 1 misses one of its
        // two pictures, and row 4 misses the project named in the argument of @open.
        const QList<int> missing{0, 1, 0, 0, 1, 0, 0, 0, 0};
        for (int i = 0; i < checks.size(); ++i) {
            QCOMPARE(checks[i].kind, kinds[i]);
            QCOMPARE(checks[i].missing.size(), missing[i]);
        }
        QVERIFY(checks[1].missing.first().endsWith("foto/weg.jpg"));

        QString text;
        QTextStream out(&text);
        // Two files are missing, yet the result is 1: it is a status, not a count. Each check
        // prints one line.
        QCOMPARE(PrintSeriesCheck(checks, out), 1);
        QCOMPARE(text.count(u'\n'), 9);
        QVERIFY(text.contains("missing: "));
    }

    // The evening was made on a stick at /media/jan/STICK and is checked where the stick
    // mounts on another machine.
    void anEveningOnAStickMountedElsewhereIsComplete()
    {
        // The folder as the project file records it. The real one is piet/USB/club in the
        // temporary folder, so a row's path is found only when the recorded folder is exchanged
        // for the real one. This goes for the argument of @open in row 3 as well.
        const QString there = QStringLiteral("/media/jan/STICK/club/");
        touch("piet/USB/club/foto/a.jpg");
        touch("piet/USB/club/muziek/lied.mp3");
        touch("piet/USB/club/ander.vrl");
        writeProject("piet/USB/club/avond.vrl", ("BestandEigenLocatie\t" + there +
                                                 "avond.vrl\n"
                                                 "0\tFoto\t" +
                                                 there +
                                                 "foto/a.jpg\t\t0\n"
                                                 "1\tLied\t" +
                                                 there +
                                                 "muziek/lied.mp3\t\t0\n"
                                                 "2\tGenest\t" +
                                                 there +
                                                 "ander.vrl\t\t0\n"
                                                 "3\tOpen\t@open\t" +
                                                 there + "ander.vrl\t0\n")
                                                    .toUtf8());
        QString output;
        QCOMPARE(runCheck(m_folder.filePath("piet/USB/club/avond.vrl"), &output), 0);
        QCOMPARE(output.count(u'\n'), 4);
        // The search for an English word means something only because runCheck uses the C.UTF-8
        // locale by default.
        QVERIFY2(!output.contains("missing"), qPrintable(output));
    }

    void aWindowsProjectFindsItsFilesAfterASaveHere()
    {
        // Made on drive E: and copied deep into a Linux disk with its folders.
        const IsolatedSettings isolation;
        touch("kopie/E/shows/zomer.exe");
        touch("kopie/E/avond/foto/a.jpg");
        // The recorded location E:\avond\club.vrl against the real kopie/E/avond/club.vrl makes
        // kopie/E the root of the drive. E:\shows\zomer.exe is then kopie/E/shows/zomer.exe, and
        // the path without a drive letter starts at the same root.
        writeProject("kopie/E/avond/club.vrl", "BestandEigenLocatie\tE:\\avond\\club.vrl\n"
                                               "0\tZomer\tE:\\shows\\zomer.exe\t\t0\n"
                                               "1\tFoto\t\\avond\\foto\\a.jpg\t\t0\n");
        MachineSettings settings(QStringLiteral("tst_preflightcheck"));
        RecordingMessageSink messages;
        ProjectFileEnvironment files{settings, messages, 1920, QString()};
        VorlentDataset project;
        VorlentDataset saved;
        project.ProjectPath = m_folder.filePath("kopie/E/avond/club.vrl");

        // The second round loads what the first one saved. By then the project's recorded location
        // is no longer on E:, and the Windows paths must still lead to the files.
        for (const char *when : {"as copied", "after a save here"}) {
            QVERIFY2(LoadProject(project.ProjectPath, project, saved, true, files), when);
            const QList<SeriesCheck> checks = CheckSeriesFiles(project);
            QCOMPARE(checks.size(), 2);
            QVERIFY2(checks[0].allFound() && checks[1].allFound(), when);
            QVERIFY(SaveProject(project, files));
        }
        QCOMPARE(project.BestandEigenLocatie, project.ProjectPath);
        // Saving moves the recorded location to this machine but leaves the row's path as it was
        // written.
        QCOMPARE(project.series[0].file, QStringLiteral("E:\\shows\\zomer.exe"));
    }

    void theDemoEveningIsComplete()
    {
        for (const char *name : {"avond.vrl", "nagekomen.vrl"}) {
            QString output;
            QCOMPARE(
                runCheck(QStringLiteral(VORLENT_FIXTURES "/../../examples/demo/") + name, &output),
                0);
            // A lower bound, so the demo can grow. It also keeps a project that lists nothing from
            // passing on status 0 alone.
            QVERIFY(output.count(u'\n') >= 3);
        }
    }

    void exitStatusOfTheProgram()
    {
        // The picture comes from initTestCase. Rows 0 and 3 give two lines, and the printed row
        // number counts from 1, hence " 1  Foto".
        writeProject("goed.vrl", "Titel\tGoed\n0\tFoto\tfoto\\a.jpg\t\t0\n3\tGong\t@gong\t\t0\n");
        writeProject("fout.vrl", "0\tFoto\tfoto\\a.jpg\t\t0\n1\tWeg\tC:\\weg\\weg.exe\t\t0\n");
        QString output;
        QCOMPARE(runCheck(m_folder.filePath("goed.vrl"), &output), 0);
        QCOMPARE(output.count(u'\n'), 2);
        QVERIFY(output.startsWith(" 1  Foto"));
        QVERIFY(output.contains("pictures"));
        QCOMPARE(runCheck(m_folder.filePath("fout.vrl"), &output), 1);
        QVERIFY(output.contains("external program"));
        // The same project in Dutch: the words change, the status does not.
        QCOMPARE(runCheck(m_folder.filePath("fout.vrl"), &output, "nl_NL.UTF-8"), 1);
        QVERIFY(output.contains("afbeeldingen"));
        QVERIFY(output.contains("ontbreekt: "));
        QCOMPARE(runCheck(m_folder.filePath("bestaat-niet.vrl"), &output), 2);
        QCOMPARE(runCheck(QStringLiteral(VORLENT_FIXTURES "/project/binary.vrl"), &output), 2);
        // For a project that cannot be read, standard output stays empty.
        QVERIFY(output.isEmpty());
        QFile film(m_folder.filePath("film.mp4"));
        QVERIFY(film.open(QIODevice::WriteOnly));
        // The cast makes the product 64-bit: 4 GiB is 4294967296, too large for an int. Such a
        // file has to be refused within the ten seconds of runCheck.
        QVERIFY(film.resize(qint64(4) * 1024 * 1024 * 1024)); // sparse: no disk space taken
        film.close();
        QCOMPARE(runCheck(film.fileName(), &output), 2);
        film.remove();
    }
};

QTEST_GUILESS_MAIN(TestPreflightCheck)
#include "tst_preflightcheck.moc"

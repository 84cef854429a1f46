/*
 * Exercises the check that tells a presenter before an evening what is missing. Most tests write
 * small project files and the media they name into one temporary folder, run the check on them and
 * compare problems, notes, depths and report text. Two routes lead to it: checkFile() loads a
 * project and runs EveningCheck in this process with a made-up desktop, while runCheck() starts
 * the built program with "--check" and looks at its exit status and output. The folder lives as
 * long as the test object, so files from initTestCase() and from earlier tests are still there in
 * later ones, and the helpers overwrite or remove what must not carry over.
 */
#include "evening/eveningcheck.h"
#include "evening/eveningcheckreport.h"
#include "project/machinesettings.h"
#include "project/projectfile.h"
#include "project/vorlentdataset.h"
#include "support/isolatedsettings.h"
#include "support/recordingmessagesink.h"
#include "support/monowav.h"
#include "support/svgnamingapipe.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The flags that keep pictures, sound and nested projects inside the program.
const QByteArray kInside = "InternAfbeeldingen\t1\nInterneAudio\t1\nInterneVRL\t1\n";

// A desktop that opens everything but files ending in .xyz, films in mpv.
DefaultApplicationInfo fakeDesktop(const QString &path)
{
    // An empty program name and desktop entry stand for "nothing opens this"; the row "no program
    // opens it" gets its problem from film.xyz this way.
    if (path.endsWith(QLatin1String(".xyz")))
        return {QStringLiteral("application/x-unknown"), QString(), QString()};
    // The films need a program of their own because the tests expect mpv to be treated differently
    // from an unknown viewer, both for the remote's keys and for the screen a show opens on.
    if (path.endsWith(QLatin1String(".mp4")))
        return {QStringLiteral("video/mp4"), QStringLiteral("mpv Media Player"),
                QStringLiteral("mpv.desktop")};
    // The name "Viewer" reaches the notes: the row "an unknown viewer on GNOME" looks for it
    // there.
    return {QStringLiteral("application/x-known"), QStringLiteral("Viewer"),
            QStringLiteral("viewer.desktop")};
}

} // namespace

// Lets a ShowPlacement travel through a test data column, which stores its values as QVariant. It
// has to stand at global scope, ahead of the addColumn and QFETCH that use the type.
Q_DECLARE_METATYPE(ShowPlacement)

class TestEveningCheck : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;

    // Replaces a file in the temporary folder, making its parent folders first, so a test can name
    // "genest/kapot.vrl" without preparing anything. A failing QVERIFY marks the running test as
    // failed but returns from this helper alone; the calling test goes on to its next line.
    void write(const QString &name, const QByteArray &content)
    {
        // QFile does not create folders, so without this the open below would fail for a name in a
        // new subfolder.
        QDir().mkpath(QFileInfo(m_folder.filePath(name)).absolutePath());
        QFile file(m_folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }
    // Leaves an empty file, also where one with content stood. That is enough for a row, whose
    // file merely has to exist, but not for a background, which is read as a picture.
    void touch(const QString &name) { write(name, QByteArray()); }
    // Writes a picture that can really be decoded; the suffix of the name picks the format. Unlike
    // write() it makes no folders, so the folder must exist: "foto" comes from initTestCase().
    void writePicture(const QString &name)
    {
        QImage picture(8, 6, QImage::Format_RGB32);
        picture.fill(Qt::darkBlue);
        QVERIFY(picture.save(m_folder.filePath(name)));
    }

    // Loads a project from the temporary folder and checks it in this process, with the made-up
    // desktop but the real question about the sound output. A project that cannot be loaded gives
    // an empty list, which also counts as zero problems, so a test that expects none should first
    // verify that the list is not empty.
    QList<CheckedSeries> checkFile(const QString &name)
    {
        MachineSettings settings(QStringLiteral("tst_eveningcheck"));
        RecordingMessageSink messages;
        ProjectFileEnvironment files{settings, messages, 0, QString()};
        VorlentDataset project;
        VorlentDataset saved;
        if (!LoadProject(m_folder.filePath(name), project, saved, true, files))
            return {};
        // The two members are read at the moment of the call: a test sets them just before
        // checkFile() and puts them back right after.
        return EveningCheck(settings, fakeDesktop, m_showKeysTaken, SoundOutputCanOpen, m_placement)
            .check(project);
    }
    // The value for tests that do not care where a show's keys go. Whoever changes it restores it,
    // as the tests share this object.
    bool m_showKeysTaken = true;
    // The placement for which the tests expect no note about a show that stays where it opens;
    // changed and restored like the member above.
    ShowPlacement m_placement = ShowPlacement::XDisplay;

    // Runs the real program, as a presenter would before the evening. The desktop it sees
    // knows plain text only when textOpener is set.
    // audioDriver: the audio library's driver, the test's own (dummy) when empty.
    int runCheck(const QString &project, QString *output, const QString &locale = "C.UTF-8",
                 bool textOpener = false, const QString &audioDriver = QString())
    {
        // The program gets a desktop of its own inside the temporary folder, so the result does
        // not depend on which applications the machine has installed. The folder serves as both
        // the user's and the system's data folder further down.
        const QString data = m_folder.filePath("desktop/data");
        // This also makes the data folder itself, in which the link below is placed. On later
        // calls the link already exists and making it again has no effect, so its result is not
        // looked at.
        QDir().mkpath(data + "/applications");
        // The content types come from the system's database, the applications from ours only.
        QFile::link("/usr/share/mime", data + "/mime");
        // An earlier call with textOpener may have left these two files behind. Without the
        // removal, a later call without it would still find a program for text files and the
        // outcome would depend on the order of the tests.
        QFile::remove(data + "/applications/tekst.desktop");
        QFile::remove(m_folder.filePath("config/mimeapps.list"));
        if (textOpener) {
            write("desktop/data/applications/tekst.desktop",
                  "[Desktop Entry]\nType=Application\nName=Tekst\nExec=true %f\n"
                  "MimeType=text/plain;\n");
            // A desktop names its default; one that merely could open the file is not asked.
            write("config/mimeapps.list", "[Default Applications]\ntext/plain=tekst.desktop\n");
        }
        QProcess process;
        process.setProgram(QStringLiteral(VORLENT_BINARY_DIR "/vorlent"));
        process.setArguments({"--check", project});
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // LANGUAGE outranks LC_ALL when translations are chosen. A value inherited from the
        // developer's session could give other texts than the ones the tests look for.
        environment.remove("LANGUAGE");
        environment.insert("LC_ALL", locale);
        // The mimeapps.list written above lies in this folder, so it is the one the program reads,
        // and the settings and default applications of the person running the tests stay out of
        // it.
        environment.insert("XDG_CONFIG_HOME", m_folder.filePath("config"));
        // With both variables on the same folder, no application entry from the home folder or
        // from /usr/share can answer for a file type.
        environment.insert("XDG_DATA_HOME", data);
        environment.insert("XDG_DATA_DIRS", data);
        // With no driver given, the variable keeps whatever the test's own environment holds.
        if (!audioDriver.isEmpty())
            environment.insert("SDL_AUDIODRIVER", audioDriver);
        process.setProcessEnvironment(environment);
        process.start();
        // A program that does not start, or still runs after ten seconds, gives -1. No test
        // expects that value, so a hanging check shows up as a failed comparison. The output then
        // keeps what it held before the call.
        if (!process.waitForFinished(10000))
            return -1;
        *output = QString::fromUtf8(process.readAllStandardOutput());
        // The tests count on three values: 0 when nothing is missing, 1 when there are problems, 2
        // when the project cannot be read.
        return process.exitCode();
    }

private slots:
    // Where the desktop keeps a show's keys from us (Wayland), a show whose program does not
    // stop on the remote's keys is named: the presenter needs the computer to end it. mpv,
    // given our keys with its full-screen arguments, is not.
    void theRemoteCannotEndSomeShowsWhereKeysStayWithThem_data()
    {
        // The note depends on three things together. It is expected when the keys stay with the
        // show and the program is not mpv in full screen: dias.pdf with showKeysTaken false is
        // named, film.mp4 with fullScreen 1 is not, and the same film with fullScreen 0 is named
        // again.
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("fullScreen");
        QTest::addColumn<bool>("showKeysTaken");
        QTest::addColumn<bool>("named");
        QTest::newRow("a PDF under Wayland") << "dias.pdf" << 1 << false << true;
        QTest::newRow("a film in mpv under Wayland") << "film.mp4" << 1 << false << false;
        QTest::newRow("mpv without its arguments") << "film.mp4" << 0 << false << true;
        QTest::newRow("a PDF under X11") << "dias.pdf" << 1 << true << false;
    }
    void theRemoteCannotEndSomeShowsWhereKeysStayWithThem()
    {
        QFETCH(QString, file);
        QFETCH(int, fullScreen);
        QFETCH(bool, showKeysTaken);
        QFETCH(bool, named);
        touch(file);
        // A row holds its number, title, file and arguments, separated by tabs. Here the arguments
        // are empty, hence the two tabs after the file.
        write(QStringLiteral("avond.vrl"), "VoorstellingenSchermvullend\t" +
                                               QByteArray::number(fullScreen) + "\n0\tShow\t" +
                                               file.toUtf8() + "\t\t0\n");
        m_showKeysTaken = showKeysTaken;
        const QList<CheckedSeries> checks = checkFile(QStringLiteral("avond.vrl"));
        // Restored before the first comparison, because a failing QCOMPARE leaves the function at
        // once and the following tests would then run with the wrong value.
        m_showKeysTaken = true;
        QStringList notes;
        for (const CheckedSeries &check : checks)
            notes += check.notes;
        // The note may appear once and no more, and it must not count as a problem: the evening
        // can go on, so the problem count stays zero in each of the four cases.
        QCOMPARE(notes.filter(QStringLiteral("the remote cannot end")).size(), named ? 1 : 0);
        QCOMPARE(ProblemCount(checks), 0);
    }

    // A show that this desktop leaves where it opens is named before the evening, for a
    // presenter who would otherwise find the film on the laptop in front of the audience.
    void aShowThatStaysWhereItOpensIsNamed_data()
    {
        QTest::addColumn<ShowPlacement>("placement");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("fullScreen");
        QTest::addColumn<QString>("named"); // the program in the note, or none
        // The rows pair a placement with a kind of program. Under XClients the unknown viewer is
        // named but mpv and the script are not; under OutputOnly the script is named too, while
        // mpv still is not. Without full screen, or with SwayIpc or XDisplay, nothing is named.
        QTest::newRow("an unknown viewer on GNOME")
            << ShowPlacement::XClients << "dias.pdf" << 1 << "Viewer";
        QTest::newRow("mpv on GNOME") << ShowPlacement::XClients << "film.mp4" << 1 << QString();
        QTest::newRow("a script where only named outputs work")
            << ShowPlacement::OutputOnly << "start.sh" << 1 << "start.sh";
        QTest::newRow("a script on GNOME") << ShowPlacement::XClients << "start.sh" << 1 << QString();
        QTest::newRow("mpv where only named outputs work")
            << ShowPlacement::OutputOnly << "film.mp4" << 1 << QString();
        QTest::newRow("a viewer not shown full screen")
            << ShowPlacement::OutputOnly << "dias.pdf" << 0 << QString();
        QTest::newRow("any viewer under sway") << ShowPlacement::SwayIpc << "dias.pdf" << 1 << QString();
        QTest::newRow("any viewer under X11") << ShowPlacement::XDisplay << "dias.pdf" << 1 << QString();
    }
    void aShowThatStaysWhereItOpensIsNamed()
    {
        QFETCH(ShowPlacement, placement);
        QFETCH(QString, file);
        QFETCH(int, fullScreen);
        QFETCH(QString, named);
        // A script is run itself instead of being opened by the desktop's program, which is why
        // the expected note holds "start.sh" and not "Viewer".
        if (file.endsWith(QLatin1String(".sh"))) {
            write(file, "#!/bin/sh\n");
            // Without the execute bit the check would report "not executable", as it does for
            // stil.sh in another test, and the comparison with zero problems at the end would
            // fail.
            QFile(m_folder.filePath(file)).setPermissions(QFile::ReadOwner | QFile::WriteOwner |
                                                          QFile::ExeOwner);
        } else {
            touch(file);
        }
        write(QStringLiteral("avond.vrl"), "VoorstellingenSchermvullend\t" +
                                               QByteArray::number(fullScreen) + "\n0\tShow\t" +
                                               file.toUtf8() + "\t\t0\n");
        m_placement = placement;
        const QList<CheckedSeries> checks = checkFile(QStringLiteral("avond.vrl"));
        // Put back before the comparisons, which may leave the function early.
        m_placement = ShowPlacement::XDisplay;
        QStringList notes;
        // Other notes may stand beside this one, such as the one about the remote, so the list is
        // narrowed to the sentence this test is about before it is counted.
        for (const CheckedSeries &check : checks)
            notes += check.notes.filter(QStringLiteral("stays where it opens"));
        QCOMPARE(notes.size(), named.isEmpty() ? 0 : 1);
        if (!named.isEmpty())
            QVERIFY2(notes.first().contains(named), qPrintable(notes.first()));
        QCOMPARE(ProblemCount(checks), 0);
    }

    // Runs once, ahead of the other tests, which name these files without making them. They are
    // empty on purpose: foto/a.jpg counts as present in a row but cannot be read as a background,
    // and the row "background no picture" relies on exactly that.
    void initTestCase()
    {
        touch("foto/a.jpg");
        touch("foto/b.jpg");
        touch("muziek/lied.mp3");
        touch("show.sh");
        touch("ander.vrl");
    }

    // Fills the project in memory instead of loading one, so that a single check covers the kinds
    // side by side. The path is set by hand because the relative names in the rows are looked up
    // from the project's folder.
    void everyKindIsCheckedWithItsFiles()
    {
        const IsolatedSettings isolation;
        MachineSettings settings(QStringLiteral("tst_eveningcheck"));
        VorlentDataset project;
        project.ProjectPath = m_folder.filePath("avond.vrl");
        project.InternAfbeeldingen = 1;
        project.InterneAudio = 1;
        // The backslashes in the names passed here are those of a project made on Windows; the
        // check must still find foto/a.jpg, and it names the missing file with a forward slash.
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
        // A changed volume is enough to make a row part of the evening, though it has neither
        // title nor file. Row 7 is left untouched and gets no entry, so rows 0 to 6, 8 and 9 give
        // the nine checks.
        project.series[9].volume = -3;

        const QList<CheckedSeries> checks = EveningCheck(settings, fakeDesktop).check(project);
        QCOMPARE(checks.size(), 9);
        const QList<SeriesKind> kinds{
            SeriesKind::Pictures, SeriesKind::Pictures, SeriesKind::Audio,
            SeriesKind::Command,  SeriesKind::Command,  SeriesKind::ExternalProgram,
            SeriesKind::Project,  SeriesKind::NoFile,   SeriesKind::NoFile};
        // The two problems are weg.jpg in the list of row 1 and weg.vrl, which the "@open" of row
        // 4 names in its arguments. The positions follow the list of checks, not the row numbers:
        // the last two belong to rows 8 and 9.
        const QList<int> problems{0, 1, 0, 0, 1, 0, 0, 0, 0};
        for (int i = 0; i < checks.size(); ++i) {
            QCOMPARE(checks[i].kind, kinds[i]);
            QCOMPARE(checks[i].problems.size(), problems[i]);
        }
        QVERIFY(checks[1].problems.first().endsWith("foto/weg.jpg"));

        const QString text = EveningCheckReport(checks);
        // A line per series, one per problem, and the sum.
        QCOMPARE(text.count(u'\n'), 9 + 2 + 1);
        QVERIFY(text.contains("missing: "));
        QVERIFY(text.contains("Problems found: 2."));
    }

    // Each case is a complete evening with one thing broken; depth is where its problem shows.
    void aBrokenEveningIsReported_data()
    {
        // An expected text is the start of the one problem that must appear; an empty text means
        // that there must be none. The files are named as seen from the temporary folder, and the
        // test puts "../" before them because the project is written one folder down.
        QTest::addColumn<QByteArray>("project");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("depth");

        QTest::newRow("complete") << QByteArray("0\tFoto\tfoto/a.jpg;foto/b.jpg\t\t0\n")
                                  << QString() << 0;
        QTest::newRow("background missing")
            << QByteArray("Achtergrond\tweg.jpg\n0\tFoto\tfoto/a.jpg\t\t0\n")
            << "background picture missing: " << 0;
        QTest::newRow("background no picture")
            << QByteArray("Achtergrond\tfoto/a.jpg\n0\tFoto\tfoto/a.jpg\t\t0\n")
            << "background picture cannot be read as a picture: " << 0;
        QTest::newRow("picture of a list missing")
            << QByteArray("0\tFoto\tfoto/a.jpg;foto/weg.jpg\t\t0\n") << "missing: " << 0;
        QTest::newRow("sound of a list missing")
            << QByteArray("0\tLied\tmuziek/lied.mp3;muziek/weg.mp3\t\t0\n") << "missing: " << 0;
        // The row of the evening itself is in order, for kapot.vrl exists. What is missing is
        // nergens.jpg, one level further in, hence depth 1.
        QTest::newRow("nested project's file missing")
            << QByteArray("0\tGenest\tgenest/kapot.vrl\t\t0\n") << "missing: " << 1;
        QTest::newRow("nested project's background no picture")
            << QByteArray("0\tGenest\tgenest/lelijk.vrl\t\t0\n")
            << "background picture cannot be read" << 1;
        QTest::newRow("nesting loop") << QByteArray("0\tRond\tgenest/rond.vrl\t\t0\n")
                                      << "nesting loop: " << 1;
        // Only "@open" puts a project in the place of the one in hand; a row of the project
        // it opens that nests the first one again is a loop all the same.
        QTest::newRow("nesting loop after an @open")
            << QByteArray("0\tVerder\t@open\tgenest/terug.vrl\t0\n") << "nesting loop: " << 1;
        // The test puts kInside in front, so the file holds InternAfbeeldingen twice: first 1,
        // then this 0. The expected problem of the next row shows that the later line counts.
        QTest::newRow("one picture without the internal viewer")
            << QByteArray("InternAfbeeldingen\t0\n0\tFoto\tfoto/a.jpg\t\t0\n") << QString() << 0;
        QTest::newRow("several pictures without the internal viewer")
            << QByteArray("InternAfbeeldingen\t0\n0\tFoto\tfoto/a.jpg;foto/b.jpg\t\t0\n")
            << "several pictures, but only the first is shown: " << 0;
        // The evening has the internal viewer switched on and lijst.vrl has it off. The problem at
        // depth 1 shows that a nested project is judged by its own setting.
        QTest::newRow("several pictures without the nested project's viewer")
            << QByteArray("0\tGenest\tgenest/lijst.vrl\t\t0\n")
            << "several pictures, but only the first is shown: " << 1;
        QTest::newRow("no program opens it")
            << QByteArray("0\tFilm\tfilm.xyz\t\t0\n") << "no program on this computer opens "
            << 0;
        QTest::newRow("program without execute bit")
            << QByteArray("0\tShow\tstil.sh\t\t0\n") << "not executable: " << 0;
        // The project itself is complete. The problem comes from avond.wav beside it, the sound
        // file with the project's own name, which the test fills with text for this case.
        QTest::newRow("own gong unplayable")
            << QByteArray("0\tFoto\tfoto/a.jpg\t\t0\n") << "own gong cannot be played: " << 0;
    }

    void aBrokenEveningIsReported()
    {
        QFETCH(QByteArray, project);
        QFETCH(QString, expected);
        QFETCH(int, depth);
        const IsolatedSettings isolation;
        // lelijk.vrl needs one good picture in its row, so that its empty background a.jpg remains
        // the single problem.
        writePicture("foto/echt.jpg");
        write("film.xyz", "not a film");
        write("stil.sh", "#!/bin/sh\nexit 0\n");
        write("genest/kapot.vrl", "0\tWeg\tnergens.jpg\t\t0\n");
        write("genest/lelijk.vrl", "Achtergrond\t../foto/a.jpg\n0\tFoto\t../foto/echt.jpg\t\t0\n");
        write("genest/rond.vrl", "0\tTerug\t../rond/avond.vrl\t\t0\n");
        write("rond/avond.vrl", kInside + "0\tRond\t../genest/rond.vrl\t\t0\n");
        write("genest/terug.vrl", "0\tTerug\t../case/avond.vrl\t\t0\n");
        write("genest/lijst.vrl",
              "InternAfbeeldingen\t0\n0\tFoto's\t../foto/a.jpg;../foto/b.jpg\t\t0\n");
        // The unplayable gong has a folder to itself. Beside case/avond.vrl it would add a second
        // problem to the other cases, which must report one or none.
        const QString folder = QTest::currentDataTag() == QLatin1String("own gong unplayable")
                                   ? QStringLiteral("gong")
                                   : QStringLiteral("case");
        // Rewrites the names for a project that lies one folder deeper: "foto/a.jpg;foto/b.jpg"
        // becomes "../foto/a.jpg;../foto/b.jpg". The title "Foto" is left alone, as the match is
        // on small letters with the slash. A name without one of these folders, such as weg.jpg,
        // stays as it is and is looked for beside the project.
        write(folder + "/avond.vrl", kInside + project.replace("genest/", "../genest/")
                                                   .replace("foto/", "../foto/")
                                                   .replace("muziek/", "../muziek/")
                                                   .replace("film.xyz", "../film.xyz")
                                                   .replace("stil.sh", "../stil.sh"));
        write("gong/avond.wav", "RIFF, but no sound");
        write("case/avond.wav", ShortWav()); // a gong that plays is no problem

        // The loop case starts at rond/avond.vrl, which holds the same row. The row in
        // genest/rond.vrl then leads back to the start at depth 1. Started from case/avond.vrl,
        // the first project to come round again would be genest/rond.vrl, one level deeper.
        const QString name = QTest::currentDataTag() == QLatin1String("nesting loop")
                                 ? QStringLiteral("rond/avond.vrl")
                                 : folder + "/avond.vrl";
        const QList<CheckedSeries> checks = checkFile(name);
        // A project that did not load gives no checks and therefore no problems; without this line
        // "complete" would pass on it.
        QVERIFY(!checks.isEmpty());
        const QString report = EveningCheckReport(checks);
        if (expected.isEmpty()) {
            QVERIFY2(ProblemCount(checks) == 0, qPrintable(report));
            return;
        }
        // Exactly one, so that a file broken by accident in the set-up does not hide behind the
        // problem the case is about.
        QVERIFY2(ProblemCount(checks) == 1, qPrintable(report));
        for (const CheckedSeries &check : checks) {
            if (check.problems.isEmpty())
                continue;
            QVERIFY2(check.problems.first().startsWith(expected), qPrintable(report));
            QCOMPARE(check.depth, depth);
        }
        // The problem's line lies under its row, indented by its depth.
        const QString indent(depth * 4 + 4, u' ');
        // The newline before the indent makes the depth exact: with depth 0 four spaces are asked
        // for, with depth 1 eight, and a deeper line does not pass on its last spaces. The second
        // half covers a report that opens with the problem, where no newline comes before it.
        QVERIFY2(report.contains(u'\n' + indent + "- " + expected) ||
                     report.startsWith(indent + "- " + expected),
                 qPrintable(report));
    }

    // What the presenter had better know, though nothing fails: a note under its row (or under
    // the row that opens its project), counted apart from the problems.
    void notesAreNoProblems_data()
    {
        // Index 0 belongs to a row that opens a project, -1 to a remark about a whole project. In
        // the first case tweede.vrl is opened by eerste.vrl and its own row 0 leads back, which
        // gives depth 1 and index 0; zelf.vrl opens itself, so its note is already at depth 0.
        QTest::addColumn<QString>("name"); // the project checked, in the folder "noot"
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("depth");
        QTest::addColumn<int>("index"); // the row the note is under; -1 for the project itself

        QTest::newRow("@open back to the first evening") << "eerste.vrl"
                                                         << "returns to " << 1 << 0;
        QTest::newRow("@open of the evening itself") << "zelf.vrl"
                                                     << "returns to " << 0 << 0;
        QTest::newRow("margins in pixels") << "pixels.vrl"
                                           << "holds its margins in pixels" << 0 << -1;
        QTest::newRow("title margin in pixels of a file without a version")
            << "zonderversie.vrl"
            << "holds its margins in pixels" << 0 << -1;
        QTest::newRow("margins in pixels of a nested project")
            << "nestpixels.vrl"
            << "holds its margins in pixels" << 1 << -1;
        QTest::newRow("margins in percent") << "procent.vrl" << QString() << 0 << 0;
    }

    void notesAreNoProblems()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QFETCH(int, depth);
        QFETCH(int, index);
        const IsolatedSettings isolation;
        // Margins under the old version are taken as pixels and under the new one as percent. A
        // file with no version line is treated like the old one, as zonderversie.vrl shows, and
        // procent.vrl with the new version must give no note.
        const QByteArray old = "BestandVersie\t001.000.020.000\n";
        const QByteArray now = "BestandVersie\t002.000.000.001\n";
        // The photo has row number 1 so that it can follow a row 0 in the same project, as in
        // tweede.vrl.
        const QByteArray photo = "1\tFoto\t../foto/a.jpg\t\t0\n";
        write("noot/eerste.vrl", kInside + now + "0\tTweede\t@open\ttweede.vrl\t0\n");
        write("noot/tweede.vrl", now + "0\tEerste\t@open\teerste.vrl\t0\n" + photo);
        write("noot/zelf.vrl", kInside + now + "0\tOpnieuw\t@open\tzelf.vrl\t0\n");
        write("noot/pixels.vrl", kInside + old + "Marge\t40\n" + photo);
        write("noot/zonderversie.vrl", kInside + "Titel_Marge\t25\n" + photo);
        write("noot/nestpixels.vrl", kInside + now + "0\tGenest\tgenest.vrl\t\t0\n");
        write("noot/genest.vrl", old + "Marge\t40\n" + photo);
        write("noot/procent.vrl", kInside + now + "Marge\t4\n" + photo);

        const QList<CheckedSeries> checks = checkFile("noot/" + name);
        QVERIFY(!checks.isEmpty());
        const QString report = EveningCheckReport(checks);
        QVERIFY2(ProblemCount(checks) == 0, qPrintable(report));
        // The sum is the last line of the report. It still says that everything is there when
        // notes exist, and mentions their number only when there is one to mention.
        QVERIFY2(report.endsWith(expected.isEmpty()
                                     ? "Everything the evening needs is there.\n"
                                     : "Everything the evening needs is there. Notes: 1.\n"),
                 qPrintable(report));
        QStringList notes;
        for (const CheckedSeries &check : checks) {
            if (check.notes.isEmpty())
                continue;
            notes.append(check.notes);
            QCOMPARE(check.depth, depth);
            QCOMPARE(check.index, index);
        }
        QCOMPARE(notes.size(), expected.isEmpty() ? 0 : 1);
        if (expected.isEmpty())
            return;
        QVERIFY2(notes.first().contains(expected), qPrintable(report));
        // Under its row, indented by its depth, and told apart from a problem.
        const QString indent(depth * 4 + 4, u' ');
        QVERIFY2(report.contains(indent + "note: " + notes.first() + u'\n'), qPrintable(report));
        // Problem lines carry a dash after their indent, so its absence shows that the note was
        // not printed as a problem too.
        QVERIFY2(!report.contains(" - "), qPrintable(report));
    }

    // The editor converted the margins of its own project when it opened it; the check notes
    // only those of the projects the evening will open.
    void marginsTheEditorConvertedAreNoNote()
    {
        // Both projects have the old version and Marge 40, so either could earn a note. The
        // evening is loaded with 1920 where checkFile() passes 0, and the check is told that the
        // margins in hand are converted. The one note left must be about genest.vrl, which the
        // check opens for itself.
        const IsolatedSettings isolation;
        write("omgerekend/avond.vrl", kInside + "BestandVersie\t001.000.020.000\nMarge\t40\n"
                                                "0\tGenest\tgenest.vrl\t\t0\n");
        write("omgerekend/genest.vrl", "BestandVersie\t001.000.020.000\nMarge\t40\n");
        MachineSettings settings(QStringLiteral("tst_eveningcheck"));
        RecordingMessageSink messages;
        ProjectFileEnvironment files{settings, messages, 1920, QString()};
        VorlentDataset project;
        VorlentDataset saved;
        QVERIFY(
            LoadProject(m_folder.filePath("omgerekend/avond.vrl"), project, saved, true, files));
        const QList<CheckedSeries> checks =
            EveningCheck(settings, fakeDesktop).check(project, MarginsInHand::Converted);
        QStringList notes;
        for (const CheckedSeries &check : checks)
            notes.append(check.notes);
        QCOMPARE(notes.size(), 1);
        QVERIFY2(notes.first().contains("genest.vrl holds its margins in pixels"),
                 qPrintable(notes.first()));
    }

    // The evening was made on a stick at /media/jan/STICK and is checked where the stick
    // mounts on another machine.
    // A received evening of a thousand projects each opening the next: the check ends, and the
    // row where it stops names the limit, instead of running out of stack.
    void aDeepChainOfNestedProjectsEndsAtTheLimit()
    {
        // Project p0 opens p1, and so on up to p999, whose row names p1000. The empty p1000 made
        // after the loop keeps that last row from pointing at a missing file.
        for (int level = 0; level < 1000; ++level)
            write(QStringLiteral("keten/p%1.vrl").arg(level),
                  kInside + QStringLiteral("0\tVolgende\tp%1.vrl\t\t0\n").arg(level + 1).toUtf8());
        touch("keten/p1000.vrl");
        QString output;
        QCOMPARE(runCheck(m_folder.filePath("keten/p0.vrl"), &output), 1);
        // With p0 as the evening, p64 lies 64 levels deep and is still checked. Its row names p65,
        // which would be level 65, so that is the project the message names, and p66 must not
        // appear at all.
        QVERIFY2(output.contains("nested more than 64 levels deep: " +
                                 m_folder.filePath("keten/p65.vrl") + " is not checked"),
                 qPrintable(output.right(2000)));
        QVERIFY2(!output.contains("p66.vrl"), qPrintable(output.right(2000)));
    }

    void anEveningOnAStickMountedElsewhereIsComplete()
    {
        // The folder the project remembers for itself and for its files; nothing in the test
        // creates it. The check has to replace this part by piet/USB/club, where the project is
        // now, for the rows as well as for the project behind "@open".
        const QString there = QStringLiteral("/media/jan/STICK/club/");
        touch("piet/USB/club/foto/a.jpg");
        write("piet/USB/club/muziek/lied.mp3", "ID3");
        write("piet/USB/club/ander.vrl", "0\tFoto\tfoto/a.jpg\t\t0\n");
        write("piet/USB/club/avond.vrl", kInside + ("BestandEigenLocatie\t" + there +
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
        // Four rows, the nested project's row once under the row that opens it, the sum.
        QCOMPARE(output.count(u'\n'), 4 + 1 + 1);
        // Row numbers are printed from 1, so the nested row 0 reads " 1". Four more spaces for
        // depth 1 give the five spaces asked for here; a row of the evening itself would not
        // match.
        QVERIFY2(output.contains("\n     1  Foto"), qPrintable(output));
        QVERIFY2(!output.contains("missing"), qPrintable(output));
    }

    void aWindowsProjectFindsItsFilesAfterASaveHere()
    {
        // Made on drive E: and copied deep into a Linux disk with its folders.
        const IsolatedSettings isolation;
        touch("kopie/E/shows/zomer.exe");
        touch("kopie/E/avond/foto/a.jpg");
        // The project remembers E:\avond\club.vrl as its own place and now lies in kopie/E/avond.
        // One row names a file on the drive outside the project's folder, the other a path without
        // a drive letter; both must be found below kopie/E.
        write("kopie/E/avond/club.vrl", "BestandEigenLocatie\tE:\\avond\\club.vrl\n"
                                        "InternAfbeeldingen\t1\n"
                                        "0\tZomer\tE:\\shows\\zomer.exe\t\t0\n"
                                        "1\tFoto\t\\avond\\foto\\a.jpg\t\t0\n");
        MachineSettings settings(QStringLiteral("tst_eveningcheck"));
        RecordingMessageSink messages;
        ProjectFileEnvironment files{settings, messages, 1920, QString()};
        VorlentDataset project;
        VorlentDataset saved;
        project.ProjectPath = m_folder.filePath("kopie/E/avond/club.vrl");

        // The first round checks the file as it was copied. The save at the end of that round
        // writes it anew from here, and the second round loads and checks that result, so a save
        // that lost the way to the files would fail there.
        for (const char *when : {"as copied", "after a save here"}) {
            QVERIFY2(LoadProject(project.ProjectPath, project, saved, true, files), when);
            const QList<CheckedSeries> checks = EveningCheck(settings, fakeDesktop).check(project);
            QCOMPARE(checks.size(), 2);
            QVERIFY2(ProblemCount(checks) == 0, qPrintable(EveningCheckReport(checks)));
            QVERIFY(SaveProject(project, files));
        }
        // Saving records the new place of the project but leaves the path in the row as it was
        // written on Windows, so the file must stay findable with the two no longer matching.
        QCOMPARE(project.BestandEigenLocatie, project.ProjectPath);
        QCOMPARE(project.series[0].file, QStringLiteral("E:\\shows\\zomer.exe"));
    }

    void theDemoEveningIsComplete()
    {
        // Runs with no application known to the desktop, so the demo has to be complete with what
        // the program shows and plays itself. The line count is a lower bound, which leaves room
        // for rows to be added to the demo.
        for (const char *name : {"avond.vrl", "nagekomen.vrl"}) {
            QString output;
            QCOMPARE(
                runCheck(QStringLiteral(VORLENT_FIXTURES "/../../examples/demo/") + name, &output),
                0);
            QVERIFY(output.count(u'\n') >= 3);
        }
    }

    // The desktop decides: a file that no application of its own opens fails the check, and
    // passes once one does.
    void theDesktopsApplicationsDecide()
    {
        write("lees/avond.vrl", "0\tTekst\tlees.txt\t\t0\n");
        write("lees/lees.txt", "Welkom\n");
        QString output;
        // The first run knows no application for text and must name the content type it looked
        // for. The second differs in textOpener alone, so the change from 1 to 0 comes from the
        // desktop entry and its default.
        QCOMPARE(runCheck(m_folder.filePath("lees/avond.vrl"), &output), 1);
        QVERIFY2(output.contains("no program on this computer opens") &&
                     output.contains("text/plain"),
                 qPrintable(output));
        QCOMPARE(runCheck(m_folder.filePath("lees/avond.vrl"), &output, "C.UTF-8", true), 0);
    }

    // An SVG named like a photo that names a named pipe hung the check for good: its reader
    // opened the pipe and waited for a writer. It is no picture of an evening; a photo is.
    void aBackgroundThatCouldOpenOtherFilesIsNamedAtOnce_data()
    {
        QTest::addColumn<bool>("svg");
        QTest::newRow("SVG named .jpg naming a named pipe") << true;
        QTest::newRow("JPEG") << false;
    }
    void aBackgroundThatCouldOpenOtherFilesIsNamedAtOnce()
    {
        QFETCH(bool, svg);
        QDir folder(m_folder.filePath("svg"));
        QVERIFY(folder.mkpath("."));
        // Both cases use the same name, so what the previous one left there goes first.
        QFile::remove(folder.filePath("dia.jpg"));
        if (svg)
            WriteSvgNamingAPipe(folder, "dia.jpg");
        else
            writePicture("svg/dia.jpg");
        write("svg/avond.vrl", kInside + "Achtergrond\tdia.jpg\n0\tFoto\t../foto/echt.jpg\t\t0\n");
        writePicture("foto/echt.jpg");
        QString output;
        // If the reader did wait on the pipe, runCheck() would give up after ten seconds and
        // return -1, which equals neither of the values expected here.
        QCOMPARE(runCheck(folder.filePath("avond.vrl"), &output), svg ? 1 : 0);
        QCOMPARE(output.contains("background picture cannot be read as a picture: " +
                                 folder.filePath("dia.jpg")),
                 svg);
    }

    void exitStatusOfTheProgram()
    {
        write("goed.vrl",
              kInside + "Titel\tGoed\n0\tFoto\tfoto\\a.jpg\t\t0\n3\tGong\t@gong\t\t0\n");
        write("fout.vrl", kInside + "0\tFoto\tfoto\\a.jpg\t\t0\n1\tWeg\tC:\\weg\\weg.exe\t\t0\n");
        QString output;
        QCOMPARE(runCheck(m_folder.filePath("goed.vrl"), &output), 0);
        // Two rows and the sum. The title line sets a property of the project and gets no line in
        // the report.
        QCOMPARE(output.count(u'\n'), 3);
        QVERIFY(output.startsWith(" 1  Foto"));
        QVERIFY(output.contains("pictures"));
        QCOMPARE(runCheck(m_folder.filePath("fout.vrl"), &output), 1);
        QVERIFY(output.contains("external program"));
        // The same project in other languages: the exit status stays the same while the kind and
        // the word for a missing file are translated.
        QCOMPARE(runCheck(m_folder.filePath("fout.vrl"), &output, "nl_NL.UTF-8"), 1);
        QVERIFY(output.contains("afbeeldingen"));
        QVERIFY(output.contains("ontbreekt: "));
        QCOMPARE(runCheck(m_folder.filePath("fout.vrl"), &output, "de_DE.UTF-8"), 1);
        QVERIFY2(output.contains("fehlt: "), qPrintable(output));
        // A project that does not exist and one that cannot be read as a project share status 2,
        // apart from the 1 for problems within a project. In the second case nothing may appear on
        // standard output.
        QCOMPARE(runCheck(m_folder.filePath("bestaat-niet.vrl"), &output), 2);
        QCOMPARE(runCheck(QStringLiteral(VORLENT_FIXTURES "/project/binary.vrl"), &output), 2);
        QVERIFY(output.isEmpty());
        // A large film handed over in place of a project must be refused within the ten seconds
        // runCheck() allows; reading it through first would risk running past that.
        QFile film(m_folder.filePath("film.mp4"));
        QVERIFY(film.open(QIODevice::WriteOnly));
        QVERIFY(film.resize(qint64(4) * 1024 * 1024 * 1024)); // sparse: no disk space taken
        film.close();
        QCOMPARE(runCheck(film.fileName(), &output), 2);
        film.remove();
    }

    // Music that Vorlent plays itself needs a sound device; the device is asked once a check,
    // and only when such music is in the evening, nested projects included.
    void musicNeedsASoundDevice_data()
    {
        // The column "problems" counts rows and "asked" counts questions: two songs without a
        // device give two problems from a single question. With InterneAudio off, or without
        // music, the device must not be asked at all, which also keeps its absence from being
        // reported.
        QTest::addColumn<QByteArray>("evening");
        QTest::addColumn<bool>("device");
        QTest::addColumn<int>("problems");
        QTest::addColumn<int>("asked");
        const QByteArray music =
            "0\tLied\tmuziek\\lied.mp3\t\t0\n1\tNog eens\tmuziek/lied.mp3\t\t0\n";
        QTest::newRow("no device") << kInside + music << false << 2 << 1;
        QTest::newRow("a device") << kInside + music << true << 0 << 1;
        QTest::newRow("music through the desktop by choice")
            << "InterneAudio\t0\n" + music << false << 0 << 0;
        QTest::newRow("no music") << kInside + "0\tFoto\tfoto\\a.jpg\t\t0\n" << false << 0 << 0;
        QTest::newRow("music in a nested project") << kInside + "0\tGenest\tgeluid.vrl\t\t0\n"
                                                   << false << 1 << 1;
    }
    void musicNeedsASoundDevice()
    {
        QFETCH(QByteArray, evening);
        QFETCH(bool, device);
        QFETCH(int, problems);
        QFETCH(int, asked);
        const IsolatedSettings isolation;
        write("geluid.vrl", kInside + "0\tLied\tmuziek/lied.mp3\t\t0\n");
        write("muziekavond.vrl", evening);
        MachineSettings settings(QStringLiteral("tst_eveningcheck"));
        RecordingMessageSink messages;
        ProjectFileEnvironment files{settings, messages, 0, QString()};
        VorlentDataset project;
        VorlentDataset saved;
        QVERIFY(LoadProject(m_folder.filePath("muziekavond.vrl"), project, saved, true, files));
        // The function passed to the check takes the place of the real sound output, so the answer
        // is fixed by the test and the number of questions can be counted.
        int questions = 0;
        const QList<CheckedSeries> checks =
            EveningCheck(settings, fakeDesktop, true, [&questions, device] {
                ++questions;
                return device;
            }).check(project);
        QCOMPARE(ProblemCount(checks), problems);
        QCOMPARE(questions, asked);
        const QString report = EveningCheckReport(checks);
        // Equal to the number of problems, so each of them is about the sound device and none has
        // another cause.
        QCOMPARE(report.count("no sound device can be opened here"), problems);
    }

    // The program itself on a computer whose audio library finds no output.
    void theCheckNamesAMissingSoundDevice()
    {
        write("zonder geluid.vrl", kInside + "0\tLied\tmuziek/lied.mp3\t\t0\n");
        QString output;
        // The audio library knows no driver of this name and so cannot open an output. The run
        // after it, without the override, must pass, which shows that the song itself is in order.
        QCOMPARE(runCheck(m_folder.filePath("zonder geluid.vrl"), &output, "C.UTF-8", false,
                          "no-such-driver"),
                 1);
        QVERIFY2(output.contains("no sound device can be opened here"), qPrintable(output));
        QCOMPARE(runCheck(m_folder.filePath("zonder geluid.vrl"), &output), 0);
    }

    // Two evenings that hand over to each other by "@open" are complete, in every language.
    void notesLeaveTheExitStatusAlone_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("sum");
        QTest::newRow("en") << "C.UTF-8" << "note: returns to "
                            << "Everything the evening needs is there. Notes: 2.";
        QTest::newRow("nl") << "nl_NL.UTF-8" << "opmerking: keert terug naar "
                            << "Alles wat de avond nodig heeft is aanwezig. Opmerkingen: 2.";
        QTest::newRow("de") << "de_DE.UTF-8" << "Hinweis: kehrt zurück zu "
                            << "Alles, was der Abend braucht, ist da. Hinweise: 2.";
    }

    void notesLeaveTheExitStatusAlone()
    {
        QFETCH(QString, locale);
        QFETCH(QString, note);
        QFETCH(QString, sum);
        // The two notes come from different places: eerste.vrl has the old version and so margins
        // in pixels, and tweede.vrl leads back to eerste.vrl with "@open". tweede.vrl adds none
        // for its own margins, having the new version.
        write("twee/eerste.vrl", kInside + "BestandVersie\t001.000.020.000\nMarge\t40\n"
                                           "0\tFoto\t../foto/a.jpg\t\t0\n"
                                           "1\tTweede\t@open\ttweede.vrl\t0\n");
        write("twee/tweede.vrl", "BestandVersie\t002.000.000.001\nMarge\t4\n"
                                 "0\tEerste\t@open\teerste.vrl\t0\n");
        QString output;
        // Notes must leave the status at 0, so that a script that looks at it does not take a
        // remark for a fault.
        QCOMPARE(runCheck(m_folder.filePath("twee/eerste.vrl"), &output, locale), 0);
        QVERIFY2(output.contains(note) && output.endsWith(sum + u'\n'), qPrintable(output));
    }
};

// A core application is enough here: QImage reads and writes files without a screen, and the
// program itself runs as a separate process.
QTEST_GUILESS_MAIN(TestEveningCheck)
#include "tst_eveningcheck.moc"

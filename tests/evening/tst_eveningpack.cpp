/*
 * Packs small made-up evenings into a folder and checks the copy, the messages and what stays
 * untouched. Each case writes its projects, pictures and scripts below one temporary folder; it
 * then either starts the built program and looks at exit code and output, or loads the project in
 * this process and calls the packer, whose options let a test answer the question, the free space
 * and the progress itself. Smaller cases call the path rules and the folder writer directly.
 * Listings of a folder taken before and after show whether anything was written.
 */
#include "evening/eveningpacker.h"
#include "evening/folderwriter.h"
#include "evening/packplan.h"
#include "project/machinesettings.h"
#include "project/projectfile.h"
#include "project/textencoding.h"
#include "project/vorlentdataset.h"
#include "support/isolatedsettings.h"
#include "support/recordingmessagesink.h"
#include "support/monowav.h"

#include <QDirIterator>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// The temporary folder is shared by all cases and lasts as long as the object, so each case works
// under a base name of its own. The data-driven ones that write files put the row's tag or size in
// that name, otherwise a row would find the files of the one before it.
class TestEveningPack : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;

    QString path(const QString &name) const { return m_root.filePath(name); }

    // Makes the folders above the file first and replaces what the file held. A failed QVERIFY
    // leaves just this helper: the failure is recorded, but the calling test goes on with its next
    // line.
    void write(const QString &name, const QByteArray &content)
    {
        QDir().mkpath(QFileInfo(path(name)).absolutePath());
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }
    void writePicture(const QString &name)
    {
        QDir().mkpath(QFileInfo(path(name)).absolutePath());
        // The format follows from the suffix of the name, so a name given here needs one that
        // QImage can write, as .jpg or .JPG.
        QImage picture(8, 6, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        QVERIFY(picture.save(path(name)));
    }

    // Every file under folder with its size and time: what "nothing changed" compares.
    static QStringList listing(const QString &folder)
    {
        QStringList files;
        // Hidden entries count, so a temporary file left behind shows up as a difference. Folders
        // count as well: a file added or removed changes the time of the folder it is in. A folder
        // that does not exist gives an empty list, which is how the tests see that a target was
        // not even made.
        QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo info(it.next());
            files.append(QStringLiteral("%1 %2 %3").arg(
                info.filePath(), QString::number(info.size()),
                info.lastModified().toString(Qt::ISODateWithMs)));
        }
        // The iterator promises no order, and two listings are compared as whole lists.
        files.sort();
        return files;
    }

    // As the reader takes it: UTF-8 when it is, else Windows-1252, which the writer prefers.
    static QString projectText(const QString &file)
    {
        QFile project(file);
        if (!project.open(QIODevice::ReadOnly))
            return {};
        const QByteArray bytes = project.readAll();
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString text = utf8.decode(bytes);
        // The decoder knows of an error only after decode has run over the bytes. Example: één.jpg
        // in Windows-1252 starts with the bytes E9 E9 6E, which is not valid UTF-8, so the bytes
        // are decoded a second time as Windows-1252.
        return utf8.hasError() ? TextEncoding::decodeWindows1252(bytes) : text;
    }

    struct Run
    {
        // Stays -1 when the program did not start or did not finish in time. A test that expects a
        // refusal therefore compares with 1, or rules out -1 besides 0, so that a hang does not
        // pass for a refusal.
        int exitCode = -1;
        QString output;
    };
    // wrapper: a command that runs the program (given as its last arguments) in its own way.
    Run run(const QStringList &arguments, const QStringList &wrapper = {})
    {
        QProcess process;
        const QString program = QStringLiteral(VORLENT_BINARY_DIR "/vorlent");
        if (wrapper.isEmpty()) {
            process.setProgram(program);
            process.setArguments(arguments);
        } else {
            process.setProgram(wrapper.first());
            // The wrapper's own arguments come first, then the program, then its arguments. With
            // the wrapper {"sh", "-c", script, "sh", "4m", folder} the script sees 4m as $1, the
            // folder as $2 and the program from $3 on.
            process.setArguments(wrapper.mid(1) + QStringList{program} + arguments);
        }
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The tests look for English phrases and for names such as één.jpg in the output, so
        // neither the language nor the character set may come from whoever runs them.
        environment.remove("LANGUAGE");
        environment.insert("LC_ALL", "C.UTF-8");
        // The program takes the test's folder for the home. This keeps the user's own settings out
        // of it, and it makes home/.ssh below the temporary folder count as a hidden folder of the
        // home in the refusal cases.
        environment.insert("HOME", path("home"));
        environment.insert("XDG_CONFIG_HOME", path("home/config"));
        process.setProcessEnvironment(environment);
        process.start();
        // Returning here destroys the process object, which kills a program that is still running,
        // so a hang does not outlive the test.
        if (!process.waitForFinished(20000))
            return {};
        // All of the standard output comes first and all of the error output after it, so the
        // order of lines between the two says nothing about which was written earlier.
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput() +
                                                      process.readAllStandardError())};
    }

    // An evening with files in its folder and elsewhere, a nested project that uses a file of
    // its own elsewhere, a show that runs directly, the own gong, and names with blanks and
    // letters beyond ASCII, one stored the Windows way.
    QString makeEvening(const QString &base)
    {
        const QString club = base + "/Club avond Zürich";
        writePicture(club + "/achtergrond.jpg");
        writePicture(club + "/foto/één.jpg");
        writePicture(club + "/foto/brug over.jpg");
        // No row names this file; the first row says just @gong. That it is in the copy anyway is
        // checked in the first test.
        write(club + "/avond.wav", ShortWav());
        write(club + "/shows/korte show.sh", "#!/bin/sh\nexit 0\n");
        // The write leaves an ordinary file. The added bit makes it a program, and lets the first
        // test check that the copy can still be run.
        QFile::setPermissions(path(club + "/shows/korte show.sh"),
                              QFile::permissions(path(club + "/shows/korte show.sh")) |
                                  QFileDevice::ExeOwner);
        writePicture(base + "/elders/Reis naar Noorwegen/kaart.jpg");
        writePicture(base + "/elders/Reis naar Noorwegen/fjord.jpg");
        writePicture(base + "/ergens/bos.jpg");
        // The nested project names its picture by absolute path, outside the evening's folder. The
        // copy must rewrite this reference too, relative to the folder of the nested project and
        // not to that of the main one.
        write(club + "/genest/nagekomen.vrl", "0\tHet bos\t" + path(base + "/ergens/bos.jpg").toUtf8() +
                                                  "\t\t0\n1\tTerug\t@back\t\t0\n");
        const QByteArray elders = path(base + "/elders/Reis naar Noorwegen/").toUtf8();
        // The references are mixed on purpose: absolute and relative, with a backslash and with a
        // slash, one file and several with a semicolon between them. Rows count from 0 here while
        // the folders in the copy count from 1, so row 2 ends up in "03 Reis naar Noorwegen" and
        // row 0 of the nested project in "genest/01 Het bos". The unknown key is there to see that
        // it survives the rewriting.
        write(club + "/avond.vrl",
              "BestandSoort\tVRL\nBestandEigenLocatie\t" + path(club + "/avond.vrl").toUtf8() +
                  "\nTitel\tClubavond\nAchtergrond\t" + path(club + "/achtergrond.jpg").toUtf8() +
                  "\nInternAfbeeldingen\t1\nInterneVRL\t1\nOnbekendeSleutel\tblijft\n"
                  "0\tWelkom\t@gong\t\t0\n"
                  "1\tFoto's\tfoto\\één.jpg;foto/brug over.jpg\tzoom\t0\n"
                  "2\tReis naar Noorwegen\t" +
                  elders + "kaart.jpg;" + elders + "fjord.jpg\t\t0\n"
                  "3\tKorte show\tshows/korte show.sh\t\t-3\n"
                  "4\tNagekomen\tgenest/nagekomen.vrl\t\t0\n");
        return path(club + "/avond.vrl");
    }

private slots:
    // Runs before the other cases and makes the folder that XDG_CONFIG_HOME points at, so the home
    // holds exactly one entry from the start.
    void initTestCase() { QDir().mkpath(path("home/config")); }

    void aPackedEveningRunsWithoutTheOriginal()
    {
        const QString project = makeEvening("origineel");
        const QString stick = path("stick/Avond ä");
        // Taken before packing, with the times, so that a file of the original that is rewritten
        // with the same content is noticed too.
        const QStringList before = listing(path("origineel"));

        const Run packed = run({"--pack", "--yes", stick, project});
        QVERIFY2(packed.exitCode == 0, qPrintable(packed.output));
        QCOMPARE(listing(path("origineel")), before);
        // The one entry is the config folder of initTestCase; more would mean that packing left
        // something in the home. Qt runs the cases in the order they are declared, and this one
        // has to stay ahead of the case that writes home/.ssh, which would add entries.
        QVERIFY2(listing(path("home")).size() == 1, qPrintable(listing(path("home")).join('\n')));

        // Inside the folder in their places, from elsewhere in a folder per row.
        for (const char *name :
             {"avond.vrl", "avond.wav", "achtergrond.jpg", "foto/één.jpg", "foto/brug over.jpg",
              "shows/korte show.sh", "03 Reis naar Noorwegen/kaart.jpg",
              "03 Reis naar Noorwegen/fjord.jpg", "genest/nagekomen.vrl",
              "genest/01 Het bos/bos.jpg"})
            QVERIFY2(QFileInfo::exists(stick + '/' + name), name);
        QVERIFY(QFileInfo(stick + "/shows/korte show.sh").isExecutable());

        const QString text = projectText(stick + "/avond.vrl");
        QVERIFY2(!text.contains(path("origineel")), qPrintable(text));
        // The project's own location is the one absolute path expected in the copy, and it must be
        // the new one. The other references are relative, so they hold wherever the folder is put.
        QVERIFY(text.contains("BestandEigenLocatie\t" + stick + "/avond.vrl\n"));
        QVERIFY(text.contains("Achtergrond\tachtergrond.jpg\n"));
        QVERIFY(text.contains("1\tFoto's\tfoto/één.jpg;foto/brug over.jpg\tzoom\t0\n"));
        QVERIFY(text.contains("2\tReis naar Noorwegen\t03 Reis naar Noorwegen/kaart.jpg;"
                              "03 Reis naar Noorwegen/fjord.jpg\t\t0\n"));
        QVERIFY(text.contains("3\tKorte show\tshows/korte show.sh\t\t-3\n"));
        QVERIFY(text.contains("OnbekendeSleutel\tblijft\n"));
        const QString nestedText = projectText(stick + "/genest/nagekomen.vrl");
        QVERIFY2(nestedText.contains("0\tHet bos\t01 Het bos/bos.jpg\t\t0\n"),
                 qPrintable(nestedText));

        // The original goes; the copy alone is the evening.
        QVERIFY(QDir().rename(path("origineel"), path("weg")));
        const Run checked = run({"--check", stick + "/avond.vrl"});
        QVERIFY2(checked.exitCode == 0, qPrintable(checked.output));
        // Het bos is a row of the nested project and not of the main one, so this line shows that
        // the check went into the nested project as well.
        QVERIFY2(checked.output.contains("\n     1  Het bos"), qPrintable(checked.output));

        // Again into the same folder: nothing is replaced unless asked.
        QVERIFY(QDir().rename(path("weg"), path("origineel")));
        // Taken again after the check and before the second run, so the comparison covers the
        // refused run alone.
        const QStringList packedOnce = listing(stick);
        const Run again = run({"--pack", "--yes", stick, project});
        QCOMPARE(again.exitCode, 1);
        QVERIFY2(again.output.contains("would be replaced"), qPrintable(again.output));
        QCOMPARE(listing(stick), packedOnce);
        // Here --yes stands after the folder and the project, which also checks that an option is
        // accepted in that place.
        const Run forced = run({"--pack", "--force", stick, project, "--yes"});
        QVERIFY2(forced.exitCode == 0, qPrintable(forced.output));
    }

    // Links already in the folder: nothing is written through them, with --force neither, and
    // nothing is written at all. at: where the link is; to: what it points at.
    void linksInTheFolderAreRefused_data()
    {
        QTest::addColumn<QString>("at");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("force");
        // buiten/nieuw.jpg does not exist. Writing through the link would create it, and the
        // listing of the folder outside would show a file more.
        QTest::newRow("dangling link at a row's file") << "foto/één.jpg"
                                                       << "buiten/nieuw.jpg" << false;
        QTest::newRow("dangling link with --force") << "foto/één.jpg"
                                                    << "buiten/nieuw.jpg" << true;
        QTest::newRow("linked row folder") << "03 Reis naar Noorwegen"
                                           << "buiten" << false;
        QTest::newRow("link to a file with --force") << "achtergrond.jpg"
                                                     << "buiten/van mij.jpg" << true;
        QTest::newRow("link at the project's name") << "avond.vrl"
                                                    << "buiten/van mij.jpg" << true;
    }
    void linksInTheFolderAreRefused()
    {
        QFETCH(QString, at);
        QFETCH(QString, to);
        QFETCH(bool, force);
        const QString base = QStringLiteral("link %1").arg(QTest::currentDataTag());
        const QString project = makeEvening(base);
        write(base + "/buiten/van mij.jpg", "mine");
        const QString stick = path(base + "/stick");
        // Only the folders above the link are made, since QFile::link needs the name itself to be
        // free. For "foto/één.jpg" that is stick/foto, for "avond.vrl" the stick itself.
        QVERIFY(QDir().mkpath(QFileInfo(stick + '/' + at).absolutePath()));
        QVERIFY(QFile::link(path(base + '/' + to), stick + '/' + at));
        const QStringList outsideBefore = listing(path(base + "/buiten"));
        const QStringList stickBefore = listing(stick);

        QStringList arguments{"--pack", "--yes", stick, project};
        if (force)
            arguments.append("--force");
        const Run packed = run(arguments);
        QCOMPARE(packed.exitCode, 1);
        QVERIFY2(packed.output.contains("nothing is written through a link") &&
                     packed.output.contains(at),
                 qPrintable(packed.output));
        // Both sides are compared: the folder the links point into, and the stick, where files
        // without any link in their way must not have been copied either.
        QCOMPARE(listing(path(base + "/buiten")), outsideBefore);
        QCOMPARE(listing(stick), stickBefore);
    }

    // Files an evening has no reason to hold are named and nothing is copied, --yes or not.
    void privateAndSystemFilesAreRefused_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("named");
        QTest::newRow("hidden folder of the home")
            << path("home/.ssh/id_ed25519") << path("home/.ssh/id_ed25519");
        // The row names the link, but the message must name the file behind it. The rule thus has
        // to look at where a path ends up and not at how it is written in the project.
        QTest::newRow("through a link beside the evening")
            << "sleutel" << path("home/.ssh/id_ed25519");
        QTest::newRow("the environment") << "/proc/self/environ"
                                         << "/proc/self/environ";
    }
    void privateAndSystemFilesAreRefused()
    {
        QFETCH(QString, file);
        QFETCH(QString, named);
        // Written here and not in the data function, as the home it belongs to is the one that
        // run() hands to the program.
        write("home/.ssh/id_ed25519", "secret");
        const QString base = QStringLiteral("prive %1").arg(QTest::currentDataTag());
        const QString club = path(base + "/club");
        QVERIFY(QDir().mkpath(club));
        QVERIFY(QFile::link(path("home/.ssh/id_ed25519"), club + "/sleutel"));
        writePicture(base + "/club/bos.jpg");
        // The picture in row 0 is an ordinary one from the evening's own folder. It must stay
        // behind too: one refused file stops the whole pack instead of being left out of it.
        write(base + "/club/avond.vrl",
              "0\tBos\tbos.jpg\t\t0\n1\tMee\t" + file.toUtf8() + "\t\t0\n");
        const QString stick = path(base + "/stick");

        const Run packed = run({"--pack", "--yes", stick, club + "/avond.vrl"});
        QCOMPARE(packed.exitCode, 1);
        QVERIFY2(packed.output.contains("not taken along: ") && packed.output.contains(named) &&
                     packed.output.contains("Nothing was copied."),
                 qPrintable(packed.output));
        QVERIFY(listing(stick).isEmpty());
    }

    // Off a terminal the files from elsewhere are listed and only --yes copies them; the
    // question gets exactly those files.
    void filesFromOutsideAreListedFirst()
    {
        const QString project = makeEvening("buitenaf");
        const QString stick = path("buitenaf/stick");
        // The program's input is a pipe of QProcess and not a terminal, so it cannot ask. Without
        // --yes it has to stop with the list.
        const Run refused = run({"--pack", stick, project});
        QCOMPARE(refused.exitCode, 1);
        QVERIFY2(refused.output.contains("lie outside the evening's folder") &&
                     refused.output.contains(path("buitenaf/ergens/bos.jpg")) &&
                     refused.output.contains("add --yes"),
                 qPrintable(refused.output));
        // A picture from inside the evening's folder does not belong in the list of files from
        // elsewhere.
        QVERIFY(!refused.output.contains("één.jpg"));
        QVERIFY(listing(stick).isEmpty());

        // Declared before the machine settings, so it is in place when they are made and goes only
        // after they are gone.
        const IsolatedSettings isolation;
        MachineSettings settings(QStringLiteral("tst_eveningpack"));
        RecordingMessageSink messages;
        ProjectFileEnvironment files{settings, messages, 0, QString()};
        VorlentDataset evening;
        VorlentDataset saved;
        QVERIFY(LoadProject(project, evening, saved, true, files));
        PackOptions options;
        QStringList asked;
        // Answers no, which must end in Cancelled with nothing written. The list is kept to
        // compare afterwards; it includes the picture that only the nested project uses, so the
        // nested projects have been read before the question comes.
        options.confirmOutside = [&asked](const QStringList &outside) {
            asked = outside;
            return false;
        };
        const PackResult stopped = EveningPacker(settings).pack(evening, stick, options);
        QCOMPARE(stopped.outcome, PackResult::Outcome::Cancelled);
        asked.sort();
        const QString elders = path("buitenaf/elders/Reis naar Noorwegen/");
        QCOMPARE(asked, QStringList({elders + "fjord.jpg", elders + "kaart.jpg",
                                     path("buitenaf/ergens/bos.jpg")}));
        QVERIFY(listing(stick).isEmpty());
    }

    // On a FAT or exFAT stick names that differ in case only are one file: they get two.
    void namesDifferingInCaseOnlyGetTwo()
    {
        // The two paths differ in the case of folder, name and suffix, yet are one file where case
        // does not count. The first keeps its name and the second becomes "Foto/brug (2).JPG": the
        // number goes before the suffix, and the letters stay as they were. The temporary folder
        // must itself tell case apart, or the second picture would overwrite the first.
        writePicture("hoofd/club/foto/Brug.jpg");
        writePicture("hoofd/club/Foto/brug.JPG");
        writePicture("hoofd/elders/Kaart.jpg");
        writePicture("hoofd/ander/kaart.jpg");
        const QString elders = path("hoofd/elders/Kaart.jpg");
        const QString ander = path("hoofd/ander/kaart.jpg");
        write("hoofd/club/avond.vrl",
              "InternAfbeeldingen\t1\n0\tBruggen\tfoto/Brug.jpg;Foto/brug.JPG\t\t0\n"
              "1\tKaarten\t" +
                  elders.toUtf8() + ';' + ander.toUtf8() + "\t\t0\n");
        const QString stick = path("hoofd/stick");
        const Run packed = run({"--pack", "--yes", stick, path("hoofd/club/avond.vrl")});
        QVERIFY2(packed.exitCode == 0, qPrintable(packed.output));
        const QString text = projectText(stick + "/avond.vrl");
        QVERIFY2(text.contains("0\tBruggen\tfoto/Brug.jpg;Foto/brug (2).JPG\t\t0\n") &&
                     text.contains("1\tKaarten\t02 Kaarten/Kaart.jpg;02 Kaarten/kaart (2).jpg"),
                 qPrintable(text));
        for (const char *name : {"foto/Brug.jpg", "Foto/brug (2).JPG", "02 Kaarten/Kaart.jpg",
                                 "02 Kaarten/kaart (2).jpg"})
            QVERIFY2(QFileInfo::exists(stick + '/' + name), name);
    }

    // The title is cut between two letters as the reader sees them, so the folder's name is
    // whole text on every file system.
    void rowFolderTitlesAreCutBetweenLetters_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("folder");
        // The cases put the cut at 60 UTF-16 units. An emoji takes two: after 58 letters it just
        // fits (60), after 59 it would be split (61) and goes entirely. A flag is two such pairs,
        // so after 58 letters it would need 62; keeping its first half would leave a different
        // sign. With the accent, the e is unit 60 and its mark unit 61, so both go.
        const QString a59(59, u'a');
        QTest::newRow("short") << "Reis: Noorwegen?"
                               << "03 Reis_ Noorwegen_";
        QTest::newRow("emoji across the cut") << a59 + "😀 verder"
                                              << "03 " + a59;
        QTest::newRow("emoji before the cut") << QString(58, u'a') + "😀 verder"
                                              << "03 " + QString(58, u'a') + "😀";
        QTest::newRow("flag across the cut") << QString(58, u'a') + "🇳🇱"
                                             << "03 " + QString(58, u'a');
        QTest::newRow("accent across the cut") << a59 + "e\u0301"
                                               << "03 " + a59;
        QTest::newRow("only an emoji") << "😀"
                                       << "03 😀";
        // Blanks and dots alone leave no title, and then the number stands without a blank behind
        // it.
        QTest::newRow("nothing left") << " . "
                                      << "03";
    }
    void rowFolderTitlesAreCutBetweenLetters()
    {
        QFETCH(QString, title);
        QFETCH(QString, folder);
        // The row index counts from 0 and the number in the name from 1, in two digits: index 2
        // gives "03".
        const QString name = PackRowFolderName(2, title);
        QCOMPARE(name, folder);
        // Half of a surrogate pair cannot be written as UTF-8 and would come back as another
        // character, so the round trip fails if the cut went through one.
        QCOMPARE(QString::fromUtf8(name.toUtf8()), name);
    }

    void refusedSources_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("refused");
        // The rule works on the path and the given home; the people's folders in these rows need
        // not exist. What is refused is a hidden folder directly in this home, with everything
        // under it. A hidden file there, a hidden folder deeper down and another user's folder are
        // let through.
        QTest::newRow("hidden folder of the home") << "/thuis/piet/.ssh/id_ed25519" << true;
        QTest::newRow("deep in one") << "/thuis/piet/.config/vorlent/a.ini" << true;
        QTest::newRow("hidden file of the home") << "/thuis/piet/.foto.jpg" << false;
        QTest::newRow("hidden folder below the home's") << "/thuis/piet/Avond/.oud/a.jpg" << false;
        QTest::newRow("an evening in the home") << "/thuis/piet/Avond/a.jpg" << false;
        QTest::newRow("another's hidden folder") << "/thuis/jan/.ssh/id" << false;
        QTest::newRow("system") << "/etc/shadow" << true;
        QTest::newRow("devices") << "/dev/sda" << true;
        QTest::newRow("kernel") << "/sys/kernel/notes" << true;
        // Begins with the letters of /etc but is another folder, so the comparison has to go by
        // whole path parts.
        QTest::newRow("a name like a system folder") << "/etcetera/a.jpg" << false;
        // Written out, this is /thuis/piet/.ssh/id. The dots must be resolved before the path is
        // compared, or it would pass as a file in Avond.
        QTest::newRow("climbing back") << "/thuis/piet/Avond/../.ssh/id" << true;
    }
    void refusedSources()
    {
        QFETCH(QString, file);
        QFETCH(bool, refused);
        QCOMPARE(IsRefusedPackSource(file, QStringLiteral("/thuis/piet")), refused);
    }

    // What the copy writes never goes through a link, even one that came after the look: a
    // linked folder fails the write, a link at the name is replaced itself.
    void theWriterFollowsNoLink_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("written");
        QTest::newRow("linked folder") << "rij" << "buiten" << false;
        QTest::newRow("link at the name") << "rij/a.jpg" << "buiten/van mij.jpg" << true;
        QTest::newRow("dangling link at the name") << "rij/a.jpg" << "buiten/nieuw.jpg" << true;
    }
    void theWriterFollowsNoLink()
    {
        QFETCH(QString, link);
        QFETCH(QString, to);
        QFETCH(bool, written);
        const QString name = QStringLiteral("schrijver %1").arg(QTest::currentDataTag());
        const QString base = path(name);
        write(name + "/buiten/van mij.jpg", "mine");
        QVERIFY(QDir().mkpath(base + "/stick/rij"));
        // The folder just made has to give way where the link takes its place, as QFile::link does
        // not replace an existing name.
        if (link == "rij")
            QVERIFY(QDir(base + "/stick").rmdir("rij"));
        QVERIFY(QFile::link(base + '/' + to, base + "/stick/" + link));
        const QStringList outside = listing(base + "/buiten");

        FolderWriter writer(base + "/stick", "rij/a.jpg");
        // Stops at the first step that fails, so done is true only when the file was opened,
        // written and committed. Which step refuses the linked folder is left open here.
        const bool done = writer.open() && writer.write("copy") && writer.commit(0640);
        QCOMPARE(done, written);
        // Holds in the successful cases as well: the link at the name is gone afterwards, but the
        // file it pointed at is as it was, and a missing one has not been created.
        QCOMPARE(listing(base + "/buiten"), outside);
        if (written) {
            const QFileInfo copy(base + "/stick/rij/a.jpg");
            QVERIFY(!copy.isSymLink());
            QCOMPARE(copy.size(), 4);
            // The mask drops Qt's separate owner bits and keeps those of user, group and others.
            // Mode 0640 then reads as read and write for the user and read for the group.
            QCOMPARE(copy.permissions() & 0x0fff,
                     QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ReadGroup);
        }
        // Looks for a leftover temporary file, hidden ones included. The finished a.jpg does not
        // match, for it has no dot in front of its name. With the linked folder this path leads to
        // the folder outside, where nothing may be left either.
        QCOMPARE(QDir(QFileInfo(base + "/stick/rij/a.jpg").absolutePath())
                     .entryList(QDir::Hidden | QDir::Files)
                     .filter(".a.jpg"),
                 QStringList());
    }

    // A chain of a thousand projects each opening the next: packing ends with the limit named
    // and copies nothing.
    void aDeepChainOfNestedProjectsIsRefused()
    {
        // Project p0 opens p1, and so on up to p999, which opens the empty p1000 written below.
        // All are in one folder, so no --yes is needed for files from elsewhere.
        for (int level = 0; level < 1000; ++level)
            write(QStringLiteral("keten/p%1.vrl").arg(level),
                  QStringLiteral("InterneVRL\t1\n0\tVolgende\tp%1.vrl\t\t0\n")
                      .arg(level + 1)
                      .toUtf8());
        write("keten/p1000.vrl", "");
        const QString stick = path("keten stick");
        const Run packed = run({"--pack", stick, path("keten/p0.vrl")});
        QVERIFY2(packed.exitCode != 0 && packed.exitCode != -1, qPrintable(packed.output));
        // p0 is the evening itself and p1 lies one level deep, so p64 is the last one allowed and
        // p65 the first beyond the limit.
        QVERIFY2(
            packed.output.contains(path("keten/p65.vrl") + " is nested more than 64 levels deep"),
            qPrintable(packed.output));
        QVERIFY(listing(stick).isEmpty());
    }

    // The packer is told that 1000 bytes are free. It has to add up what the evening needs and
    // compare before it makes the target folder or copies a file.
    void aFullTargetIsRefusedBeforeCopying()
    {
        const IsolatedSettings isolation;
        MachineSettings settings(QStringLiteral("tst_eveningpack"));
        RecordingMessageSink messages;
        ProjectFileEnvironment files{settings, messages, 0, QString()};
        VorlentDataset project;
        VorlentDataset saved;
        QVERIFY(LoadProject(makeEvening("vol"), project, saved, true, files));

        PackOptions options;
        QString askedFor;
        options.freeBytes = [&askedFor](const QString &folder) {
            askedFor = folder;
            return qint64(1000);
        };
        const QString stick = path("volle stick/avond");
        // Only the parent is made. The target itself does not exist yet, so the free space has to
        // be asked of the nearest folder above it that does, which is what askedFor shows.
        QVERIFY(QDir().mkpath(path("volle stick")));
        const PackResult result = EveningPacker(settings).pack(project, stick, options);
        QCOMPARE(result.outcome, PackResult::Outcome::NotEnoughSpace);
        // The result also carries the size needed, which must be more than the 1000 bytes on offer
        // for the refusal to make sense.
        QVERIFY(result.bytes > 1000);
        QCOMPARE(askedFor, path("volle stick"));
        QVERIFY2(result.message.contains("Not enough free space"), qPrintable(result.message));
        QVERIFY(listing(path("volle stick")).isEmpty());
    }

    // Where a show that runs as a program lies: is the folder its own, to be packed with it?
    void ownShowFolders_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("own");
        // The evening's folder holds a project itself, while eigen/diep/shows has one only in a
        // folder below it, with the suffix in capitals. Both must count as not a show's own
        // folder, since packing either as such would drag a whole evening along.
        write("eigen/evening/avond.vrl", "");
        write("eigen/evening/shows/reis/diashow.sh", "");
        write("eigen/diep/shows/x.sh", "");
        write("eigen/diep/shows/genest/ander.VRL", "");
        // This home is never created, and a folder in it is still judged, so for these rows the
        // answer comes from the path.
        const QString home = path("eigen/thuis");
        QTest::newRow("a show's folder in the evening") << path("eigen/evening/shows/reis") << true;
        QTest::newRow("a show's folder in the home") << home + "/shows/reis" << true;
        QTest::newRow("the evening's folder") << path("eigen/evening") << false;
        QTest::newRow("a project further down") << path("eigen/diep/shows") << false;
        QTest::newRow("the home") << home << false;
        QTest::newRow("above the home") << path("eigen") << false;
        QTest::newRow("a hidden folder of the home") << home + "/.local/bin" << false;
        QTest::newRow("the root") << "/" << false;
        QTest::newRow("a folder of the system") << "/usr/bin" << false;
        QTest::newRow("a stick under /run/media") << "/run/media/jan/STICK/show" << true;
        QTest::newRow("the downloads")
            << QStandardPaths::writableLocation(QStandardPaths::DownloadLocation) << false;
        // This concerns the temporary folder itself and not what is below it: the test's own files
        // normally lie there, and the first row still expects a yes.
        QTest::newRow("the temporary folder") << QDir::tempPath() << false;
    }
    void ownShowFolders()
    {
        QFETCH(QString, folder);
        QFETCH(bool, own);
        QCOMPARE(IsOwnShowFolder(folder, path("eigen/thuis")), own);
    }

    // A slide show reads its pictures beside it: it goes with its folder, from inside the
    // evening's folder in its place, from outside as the row's folder. A show in the evening's
    // own folder, and a document, go alone.
    void anExecutableShowIsPackedWithItsOwnFolder()
    {
        const IsolatedSettings isolation;
        MachineSettings settings(QStringLiteral("tst_eveningpack"));
        // Makes a script that its owner may run. That bit sets a show, which takes its folder
        // along, apart from a document, which goes alone.
        const auto program = [this](const QString &name) {
            write(name, "#!/bin/sh\nexit 0\n");
            QFile::setPermissions(path(name),
                                  QFile::permissions(path(name)) | QFileDevice::ExeOwner);
        };
        const QString club = "dias/club";
        program(club + "/shows/reis/diashow.sh");
        writePicture(club + "/shows/reis/dias/1.jpg");
        writePicture(club + "/shows/reis/dias/2.jpg");
        // A link inside a show's folder that leads out of it. It is missing from the expected list
        // below: the folder is taken along, but what the link points at is not.
        QVERIFY(QFile::link("/etc/hostname", path(club + "/shows/reis/dias/link")));
        program("dias/elders/film/speel.sh");
        write("dias/elders/film/data/tekst.txt", "tekst");
        write("dias/elders/film/.instelling", "1");
        program(club + "/los.sh");
        // Lies beside los.sh in the evening's own folder. That folder is not the show's, so this
        // file must not be in the copy; extra.txt beside the document stays behind for the same
        // kind of reason.
        write(club + "/los-data.txt", "los");
        write("dias/docs/uitleg.pdf", "%PDF-1.4\n");
        write("dias/docs/extra.txt", "extra");
        // Row 3 names a picture that already comes along with the folder of row 0. It must be in
        // the copy once, in its place, without a "(2)" name.
        write(club + "/avond.vrl",
              "BestandSoort\tVRL\nInternAfbeeldingen\t1\n"
              "0\tDiashow\tshows/reis/diashow.sh\t\t0\n"
              "1\tVan elders\t" + path("dias/elders/film/speel.sh").toUtf8() + "\t\t0\n"
              "2\tLos\tlos.sh\t\t0\n"
              "3\tFoto\tshows/reis/dias/2.jpg\t\t0\n"
              "4\tUitleg\t" + path("dias/docs/uitleg.pdf").toUtf8() + "\t\t0\n");
        RecordingMessageSink messages;
        ProjectFileEnvironment files{settings, messages, 0, QString()};
        VorlentDataset project;
        VorlentDataset saved;
        QVERIFY(LoadProject(path(club + "/avond.vrl"), project, saved, true, files));

        const QString stick = path("dias/stick");
        // With default options there is no confirmOutside, and the files from elsewhere are then
        // packed without a question.
        const PackResult result = EveningPacker(settings).pack(project, stick, PackOptions());
        QVERIFY2(result.outcome == PackResult::Outcome::Packed, qPrintable(result.message));
        QStringList packed;
        QDirIterator it(stick, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString entry = it.next();
            if (!QFileInfo(entry).isDir())
                packed.append(QDir(stick).relativeFilePath(entry));
        }
        packed.sort();
        // The whole list is compared, so a file too many fails as well as one missing. The
        // parentheses around the list are needed: the preprocessor does not see braces as grouping
        // and would split the macro's arguments at the commas.
        QCOMPARE(packed, (QStringList{"02 Van elders/.instelling", "02 Van elders/data/tekst.txt",
                                      "02 Van elders/speel.sh", "05 Uitleg/uitleg.pdf", "avond.vrl",
                                      "los.sh", "shows/reis/dias/1.jpg", "shows/reis/dias/2.jpg",
                                      "shows/reis/diashow.sh"}));
        QVERIFY(QFileInfo(stick + "/02 Van elders/speel.sh").isExecutable());
        const QString text = projectText(stick + "/avond.vrl");
        QVERIFY2(text.contains("0\tDiashow\tshows/reis/diashow.sh\t\t0\n"), qPrintable(text));
        QVERIFY2(text.contains("1\tVan elders\t02 Van elders/speel.sh\t\t0\n"), qPrintable(text));
        QVERIFY2(text.contains("3\tFoto\tshows/reis/dias/2.jpg\t\t0\n"), qPrintable(text));
    }

    // A chroot or container whose mount table does not match its root cannot tell the free space.
    void freeSpaceThatIsNotKnownDoesNotRefuse()
    {
        const IsolatedSettings isolation;
        MachineSettings settings(QStringLiteral("tst_eveningpack"));
        RecordingMessageSink messages;
        ProjectFileEnvironment files{settings, messages, 0, QString()};
        VorlentDataset project;
        VorlentDataset saved;
        QVERIFY(LoadProject(makeEvening("onbekend"), project, saved, true, files));

        PackOptions options;
        // An empty optional means not known, which is something else than 0 bytes free. The packer
        // must go on and copy.
        options.freeBytes = [](const QString &) { return std::optional<qint64>(); };
        const QString stick = path("onbekende stick/avond");
        const PackResult result = EveningPacker(settings).pack(project, stick, options);
        QVERIFY2(result.outcome == PackResult::Outcome::Packed, qPrintable(result.message));
        QVERIFY(QFileInfo::exists(stick + "/avond.vrl"));
    }

    // The real case: the program packs in a mount namespace whose mount table is empty, as in a
    // chroot, where the system tells nothing about any folder, onto a file system of the given
    // size. A small one fills during the
    // copy, which then says so and leaves no project behind.
    void packingWhereTheMountTableIsHidden_data()
    {
        QTest::addColumn<QString>("size");
        QTest::addColumn<bool>("packed");
        QTest::newRow("room enough") << "4m" << true;
        QTest::newRow("fills during the copy") << "8k" << false;
    }
    void packingWhereTheMountTableIsHidden()
    {
        QFETCH(QString, size);
        QFETCH(bool, packed);
#ifdef __SANITIZE_ADDRESS__
        // The case hides /proc, which AddressSanitizer reads for every thread the program
        // starts: the sanitized program stalls there, which says nothing of ours.
        QSKIP("AddressSanitizer cannot run with /proc hidden");
#endif
        QProcess probe;
        probe.start("unshare", {"--user", "--map-root-user", "--mount", "true"});
        // Making a namespace without being root is not allowed everywhere, and unshare may be
        // missing. The probe tries just that with a command that does nothing, so such a machine
        // skips the case instead of failing it.
        if (!probe.waitForFinished(10000) || probe.exitStatus() != QProcess::NormalExit ||
            probe.exitCode() != 0)
            QSKIP("no mount namespace can be made here");

        const QString project = makeEvening("verborgen " + size);
        const QString mount = path("krappe stick " + size);
        QVERIFY(QDir().mkpath(mount));
        // After shift 2, "$@" is the program with its arguments. The empty tmpfs over /proc hides
        // the real mount table, and an empty mountinfo takes its place. Exit code 99 marks a
        // failure of this setup. The status is kept before find runs, which would replace it. The
        // find must be in the script, since the mounted folder is visible only inside the
        // namespace and gone when it ends.
        const QString script = QStringLiteral(
            "size=$1; folder=$2; shift 2\n"
            "mount -t tmpfs -o size=$size tmpfs \"$folder\" && mount -t tmpfs tmpfs /proc && "
            "mkdir /proc/self && : >/proc/self/mountinfo || exit 99\n"
            "\"$@\" 2>&1; status=$?\n"
            "echo left:; find \"$folder\" -name '*.vrl'\n"
            "exit $status\n");
        // The second "sh" becomes $0 of the script, so that size and mount are $1 and $2.
        const Run hidden = run({"--pack", "--yes", mount + "/avond", project},
                               {"unshare", "--user", "--map-root-user", "--mount", "sh", "-c",
                                script, "sh", size, mount});
        if (hidden.exitCode == 99)
            QSKIP("no file system can be mounted in the namespace");
        // Splits at the marker the script prints: before it what the program said, after it the
        // projects found on the small file system.
        const QString output = hidden.output.section("left:", 0, 0);
        const QString left = hidden.output.section("left:", 1);
        if (packed) {
            QVERIFY2(hidden.exitCode == 0, qPrintable(hidden.output));
            QVERIFY2(left.contains(mount + "/avond/avond.vrl"), qPrintable(hidden.output));
        } else {
            QVERIFY2(hidden.exitCode != 0, qPrintable(hidden.output));
            QVERIFY2(output.contains("The disk of " + mount + "/avond is full"),
                     qPrintable(hidden.output));
            // Unknown free space must not be reported as none.
            QVERIFY2(!output.contains("there is 0 bytes"), qPrintable(hidden.output));
            QVERIFY2(!left.contains(".vrl"), qPrintable(hidden.output));
        }
    }

    // Stopped in the middle: the files copied are whole, and no project names them yet.
    void aStoppedCopyLeavesNoProject()
    {
        const IsolatedSettings isolation;
        MachineSettings settings(QStringLiteral("tst_eveningpack"));
        RecordingMessageSink messages;
        ProjectFileEnvironment files{settings, messages, 0, QString()};
        VorlentDataset project;
        VorlentDataset saved;
        QVERIFY(LoadProject(makeEvening("gestopt"), project, saved, true, files));

        PackOptions options;
        int calls = 0;
        // Lets the first two calls pass and stops at the third, so the copy ends after it has
        // begun but before it is through.
        options.progress = [&calls](qint64, qint64) { return ++calls < 3; };
        const QString stick = path("gestopte stick");
        const PackResult result = EveningPacker(settings).pack(project, stick, options);
        QCOMPARE(result.outcome, PackResult::Outcome::Cancelled);
        const QStringList left = listing(stick);
        QVERIFY(!left.isEmpty());
        // An entry reads "path size time", so a whole avond.wav is followed by a blank. A dot
        // after it can only belong to a longer name, such as that of an unfinished copy. No .vrl
        // may be there, which holds only if the projects are written after the files they name.
        for (const QString &file : left)
            QVERIFY2(!file.contains(".vrl") && !file.contains("avond.wav."), qPrintable(file));
    }
};

// Runs without a display: QImage can draw and save without a GUI application. The moc file is
// included below because the class with Q_OBJECT is declared in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestEveningPack)
#include "tst_eveningpack.moc"

#include "evening/eveningpacker.h"
#include "project/machinesettings.h"
#include "project/projectfile.h"
#include "project/textencoding.h"
#include "project/vorlentdataset.h"
#include "support/isolatedsettings.h"
#include "support/recordingmessagesink.h"
#include "support/shortwav.h"

#include <QDirIterator>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class TestEveningPack : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;

    QString path(const QString &name) const { return m_root.filePath(name); }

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
        QImage picture(8, 6, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        QVERIFY(picture.save(path(name)));
    }

    // Every file under folder with its size and time: what "nothing changed" compares.
    static QStringList listing(const QString &folder)
    {
        QStringList files;
        QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo info(it.next());
            files.append(QStringLiteral("%1 %2 %3").arg(
                info.filePath(), QString::number(info.size()),
                info.lastModified().toString(Qt::ISODateWithMs)));
        }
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
        return utf8.hasError() ? TextEncoding::decodeWindows1252(bytes) : text;
    }

    struct Run
    {
        int exitCode = -1;
        QString output;
    };
    Run run(const QStringList &arguments)
    {
        QProcess process;
        process.setProgram(QStringLiteral(VORLENT_BINARY_DIR "/vorlent"));
        process.setArguments(arguments);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("LANGUAGE");
        environment.insert("LC_ALL", "C.UTF-8");
        environment.insert("HOME", path("home"));
        environment.insert("XDG_CONFIG_HOME", path("home/config"));
        process.setProcessEnvironment(environment);
        process.start();
        if (!process.waitForFinished(20000))
            return {};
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
        write(club + "/avond.wav", ShortWav());
        write(club + "/shows/korte show.sh", "#!/bin/sh\nexit 0\n");
        QFile::setPermissions(path(club + "/shows/korte show.sh"),
                              QFile::permissions(path(club + "/shows/korte show.sh")) |
                                  QFileDevice::ExeOwner);
        writePicture(base + "/elders/Reis naar Noorwegen/kaart.jpg");
        writePicture(base + "/elders/Reis naar Noorwegen/fjord.jpg");
        writePicture(base + "/ergens/bos.jpg");
        write(club + "/genest/nagekomen.vrl", "0\tHet bos\t" + path(base + "/ergens/bos.jpg").toUtf8() +
                                                  "\t\t0\n1\tTerug\t@back\t\t0\n");
        const QByteArray elders = path(base + "/elders/Reis naar Noorwegen/").toUtf8();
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
    void initTestCase() { QDir().mkpath(path("home/config")); }

    void aPackedEveningRunsWithoutTheOriginal()
    {
        const QString project = makeEvening("origineel");
        const QString stick = path("stick/Avond ä");
        const QStringList before = listing(path("origineel"));

        const Run packed = run({"--pack", stick, project});
        QVERIFY2(packed.exitCode == 0, qPrintable(packed.output));
        QCOMPARE(listing(path("origineel")), before);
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
        QVERIFY2(checked.output.contains("\n     1  Het bos"), qPrintable(checked.output));

        // Again into the same folder: nothing is replaced unless asked.
        QVERIFY(QDir().rename(path("weg"), path("origineel")));
        const QStringList packedOnce = listing(stick);
        const Run again = run({"--pack", stick, project});
        QCOMPARE(again.exitCode, 1);
        QVERIFY2(again.output.contains("would be replaced"), qPrintable(again.output));
        QCOMPARE(listing(stick), packedOnce);
        const Run forced = run({"--pack", "--force", stick, project});
        QVERIFY2(forced.exitCode == 0, qPrintable(forced.output));
    }

    // A chain of a thousand projects each opening the next: packing ends with the limit named
    // and copies nothing.
    void aDeepChainOfNestedProjectsIsRefused()
    {
        for (int level = 0; level < 1000; ++level)
            write(QStringLiteral("keten/p%1.vrl").arg(level),
                  QStringLiteral("InterneVRL\t1\n0\tVolgende\tp%1.vrl\t\t0\n")
                      .arg(level + 1)
                      .toUtf8());
        write("keten/p1000.vrl", "");
        const QString stick = path("keten stick");
        const Run packed = run({"--pack", stick, path("keten/p0.vrl")});
        QVERIFY2(packed.exitCode != 0 && packed.exitCode != -1, qPrintable(packed.output));
        QVERIFY2(
            packed.output.contains(path("keten/p65.vrl") + " is nested more than 64 levels deep"),
            qPrintable(packed.output));
        QVERIFY(listing(stick).isEmpty());
    }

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
        QVERIFY(QDir().mkpath(path("volle stick")));
        const PackResult result = EveningPacker(settings).pack(project, stick, options);
        QCOMPARE(result.outcome, PackResult::Outcome::NotEnoughSpace);
        QVERIFY(result.bytes > 1000);
        QCOMPARE(askedFor, path("volle stick"));
        QVERIFY2(result.message.contains("Not enough free space"), qPrintable(result.message));
        QVERIFY(listing(path("volle stick")).isEmpty());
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
        options.progress = [&calls](qint64, qint64) { return ++calls < 3; };
        const QString stick = path("gestopte stick");
        const PackResult result = EveningPacker(settings).pack(project, stick, options);
        QCOMPARE(result.outcome, PackResult::Outcome::Cancelled);
        const QStringList left = listing(stick);
        QVERIFY(!left.isEmpty());
        for (const QString &file : left)
            QVERIFY2(!file.contains(".vrl") && !file.contains("avond.wav."), qPrintable(file));
    }
};

QTEST_GUILESS_MAIN(TestEveningPack)
#include "tst_eveningpack.moc"

// How the project keeps a path: relative to the project where the file lies beside or below
// it, and every path stored anew when the project is saved in another place.
#include "playback/storedpaths.h"
#include "project/vorlentdataset.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestStoredPaths : public QObject
{
    Q_OBJECT

    QTemporaryDir m_disk;

    QString at(const QString &relative) const { return m_disk.filePath(relative); }

    void touch(const QString &relative)
    {
        QDir().mkpath(QFileInfo(at(relative)).absolutePath());
        QFile file(at(relative));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

private slots:
    void initTestCase()
    {
        for (const char *name :
             {"club/avond.vrl", "club/foto/a.jpg", "club/foto/b.jpg", "club/muziek.mp3",
              "club/deel2.vrl", "elders/film.mp4", "nieuw/kopie.vrl"})
            touch(QLatin1String(name));
    }

    void storedForm_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("project");
        QTest::addColumn<bool>("keepRelative");
        QTest::addColumn<QString>("expected"); // "<disk>" stands for the disk's path
        QTest::newRow("beside the project") << "club/muziek.mp3"
                                            << "club/avond.vrl" << false << "muziek.mp3";
        QTest::newRow("below the project") << "club/foto/a.jpg"
                                           << "club/avond.vrl" << false << "foto/a.jpg";
        QTest::newRow("elsewhere") << "elders/film.mp4"
                                   << "club/avond.vrl" << false << "<disk>/elders/film.mp4";
        QTest::newRow("elsewhere, replacing a relative path")
            << "elders/film.mp4"
            << "club/avond.vrl" << true << "../elders/film.mp4";
        QTest::newRow("a project without a file") << "club/foto/a.jpg"
                                                  << "" << true << "<disk>/club/foto/a.jpg";
        QTest::newRow("a folder whose name only begins the same")
            << "club/foto/a.jpg"
            << "clu/avond.vrl" << false << "<disk>/club/foto/a.jpg";
    }
    void storedForm()
    {
        QFETCH(QString, file);
        QFETCH(QString, project);
        QFETCH(bool, keepRelative);
        QFETCH(QString, expected);
        const QString projectPath = project.isEmpty() ? QString() : at(project);
        QCOMPARE(StoredFormOf(at(file), projectPath, keepRelative),
                 QString(expected).replace(QStringLiteral("<disk>"), m_disk.path()));
    }

    void whatIsKeptRelative_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("relative");
        QTest::newRow("a name") << "muziek.mp3" << true;
        QTest::newRow("up and over, Windows style") << "..\\foto\\a.jpg" << true;
        QTest::newRow("whole") << "/media/jan/a.jpg" << false;
        QTest::newRow("drive-rooted") << "E:\\foto\\a.jpg" << false;
        QTest::newRow("root-relative") << "\\foto\\a.jpg" << false;
        QTest::newRow("a command") << "@gong" << false;
        QTest::newRow("nothing") << "" << false;
    }
    void whatIsKeptRelative()
    {
        QFETCH(QString, stored);
        QFETCH(bool, relative);
        QCOMPARE(IsProjectRelative(stored), relative);
    }

    // Save as from <disk>/club to <disk>/nieuw: what was relative to the old folder must not
    // point into the new one; what lies in the new folder becomes relative to it.
    void saveAsElsewhereKeepsEveryFile()
    {
        VorlentDataset project;
        project.ProjectPath = at("club/avond.vrl");
        project.BestandEigenLocatie = project.ProjectPath;
        project.series[0].file = QStringLiteral("foto/a.jpg;foto/b.jpg");
        project.series[1].file = at("elders/film.mp4");
        project.series[2].file = QStringLiteral("@open");
        project.series[2].arguments = QStringLiteral("deel2.vrl");
        project.series[3].file = QStringLiteral("@gong");
        project.series[3].arguments = QStringLiteral("gong.wav");
        project.series[4].file = QStringLiteral("weg/kwijt.jpg");
        project.series[5].file = at("nieuw/kopie.vrl");
        project.Achtergrond = QStringLiteral("foto\\b.jpg");

        RehomeStoredPaths(project, at("nieuw/avond.vrl"), true);
        QCOMPARE(project.series[0].file, at("club/foto/a.jpg") + u';' + at("club/foto/b.jpg"));
        QCOMPARE(project.series[1].file, at("elders/film.mp4"));
        QCOMPARE(project.series[2].arguments, at("club/deel2.vrl"));
        // A command's arguments are no path; a missing file stays as it was written.
        QCOMPARE(project.series[3].arguments, QStringLiteral("gong.wav"));
        QCOMPARE(project.series[4].file, QStringLiteral("weg/kwijt.jpg"));
        QCOMPARE(project.series[5].file, QStringLiteral("kopie.vrl"));
        QCOMPARE(project.Achtergrond, at("club/foto/b.jpg"));
    }

    // The stick was mounted at /media/jan/STICK when the evening was made; the files are
    // found in the project's folder now, and a save stores them so that they are found there
    // after the next load, where the old place is forgotten.
    void aMovedProjectStoresItsFilesAnew()
    {
        VorlentDataset project;
        project.ProjectPath = at("club/avond.vrl");
        project.BestandEigenLocatie = QStringLiteral("/media/jan/STICK/club/avond.vrl");
        project.series[0].file = QStringLiteral("/media/jan/STICK/club/foto/a.jpg");
        project.series[1].file = QStringLiteral("E:\\club\\muziek.mp3");
        project.series[2].file = at("elders/film.mp4");

        RehomeStoredPaths(project, project.ProjectPath, false);
        QCOMPARE(project.series[0].file, QStringLiteral("foto/a.jpg"));
        // Found from the new place as well: Windows reads it as it was.
        QCOMPARE(project.series[1].file, QStringLiteral("E:\\club\\muziek.mp3"));
        QCOMPARE(project.series[2].file, at("elders/film.mp4"));
    }
};

QTEST_GUILESS_MAIN(TestStoredPaths)
#include "tst_storedpaths.moc"

#include "platform/storedpathresolver.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

/**
 * A project made on Windows, copied with its folders: the project at <disk>/avond/club.vrl,
 * its files at <disk>/avond/foto/Zomer.JPG and <disk>/shows/film.exe.
 */
class TestStoredPathResolver : public QObject
{
    Q_OBJECT

    QTemporaryDir m_disk;
    QString m_project;

    void touch(const QString &relative)
    {
        const QString path = m_disk.filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

private slots:
    void initTestCase()
    {
        touch("avond/foto/Zomer.JPG");
        touch("shows/film.exe");
        touch("avond/club.vrl");
        m_project = m_disk.filePath("avond/club.vrl");
    }

    void storedPathsAreFound_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("savedLocation");
        QTest::addColumn<QString>("expected"); // relative to the disk
        QTest::newRow("relative with backslashes") << "foto\\Zomer.JPG" << "" << "avond/foto/Zomer.JPG";
        QTest::newRow("relative, other letter case") << "FOTO\\zomer.jpg" << "" << "avond/foto/Zomer.JPG";
        QTest::newRow("relative going up") << "..\\shows\\film.exe" << "" << "shows/film.exe";
        QTest::newRow("drive-rooted, folder moved with the project")
            << "E:\\avond\\foto\\zomer.jpg" << "E:\\avond\\club.vrl" << "avond/foto/Zomer.JPG";
        QTest::newRow("drive-rooted beside the project folder")
            << "E:\\shows\\film.exe" << "E:\\avond\\club.vrl" << "shows/film.exe";
        QTest::newRow("root-relative") << "\\shows\\film.exe" << "\\avond\\club.vrl" << "shows/film.exe";
    }
    void storedPathsAreFound()
    {
        QFETCH(QString, stored);
        QFETCH(QString, savedLocation);
        QFETCH(QString, expected);
        const StoredPathResolver resolver(m_project, savedLocation);
        QCOMPARE(QFileInfo(resolver.toLocalPath(stored)).canonicalFilePath(),
                 QFileInfo(m_disk.filePath(expected)).canonicalFilePath());
        QVERIFY(resolver.exists(stored));
    }

    void plainLinuxPathsStay()
    {
        const StoredPathResolver resolver(m_project, QString());
        const QString absolute = m_disk.filePath("shows/film.exe");
        QCOMPARE(resolver.toLocalPath(absolute), absolute);
        QCOMPARE(resolver.toLocalPath("/nergens/x.exe"), QString("/nergens/x.exe"));
        QVERIFY(resolver.toLocalPath(QString()).isEmpty());
    }

    void aMissingFileGivesItsMountPath()
    {
        const StoredPathResolver resolver(m_project, "D:\\elders\\club.vrl");
        const QString local = resolver.toLocalPath("C:\\Ontbreekt\\x.exe");
        QVERIFY(local.endsWith("/Ontbreekt/x.exe"));
        QVERIFY(QDir::isAbsolutePath(local));
        QVERIFY(!resolver.exists("C:\\Ontbreekt\\x.exe"));
    }

    void anotherDriveIsNotRelocated()
    {
        // Saved on E:, the file on D:: the project's folder says nothing about where it went.
        const StoredPathResolver resolver(m_project, "E:\\avond\\club.vrl");
        QVERIFY(!resolver.exists("D:\\avond\\foto\\zomer.jpg"));
    }
};

QTEST_GUILESS_MAIN(TestStoredPathResolver)
#include "tst_storedpathresolver.moc"

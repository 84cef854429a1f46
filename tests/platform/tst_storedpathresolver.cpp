/*
 * Checks how paths stored in a project, often in Windows form, are turned into files on this
 * machine. initTestCase builds a small disk of empty files in a temporary folder; the data rows
 * then give a project, a stored path and the file it should lead to. A StoredPathResolver is made
 * from the project's path, with the place it was saved at and the mount point as further hints.
 * toLocalPath has to give a usable path even for a missing file, and exists says whether a file is
 * really there.
 */
#include "platform/storedpathresolver.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

/**
 * A project made on Windows, copied with its folders: the project at <disk>/avond/club.vrl,
 * its files at <disk>/avond/foto/Zomer.JPG and <disk>/shows/film.exe. A second copy lies deep
 * down: <disk>/backup/2024/E/avond/club.vrl with <disk>/backup/2024/E/shows/film.exe.
 */
class TestStoredPathResolver : public QObject
{
    Q_OBJECT

    QTemporaryDir m_disk;
    QString m_project;
    // The project in the deep copy. Above it lie two folders with a shows/film.exe, so the result
    // tells which one was tried first.
    QString m_deepProject;

    // Creates an empty file together with its folders. A QVERIFY that fails here marks the test as
    // failed but leaves only this helper.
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
        touch("backup/2024/E/avond/club.vrl");
        touch("backup/2024/E/shows/film.exe");
        // Has no twin at the top of the disk, so it can only be found through the deep copy's own
        // folders.
        touch("backup/2024/E/shows/alleen-hier.exe");
        m_project = m_disk.filePath("avond/club.vrl");
        m_deepProject = m_disk.filePath("backup/2024/E/avond/club.vrl");
    }

    void storedPathsAreFound_data()
    {
        QTest::addColumn<QString>("project"); // relative to the disk
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("expected"); // relative to the disk
        QTest::newRow("relative with backslashes") << "avond/club.vrl"
                                                   << "foto\\Zomer.JPG"
                                                   << "avond/foto/Zomer.JPG";
        // Folder and file both differ in letter case, so each part of the path has to be matched
        // against the names on the disk.
        QTest::newRow("relative, other letter case") << "avond/club.vrl"
                                                     << "FOTO\\zomer.jpg"
                                                     << "avond/foto/Zomer.JPG";
        QTest::newRow("relative going up") << "avond/club.vrl"
                                           << "..\\shows\\film.exe"
                                           << "shows/film.exe";
        // The drive letter is dropped and "avond\foto\zomer.jpg" is looked for under the folders
        // above the project. Under <disk> it fits.
        QTest::newRow("drive-rooted, folder moved with the project") << "avond/club.vrl"
                                                                     << "E:\\avond\\foto\\zomer.jpg"
                                                                     << "avond/foto/Zomer.JPG";
        QTest::newRow("drive-rooted beside the project folder") << "avond/club.vrl"
                                                                << "E:\\shows\\film.exe"
                                                                << "shows/film.exe";
        QTest::newRow("root-relative") << "avond/club.vrl"
                                       << "\\shows\\film.exe"
                                       << "shows/film.exe";
        // The letter itself carries no weight: D: leads to the same file as E: did.
        QTest::newRow("another drive letter, same folders") << "avond/club.vrl"
                                                            << "D:\\avond\\foto\\zomer.jpg"
                                                            << "avond/foto/Zomer.JPG";
        // Here <disk>/shows/film.exe exists as well. Going up from the project, backup/2024/E is
        // the first folder that has shows/film.exe, so its copy is taken.
        QTest::newRow("deep copy: the nearest folder wins") << "backup/2024/E/avond/club.vrl"
                                                            << "E:\\shows\\film.exe"
                                                            << "backup/2024/E/shows/film.exe";
        QTest::newRow("deep copy, root-relative") << "backup/2024/E/avond/club.vrl"
                                                  << "\\shows\\alleen-hier.exe"
                                                  << "backup/2024/E/shows/alleen-hier.exe";
        // The deep copy has an avond folder but no foto in it, so a match on the first folder
        // alone must not stop the search. It goes on up to <disk>.
        QTest::newRow("deep copy, found further up") << "backup/2024/E/avond/club.vrl"
                                                     << "E:\\avond\\foto\\Zomer.jpg"
                                                     << "avond/foto/Zomer.JPG";
    }
    void storedPathsAreFound()
    {
        QFETCH(QString, project);
        QFETCH(QString, stored);
        QFETCH(QString, expected);
        const StoredPathResolver resolver(m_disk.filePath(project));
        // Canonical paths leave out symbolic links in the temporary folder's own path. They are
        // empty for a missing file, so two missing files would compare equal; the exists check
        // after it rules that out.
        QCOMPARE(QFileInfo(resolver.toLocalPath(stored)).canonicalFilePath(),
                 QFileInfo(m_disk.filePath(expected)).canonicalFilePath());
        QVERIFY(resolver.exists(stored));
    }

    // The project now lies at <disk>/avond/club.vrl; it says it was saved elsewhere.
    void pathsOfAMovedProjectFolder_data()
    {
        QTest::addColumn<QString>("savedLocation");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("expected"); // relative to the disk; empty: not found
        // The stored path lies in the folder the project was saved in. What follows that folder,
        // "foto/Zomer.JPG", is looked for beside the project where it is now.
        QTest::newRow("stick mounted elsewhere") << "/media/jan/STICK/avond/club.vrl"
                                                 << "/media/jan/STICK/avond/foto/Zomer.JPG"
                                                 << "avond/foto/Zomer.JPG";
        // The old folder is matched exactly, but the rest below it may differ in letter case.
        QTest::newRow("stick mounted elsewhere, other letter case")
            << "/media/jan/STICK/avond/club.vrl"
            << "/media/jan/STICK/avond/FOTO/zomer.jpg"
            << "avond/foto/Zomer.JPG";
        // No folder on the disk is called "Avond 2024", so going up from the project finds
        // nothing; only the saved location leads there. "Avond" and "avond" are the same folder in
        // a Windows path.
        QTest::newRow("Windows folder renamed") << "E:\\Avond 2024\\club.vrl"
                                                << "E:\\avond 2024\\foto\\zomer.jpg"
                                                << "avond/foto/Zomer.JPG";
        // The stored path has no drive while the saved location has one, and they must still be
        // seen to share a folder.
        QTest::newRow("Windows folder renamed, root-relative") << "E:\\Avond 2024\\club.vrl"
                                                               << "\\Avond 2024\\foto\\Zomer.JPG"
                                                               << "avond/foto/Zomer.JPG";
        // A Zomer.JPG does exist on the disk, but in foto. The file name alone is not enough to
        // take it for this one.
        QTest::newRow("outside the old folder") << "/media/jan/STICK/avond/club.vrl"
                                                << "/media/jan/STICK/elders/Zomer.JPG"
                                                << "";
        // Compared as plain text, "avo" would match the start of "avond" and leave
        // "nd/foto/Zomer.JPG". The match has to end where a folder's name ends.
        QTest::newRow("a folder whose name only begins the same")
            << "/media/jan/STICK/avo/club.vrl"
            << "/media/jan/STICK/avond/foto/Zomer.JPG"
            << "";
        // The counterpart to the renamed Windows folder: in a Linux path "Avond" and "avond" are
        // two folders, so the saved location does not apply.
        QTest::newRow("letter case counts on Linux") << "/media/jan/STICK/Avond/club.vrl"
                                                     << "/media/jan/STICK/avond/foto/Zomer.JPG"
                                                     << "";
    }
    void pathsOfAMovedProjectFolder()
    {
        QFETCH(QString, savedLocation);
        QFETCH(QString, stored);
        QFETCH(QString, expected);
        const StoredPathResolver resolver(m_project, savedLocation);
        // For a file that is not found only exists is asked; which path toLocalPath then gives is
        // left to other tests.
        if (expected.isEmpty()) {
            QVERIFY(!resolver.exists(stored));
            return;
        }
        QCOMPARE(QFileInfo(resolver.toLocalPath(stored)).canonicalFilePath(),
                 QFileInfo(m_disk.filePath(expected)).canonicalFilePath());
    }

    // Where the file still is, the project's move plays no part.
    void aFileThatIsThereIsTakenAsItIs()
    {
        // A second shows/film.exe lies nearer to the deep project. The stored path exists as it
        // stands, so it must come back unchanged and not lead to that one.
        const QString there = m_disk.filePath("shows/film.exe");
        const StoredPathResolver resolver(m_deepProject, m_disk.filePath("avond/club.vrl"));
        QCOMPARE(resolver.toLocalPath(there), there);
    }

    void plainLinuxPathsStay()
    {
        const StoredPathResolver resolver(m_project);
        const QString absolute = m_disk.filePath("shows/film.exe");
        QCOMPARE(resolver.toLocalPath(absolute), absolute);
        // An absolute Linux path to a missing file stays as it is too, so that the user can be
        // told the name that was stored.
        QCOMPARE(resolver.toLocalPath("/nergens/x.exe"), QString("/nergens/x.exe"));
        QVERIFY(resolver.toLocalPath(QString()).isEmpty());
    }

    // Prefixes that look like a drive but are none, and ".." above a root: never a path relative
    // to the current folder, never one that climbs out of the folder it is looked for under.
    void driveLikePrefixesGiveCleanAbsolutePaths_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("expected"); // relative to the disk; empty: missing
        QTest::newRow("doubled colon, up to a missing file") << "E::\\..\\Muzjiek\\L3"
                                                             << "";
        QTest::newRow("doubled colon, up to a file") << "E::\\..\\shows\\film.exe"
                                                     << "shows/film.exe";
        // A colon with no letter before it is dropped like a drive, and the rest is looked for
        // from a root.
        QTest::newRow("colon for a drive") << "::\\shows\\film.exe"
                                           << "shows/film.exe";
        QTest::newRow("two drives") << "E:E:\\..\\..\\shows\\film.exe"
                                    << "shows/film.exe";
        QTest::newRow("two drives, missing") << "E:E:\\Muzjiek\\L3"
                                             << "";
        QTest::newRow("colon and backslash") << ":\\..\\Muzjiek\\L3"
                                             << "";
        QTest::newRow("colon and backslash, up out of the project folder")
            << ":\\..\\..\\shows\\film.exe"
            << "shows/film.exe";
        // Without a backslash after it the colon is not dropped: foto/Zomer.JPG exists beside the
        // project, yet this must not find it.
        QTest::newRow("leading colon, relative") << ":foto\\Zomer.JPG"
                                                 << "";
        QTest::newRow("drive without root, above it")
            << "E:..\\..\\..\\..\\..\\..\\..\\..\\Muzjiek\\L3"
            << "";
        // There are more steps up than the folder has parents to offer on the disk. The surplus
        // ones end at the folder being searched, so shows/film.exe is still found under <disk>.
        QTest::newRow("drive without root, above it, to a file")
            << "E:..\\..\\..\\..\\..\\..\\..\\..\\shows\\film.exe"
            << "shows/film.exe";
        // Above a drive's root there is only the root again, so both steps up count for nothing
        // and "avond\foto\Zomer.JPG" is left.
        QTest::newRow("drive root, above it") << "E:\\..\\..\\avond\\foto\\Zomer.JPG"
                                              << "avond/foto/Zomer.JPG";
        QTest::newRow("relative, above the file system's root")
            << "..\\..\\..\\..\\..\\..\\..\\..\\..\\..\\..\\..\\Muzjiek"
            << "";
        // A drive alone names no file, so exists must say no, but the local path still has to be
        // absolute and clean.
        QTest::newRow("only a drive") << "E:"
                                      << "";
    }
    void driveLikePrefixesGiveCleanAbsolutePaths()
    {
        QFETCH(QString, stored);
        QFETCH(QString, expected);
        const StoredPathResolver resolver(m_project);
        const QString local = resolver.toLocalPath(stored);
        // Holds for missing files too, so it comes before the rows part ways. The path is split at
        // its slashes so that only a whole ".." counts, not two dots within a name.
        QVERIFY2(local.startsWith(u'/') && local == QDir::cleanPath(local) &&
                     !local.split(u'/').contains(QStringLiteral("..")),
                 qPrintable(local));
        if (expected.isEmpty()) {
            QVERIFY(!resolver.exists(stored));
            return;
        }
        QCOMPARE(QFileInfo(local).canonicalFilePath(),
                 QFileInfo(m_disk.filePath(expected)).canonicalFilePath());
    }

    void aMissingFileGivesItsMountPath()
    {
        const StoredPathResolver resolver(m_project);
        const QString local = resolver.toLocalPath("C:\\Ontbreekt\\x.exe");
        // Only the end is compared, because what comes before it depends on where the temporary
        // folder is mounted.
        QVERIFY(local.endsWith("/Ontbreekt/x.exe"));
        QVERIFY(QDir::isAbsolutePath(local));
        QVERIFY(!resolver.exists("C:\\Ontbreekt\\x.exe"));
    }

    // The mount point as the system tells it (here the disk), or not at all, as in a chroot whose
    // mount table does not match its root.
    void theMountPointMayBeUnknown_data()
    {
        QTest::addColumn<bool>("mountKnown");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("expected"); // relative to the disk
        QTest::addColumn<bool>("found");
        // With the disk as mount point its root comes before the nearer backup/2024/E, which also
        // has the file. The next row takes the mount point away, and the same stored path leads to
        // that nearer copy.
        QTest::newRow("known: the disk's root first") << true << "E:\\shows\\film.exe"
                                                      << "shows/film.exe" << true;
        QTest::newRow("unknown: the nearest folder") << false << "E:\\shows\\film.exe"
                                                     << "backup/2024/E/shows/film.exe" << true;
        QTest::newRow("unknown: further up") << false << "\\avond\\foto\\zomer.jpg"
                                             << "avond/foto/Zomer.JPG" << true;
        // A missing file still gets a definite path: C: stands for the mount point, which gives
        // <disk>/Ontbreekt/x.exe. When that is unknown, the project's own folder takes its place,
        // as in the row below.
        QTest::newRow("known, missing: named on the disk") << true << "C:\\Ontbreekt\\x.exe"
                                                           << "Ontbreekt/x.exe" << false;
        QTest::newRow("unknown, missing: named beside the project")
            << false << "C:\\Ontbreekt\\x.exe"
            << "backup/2024/E/avond/Ontbreekt/x.exe" << false;
    }
    void theMountPointMayBeUnknown()
    {
        QFETCH(bool, mountKnown);
        QFETCH(QString, stored);
        QFETCH(QString, expected);
        QFETCH(bool, found);
        // An empty optional says that the mount point could not be found out.
        const std::optional<QString> mount =
            mountKnown ? std::optional<QString>(m_disk.path()) : std::nullopt;
        const StoredPathResolver resolver(m_deepProject, QString(), mount);
        // Compares the path itself, not the canonical file, so that missing files can be checked
        // as well. It also asks for the spelling on the disk: the stored zomer.jpg has to come
        // back as Zomer.JPG.
        QCOMPARE(resolver.toLocalPath(stored), QDir::cleanPath(m_disk.filePath(expected)));
        QCOMPARE(resolver.exists(stored), found);
    }
};

QTEST_GUILESS_MAIN(TestStoredPathResolver)
#include "tst_storedpathresolver.moc"

/*
 * Checks where AppPaths::forExecutable puts the program's files, given nothing but the path of an
 * executable that need not exist. The tests lay out a throwaway folder, either flat or as a prefix
 * with bin, libexec and share, and compare the paths that come back. Each test has its own
 * temporary folders, so none depends on another's order.
 */
#include "platform/apppaths.h"
#include "support/actingasnobody.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

class TestAppPaths : public QObject
{
    Q_OBJECT

private slots:
    void filesBesideTheExecutable()
    {
        // The folder stays empty: the paths name where the files belong, whether or not they
        // exist, and only volumeHelperFound tells what is on the disk.
        QTemporaryDir folder;
        const AppPaths paths = AppPaths::forExecutable(folder.filePath("vorlent"));
        QCOMPARE(paths.baseName, QString("vorlent"));
        QCOMPARE(paths.defaultProjectPath, folder.filePath("vorlent.vrl"));
        QCOMPARE(paths.gongWavPath, folder.filePath("vorlent.wav"));
        QCOMPARE(paths.volumeHelperPath, folder.filePath("vorlent-volume"));
        QVERIFY(!paths.volumeHelperFound);
    }

    // An installed program's folder takes no evenings: they go to the documents folder.
    void theDefaultProjectLivesWhereItCanBeWritten_data()
    {
        QTest::addColumn<bool>("writable");
        QTest::newRow("a stick or the build folder") << true;
        QTest::newRow("an installed program") << false;
    }
    void theDefaultProjectLivesWhereItCanBeWritten()
    {
        QFETCH(bool, writable);
        QTemporaryDir program;
        QTemporaryDir documents;
        // 0555 takes the write bit from everyone, while 0777 lets a user other than the folder's
        // owner write too, which the lookup below needs.
        QVERIFY(chmod(QFile::encodeName(program.path()).constData(), writable ? 0777 : 0555) == 0);
        AppPaths paths;
        {
            // Root may write whatever the mode bits say, so the lookup runs under this guard. The
            // block ends it before the comparisons, and paths is declared outside to outlive it.
            const ActingAsNobody nobody;
            paths = AppPaths::forExecutable(program.filePath("vorlent"), documents.path());
        }
        // The projects folder is the same in both rows; only the default project moves.
        QCOMPARE(paths.projectsFolder, documents.filePath("Vorlent"));
        QCOMPARE(paths.defaultProjectPath, writable ? program.filePath("vorlent.vrl")
                                                    : documents.filePath("Vorlent/vorlent.vrl"));
    }

    void theDocumentsFolderIsTheDesktops()
    {
        QTemporaryDir folder;
        // Without a second argument the documents folder is the one QStandardPaths gives.
        const AppPaths paths = AppPaths::forExecutable(folder.filePath("vorlent"));
        QCOMPARE(paths.projectsFolder,
                 QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                     .filePath("Vorlent"));
    }

    void theVolumeHelperMustBeRunnable()
    {
        QTemporaryDir folder;
        QFile helper(folder.filePath("vorlent-volume"));
        QVERIFY(helper.open(QIODevice::WriteOnly));
        helper.close();
        // A helper that exists without its execute bit counts as not found. The lookup is made
        // afresh after the bit is set, as an AppPaths holds what was true when it was made.
        QVERIFY(!AppPaths::forExecutable(folder.filePath("vorlent")).volumeHelperFound);
        helper.setPermissions(helper.permissions() | QFileDevice::ExeOwner);
        QVERIFY(AppPaths::forExecutable(folder.filePath("vorlent")).volumeHelperFound);
    }

    // An installed program: <prefix>/bin/vorlent with its helper and gong in their own places.
    void installedPlacesUnderThePrefix()
    {
        QTemporaryDir prefix;
        QVERIFY(QDir(prefix.path()).mkpath("bin"));
        QVERIFY(QDir(prefix.path()).mkpath("libexec/vorlent"));
        QVERIFY(QDir(prefix.path()).mkpath("share/vorlent"));
        const QString helper = prefix.filePath("libexec/vorlent/vorlent-volume");
        makeFile(helper, true);
        makeFile(prefix.filePath("share/vorlent/vorlent.wav"), false);

        const AppPaths paths = AppPaths::forExecutable(prefix.filePath("bin/vorlent"));
        QCOMPARE(paths.volumeHelperPath, helper);
        QVERIFY(paths.volumeHelperFound);
        QCOMPARE(paths.gongWavPath, prefix.filePath("share/vorlent/vorlent.wav"));
        // The order matters here: the program's own folder comes before the shared one.
        QCOMPARE(paths.dataFolders,
                 (QStringList{prefix.filePath("bin"), prefix.filePath("share/vorlent")}));
        // Never into the program's folder, though this one can be written (as root can).
        QCOMPARE(paths.defaultProjectPath, QDir(paths.projectsFolder).filePath("vorlent.vrl"));
    }

    // With a helper and a gong in both places, the ones in bin win over those under libexec and
    // share.
    void besideTheExecutableComesFirst()
    {
        QTemporaryDir prefix;
        QVERIFY(QDir(prefix.path()).mkpath("bin"));
        QVERIFY(QDir(prefix.path()).mkpath("libexec/vorlent"));
        QVERIFY(QDir(prefix.path()).mkpath("share/vorlent"));
        makeFile(prefix.filePath("libexec/vorlent/vorlent-volume"), true);
        makeFile(prefix.filePath("bin/vorlent-volume"), true);
        makeFile(prefix.filePath("share/vorlent/vorlent.wav"), false);
        makeFile(prefix.filePath("bin/vorlent.wav"), false);

        const AppPaths paths = AppPaths::forExecutable(prefix.filePath("bin/vorlent"));
        QCOMPARE(paths.volumeHelperPath, prefix.filePath("bin/vorlent-volume"));
        QCOMPARE(paths.gongWavPath, prefix.filePath("bin/vorlent.wav"));
    }

    void anInstalledHelperThatCannotRunIsNotTaken()
    {
        QTemporaryDir prefix;
        QVERIFY(QDir(prefix.path()).mkpath("bin"));
        QVERIFY(QDir(prefix.path()).mkpath("libexec/vorlent"));
        makeFile(prefix.filePath("libexec/vorlent/vorlent-volume"), false);
        const AppPaths paths = AppPaths::forExecutable(prefix.filePath("bin/vorlent"));
        QVERIFY(!paths.volumeHelperFound);
        // The path falls back to the place beside the program, though no file is there either.
        QCOMPARE(paths.volumeHelperPath, prefix.filePath("bin/vorlent-volume"));
    }

private:
    // Makes an empty file. A file newly made by QFile has no execute bit, so it is added only on
    // request. QVERIFY returns from this helper alone: after a failure the calling test is marked
    // failed but runs on.
    static void makeFile(const QString &path, bool executable)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        if (executable)
            QVERIFY(file.setPermissions(file.permissions() | QFileDevice::ExeOwner));
    }
};

QTEST_GUILESS_MAIN(TestAppPaths)
#include "tst_apppaths.moc"

/*
 * Checks which manual is found for a given place of the executable and the language in force, with
 * empty files in temporary folders and an opener that just records. AppPaths is worked out once
 * from the executable's path, and ManualExists, ManualPath and OpenManual are then asked with it.
 * Creating a UiTranslation changes the answer for the same paths, so the order of the lines within
 * a test matters.
 */
#include "platform/apppaths.h"
#include "playback/manual.h"
#include "project/uitranslation.h"
#include "support/recordingopener.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestManual : public QObject
{
    Q_OBJECT

    void touch(const QTemporaryDir &folder, const QString &name)
    {
        QFile file(folder.filePath(name));
        // A failing QVERIFY leaves this helper alone: the test is marked as failed, but its caller
        // runs on. The file stays empty, as just its name counts.
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

private slots:
    void languageManualOnly()
    {
        QTemporaryDir folder;
        touch(folder, "Vorlent_EN.pdf");
        // The executable itself is never made; its path is enough to work out the folders.
        const AppPaths paths = AppPaths::forExecutable(folder.filePath("vorlent"));
        RecordingOpener opener;
        QVERIFY(ManualExists(paths));
        QVERIFY(OpenManual(paths, opener));
        QCOMPARE(opener.opened, QStringList{folder.filePath("Vorlent_EN.pdf")});

        // From here on the Dutch manual is wanted. The English one is no substitute, although it
        // is still in the folder.
        const UiTranslation dutch(UiLanguage::Dutch);
        QVERIFY(!ManualExists(paths));
        QVERIFY(!OpenManual(paths, opener));
        // The count is still 1, so the failed attempt did not reach the opener.
        QCOMPARE(opener.opened.size(), 1);
    }

    void languageManualComesFirst()
    {
        QTemporaryDir folder;
        touch(folder, "Vorlent.pdf");
        touch(folder, "Vorlent_NL.pdf");
        const AppPaths paths = AppPaths::forExecutable(folder.filePath("vorlent"));
        const UiTranslation dutch(UiLanguage::Dutch);
        // The folder also holds the general Vorlent.pdf, which has to give way to the manual in
        // the user's language.
        QCOMPARE(ManualPath(paths), folder.filePath("Vorlent_NL.pdf"));
    }

    void executableNameManual()
    {
        QTemporaryDir folder;
        // Written in lower case like the executable, so on a file system that heeds case it is
        // another file than Vorlent.pdf.
        touch(folder, "vorlent.pdf");
        const AppPaths paths = AppPaths::forExecutable(folder.filePath("vorlent"));
        QVERIFY(ManualExists(paths));
        QCOMPARE(ManualPath(paths), folder.filePath("vorlent.pdf"));
    }

    // Installed: <prefix>/bin/vorlent reads the manuals from <prefix>/share/vorlent.
    void installedManualsUnderThePrefix()
    {
        QTemporaryDir prefix;
        QVERIFY(QDir(prefix.path()).mkpath("bin"));
        QVERIFY(QDir(prefix.path()).mkpath("share/vorlent"));
        for (const char *name : {"Vorlent_NL.pdf", "Vorlent_DE.pdf", "Vorlent_EN.pdf"})
            touch(prefix, QStringLiteral("share/vorlent/") + QLatin1String(name));
        const AppPaths paths = AppPaths::forExecutable(prefix.filePath("bin/vorlent"));
        QVERIFY(ManualExists(paths));
        // Without a translation the English manual is chosen from the three; the German one
        // follows below with the same paths.
        QCOMPARE(ManualPath(paths), prefix.filePath("share/vorlent/Vorlent_EN.pdf"));
        const UiTranslation german(UiLanguage::German);
        QCOMPARE(ManualPath(paths), prefix.filePath("share/vorlent/Vorlent_DE.pdf"));
    }

    // A manual beside the executable (a copy on a stick with its own manual) wins.
    void besideTheExecutableComesFirst()
    {
        QTemporaryDir prefix;
        QVERIFY(QDir(prefix.path()).mkpath("bin"));
        QVERIFY(QDir(prefix.path()).mkpath("share/vorlent"));
        touch(prefix, "share/vorlent/Vorlent_EN.pdf");
        touch(prefix, "bin/Vorlent.pdf");
        const AppPaths paths = AppPaths::forExecutable(prefix.filePath("bin/vorlent"));
        // The folder weighs more than the language: the general manual in bin is chosen over the
        // English one in share.
        QCOMPARE(ManualPath(paths), prefix.filePath("bin/Vorlent.pdf"));
    }
};

QTEST_GUILESS_MAIN(TestManual)
#include "tst_manual.moc"

/*
 * Checks the functions that take a list of file names apart, tell kinds of files by their names,
 * look whether files exist and give a stored path another drive. The list functions form the base:
 * a picture series is one text with semicolons, so the checks on kind and existence have to hold
 * for each element. Kinds and drives are judged on text, so Windows paths can be tested on any
 * system; just the existence test makes a real file.
 */
#include "playback/filekinds.h"

#include <QTemporaryDir>
#include <QtTest>

class TestFileKinds : public QObject
{
    Q_OBJECT

private slots:
    void splitting_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("elements");
        // An empty text has no elements, not one empty element.
        QTest::newRow("empty") << QString() << QStringList{};
        QTest::newRow("two names") << "a.jpg;b.jpg" << QStringList{"a.jpg", "b.jpg"};
        // A separator closes an element instead of opening the next, so one at the end adds
        // nothing. Between or before names it does leave an empty element, as the next two rows
        // show.
        QTest::newRow("trailing separator") << "a.jpg;" << QStringList{"a.jpg"};
        QTest::newRow("double separator") << "a;;b" << QStringList{"a", "", "b"};
        QTest::newRow("leading separator") << ";a" << QStringList{"", "a"};
        QTest::newRow("line feed ends an element") << "a\nb" << QStringList{"a", "b"};
    }
    void splitting()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, elements);
        // The maximum of 50 is far above the longest row, so it plays no part here. Splitting,
        // counting and fetching by index must agree on the same text.
        QCOMPARE(SplitList(text, u';', 50), elements);
        QCOMPARE(CountElements(text, u';'), elements.size());
        for (int i = 0; i < elements.size(); ++i)
            QCOMPARE(ElementAt(text, i, u';'), elements[i]);
        // One past the end gives an empty text, which looks the same as an empty element; a caller
        // needs CountElements to tell them apart.
        QVERIFY(ElementAt(text, int(elements.size()), u';').isEmpty());
    }

    void splittingStopsAtTheMaximum()
    {
        // What lies beyond the maximum is dropped, not left attached to the last element: the
        // second one is "b" and not the rest of the line.
        QCOMPARE(SplitList("a\tb\tc\td", u'\t', 2), (QStringList{"a", "b"}));
    }

    void kinds_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("audio");
        QTest::addColumn<bool>("picture");
        QTest::addColumn<bool>("project");
        QTest::newRow("upper-case mp3") << "LIED.MP3" << true << false << false;
        // The start of a known extension is enough from two letters on: "mp" counts as audio, "m"
        // does not, and neither does "mp4", which goes beyond it.
        QTest::newRow("part of an extension") << "x.mp" << true << false << false;
        QTest::newRow("fla") << "x.fla" << true << false << false;
        QTest::newRow("too short") << "x.m" << false << false << false;
        QTest::newRow("mp4") << "film.mp4" << false << false << false;
        QTest::newRow("tracker") << "song.s3m" << true << false << false;
        QTest::newRow("jpg") << "C:\\foto\\a.jpg" << false << true << false;
        QTest::newRow("jpg and bmp") << "a.jpg;b.BMP" << false << true << false;
        // One element of another kind, or an empty one, makes the whole list no picture series.
        QTest::newRow("with a png") << "a.jpg;b.png" << false << false << false;
        QTest::newRow("empty element") << "a.jpg;;b.jpg" << false << false << false;
        QTest::newRow("project") << "Avond.VRL" << false << false << true;
        // The last dot comes before the backslash, so it belongs to the folder and the file has no
        // extension.
        QTest::newRow("dot in a folder") << "map.jpg\\bestand" << false << false << false;
        QTest::newRow("empty") << QString() << false << false << false;
    }
    void kinds()
    {
        QFETCH(QString, name);
        QFETCH(bool, audio);
        QFETCH(bool, picture);
        QFETCH(bool, project);
        QCOMPARE(IsAudioFile(name), audio);
        QCOMPARE(IsPictureFile(name), picture);
        QCOMPARE(IsProjectFile(name), project);
    }

    void existence()
    {
        QTemporaryDir folder;
        const QString present = folder.filePath("a.jpg");
        QFile file(present);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY(FileExists(present));
        QVERIFY(!FileExists(folder.filePath("b.jpg")));
        QVERIFY(!FileExists(folder.path())); // a folder is no file
        QVERIFY(!FileExists(QString()));
        // An empty list has no element that could be missing, so it passes, although an empty name
        // by itself is no file. The double separator below does make an empty element and fails.
        QVERIFY(AllFilesExist(QString()));
        QVERIFY(AllFilesExist(present + ";" + present));
        QVERIFY(!AllFilesExist(present + ";" + folder.filePath("b.jpg")));
        QVERIFY(!AllFilesExist(present + ";;" + present));
    }

    void driveLetters_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("project");
        QTest::addColumn<QString>("result");
        // The file was on the same drive as the saved project, and the project's path differs in
        // its drive alone, so the file follows from E: to F:.
        QTest::newRow("project moved to another drive")
            << "E:\\shows\\x.exe" << "E:\\avond\\club.vrl" << "F:\\avond\\club.vrl"
            << "F:\\shows\\x.exe";
        // The project's folder changed as well, so the new drive says nothing about the file. The
        // letter is removed and the path starts at the root of the current drive.
        QTest::newRow("project moved elsewhere")
            << "E:\\shows\\x.exe" << "E:\\avond\\club.vrl" << "F:\\andere\\club.vrl"
            << "\\shows\\x.exe";
        // The letters are compared with regard to case: "e" does not match "E", so the file does
        // not follow the project.
        QTest::newRow("lower-case drive letter")
            << "e:\\shows\\x.exe" << "E:\\avond\\club.vrl" << "F:\\avond\\club.vrl"
            << "\\shows\\x.exe";
        QTest::newRow("project not moved")
            << "E:\\shows\\x.exe" << "E:\\avond\\club.vrl" << "E:\\avond\\club.vrl"
            << "\\shows\\x.exe";
        QTest::newRow("never saved") << "E:\\shows\\x.exe" << "" << "" << "\\shows\\x.exe";
        // Without a backslash after the colon the name is relative to a folder on that drive, and
        // it is left as it is.
        QTest::newRow("drive-relative name") << "E:x.exe" << "" << "" << "E:x.exe";
    }
    void driveLetters()
    {
        QFETCH(QString, file);
        QFETCH(QString, saved);
        QFETCH(QString, project);
        QFETCH(QString, result);
        QCOMPARE(ResolveDriveLetter(file, saved, project), result);
    }

    void anExistingFileKeepsItsDrive()
    {
        // Stands in for the disk, so the file can exist on a system without drive letters. The
        // letters of the projects differ here, yet the path stays: existence goes before the rules
        // above.
        const auto exists = [](const QString &name) { return name == "E:\\shows\\x.exe"; };
        QCOMPARE(ResolveDriveLetter("E:\\shows\\x.exe", "E:\\a.vrl", "F:\\b.vrl", exists),
                 QString("E:\\shows\\x.exe"));
    }
};

QTEST_GUILESS_MAIN(TestFileKinds)
#include "tst_filekinds.moc"

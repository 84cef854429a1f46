// The editor's series rules without a window: display names, the volume arrows, the list edits.
#include "editor/fileexistscache.h"
#include "editor/seriestable.h"
#include "project/vorlentdataset.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestSeriesTable : public QObject
{
    Q_OBJECT

private slots:
    // A backslash counts as a folder separator on whatever system the test runs, since projects
    // may hold Windows paths. In a list the names are shortened one by one and joined again with
    // ';', and a command stays as it is.
    void displayName_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("shown");
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("windows path") << "E:\\shows\\zomer.exe"
                                      << "zomer.exe";
        QTest::newRow("path chosen here") << "/home/club/zomer.pdf"
                                          << "zomer.pdf";
        QTest::newRow("no folder") << "zomer.pdf"
                                   << "zomer.pdf";
        QTest::newRow("list") << "C:\\a\\one.jpg;C:\\b\\two.jpg"
                              << "one.jpg;two.jpg";
        QTest::newRow("command") << "@gong"
                                 << "@gong";
    }

    void displayName()
    {
        QFETCH(QString, file);
        QFETCH(QString, shown);
        QCOMPARE(DisplayName(file), shown);
    }

    // The shown volume and the base volume together may not pass 0, so the upper limit is -base: 6
    // for a base of -6, and 0 for a base of 0. The lower limit is -60 in these rows.
    void steppedVolume_data()
    {
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("base");
        QTest::addColumn<int>("result");
        QTest::newRow("up") << 0 << 1 << -6 << 1;
        QTest::newRow("up to the base volume") << 6 << 1 << -6 << 6;
        QTest::newRow("down") << -59 << -1 << -6 << -60;
        QTest::newRow("not below -60") << -60 << -1 << -6 << -60;
        // The step is taken first and the result is then limited: 20 + 1 = 21 becomes 6, even
        // though the arrow pointed up.
        QTest::newRow("a file's value above the limit comes down") << 20 << 1 << -6 << 6;
        QTest::newRow("base volume 0") << 0 << 1 << 0 << 0;
    }

    void steppedVolume()
    {
        QFETCH(int, shown);
        QFETCH(int, step);
        QFETCH(int, base);
        QFETCH(int, result);
        QCOMPARE(SteppedVolume(shown, step, base), result);
    }

    // The looks are worked out from the entry's text and its FileFound flag, without touching the
    // disk. The same entry is changed step by step, so each check builds on the values set before
    // it.
    void fileFieldLook()
    {
        SeriesEntry entry;
        entry.file = QStringLiteral("@back");
        entry.FileFound = true;
        QVERIFY(FileFieldLookFor(entry).command);
        // Commands are matched by case: @back is one, @Back is not.
        entry.file = QStringLiteral("@Back");
        QVERIFY(!FileFieldLookFor(entry).command);
        entry.file = QStringLiteral("a;b");
        QVERIFY(!FileFieldLookFor(entry).fileList); // a ';' before the third character
        // Here the ';' is the third character, at index 2, the first position at which it makes a
        // list.
        entry.file = QStringLiteral("ab;c");
        QVERIFY(FileFieldLookFor(entry).fileList);
        entry.FileFound = false;
        QVERIFY(FileFieldLookFor(entry).missing);
    }

    // A file that goes away turns red once the remembered answer has aged; a new name is
    // looked up at once.
    void fileFoundThroughTheCache()
    {
        QTemporaryDir folder;
        const QString show = folder.filePath(QStringLiteral("show.pdf"));
        // Opening for writing creates an empty file, and the temporary QFile closes it at the end
        // of the statement.
        QFile(show).open(QIODevice::WriteOnly);
        VorlentDataset project;
        project.series[0].file = show;
        // Two caches with opposite lifetimes take the place of waiting: one keeps an answer for an
        // hour, in milliseconds, the other for no time at all.
        FileExistsCache remembering(60 * 60 * 1000);
        FileExistsCache asking(0);
        UpdateFileFound(project, remembering);
        QVERIFY(project.series[0].FileFound);

        QVERIFY(QFile::remove(show));
        UpdateFileFound(project, remembering);
        // The file is gone, but the remembered answer still stands. This is the price of not
        // asking the disk again each time.
        QVERIFY(project.series[0].FileFound);
        UpdateFileFound(project, asking);
        QVERIFY(!project.series[0].FileFound);

        // The first cache still holds "found" for the old name. That the new name comes out as
        // missing shows that answers are kept by path and not by row.
        project.series[0].file = folder.filePath(QStringLiteral("other.pdf"));
        UpdateFileFound(project, remembering);
        QVERIFY(!project.series[0].FileFound);
    }

    // Only a list of pictures needs the internal viewer: the desktop's viewer gets the first.
    void severalPicturesSwitchTheViewerOn_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("viewerBefore");
        QTest::addColumn<bool>("switched");
        QTest::newRow("two pictures") << "a.jpg;b.jpg" << 0 << true;
        // The extension is compared without regard to case, and different kinds of picture may
        // stand in one list.
        QTest::newRow("pictures of every kind and case") << "E:\\x\\A.JPG;b.bmp" << 0 << true;
        // The result tells whether the setting was changed, not whether the viewer is on, so here
        // it is false.
        QTest::newRow("the viewer already on") << "a.jpg;b.jpg" << 1 << false;
        QTest::newRow("one picture") << "a.jpg" << 0 << false;
        // The empty piece after the ';' doesn't count as a second picture.
        QTest::newRow("one picture and a separator") << "a.jpg;" << 0 << false;
        QTest::newRow("a picture and a document") << "a.jpg;b.pdf" << 0 << false;
        QTest::newRow("two sounds") << "a.mp3;b.mp3" << 0 << false;
        QTest::newRow("a command") << "@gong" << 0 << false;
    }

    void severalPicturesSwitchTheViewerOn()
    {
        QFETCH(QString, file);
        QFETCH(int, viewerBefore);
        QFETCH(bool, switched);
        VorlentDataset project;
        project.ResetDefaults({});
        project.InternAfbeeldingen = viewerBefore;
        // The file goes in row 4 and the same index is passed below; the function has to look at
        // that row.
        project.series[4].file = file;
        QCOMPARE(SwitchViewerOnForPictures(project, 4), switched);
        // When nothing is switched, the setting must keep the value it had.
        QCOMPARE(project.InternAfbeeldingen, switched ? 1 : viewerBefore);
    }

    // Titles move up when a row is deleted, while volumes belong to the place in the list and stay
    // where they are.
    void deleteKeepsVolumesInPlace()
    {
        VorlentDataset project;
        project.ResetDefaults({});
        project.AantalRijen = 8;
        // Six rows get the titles 1 to 6 and the volumes 0 to -5, so a title and a volume that
        // moved can be told apart.
        for (int i = 0; i < 6; ++i) {
            project.series[size_t(i)].title = QString::number(i + 1);
            project.series[size_t(i)].volume = -i;
        }
        // Index 3 holds title 4. Title 5 moves into its place but meets the volume -3 that was
        // already there, instead of bringing its own -4.
        DeleteSeries(project, 3);
        QCOMPARE(project.shownSeriesCount(), 5);
        QCOMPARE(project.series[3].title, QStringLiteral("5"));
        QCOMPARE(project.series[3].volume, -3);
        // The last filled row has moved up to index 4, so index 5 must be left without a title,
        // not with a second 6.
        QVERIFY(project.series[5].title.isEmpty());
    }
};

QTEST_MAIN(TestSeriesTable)
#include "tst_seriestable.moc"

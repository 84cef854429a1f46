/*
 * Checks how a screen capture gets its file name, the part of the desktop it copies and the
 * project location it is saved under, and that no picture is made once the series is over. The
 * three helper functions are tested apart from the capture itself, each fed from its own data
 * table with plain values or a small project. The last test calls the capture function and checks
 * both its answer and the folder it would write to, which needs no real picture of the screen.
 */
#include "media/cmonitors.h"
#include "presentation/screencapture.h"
#include "project/vorlentdataset.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <array>

// QtTest stores table values by meta-type, so PixelRect must be declared at global scope before
// addColumn and QFETCH use it in the sourceRect tests.
Q_DECLARE_METATYPE(PixelRect)

namespace {

// A machine with two monitors side by side, the second one the primary.
CMonitors twoMonitors()
{
    // The right monitor starts at x 1280, where the left one ends. Being primary as well as
    // second, it keeps "the primary" apart from "the first in the list".
    return CMonitors({CMonitor(QStringLiteral("left"), {0, 0, 1280, 1024}, false),
                      CMonitor(QStringLiteral("right"), {1280, 0, 3200, 1080}, true)});
}

} // namespace

class TestScreenCapture : public QObject
{
    Q_OBJECT

private slots:
    // The expected name is the project location in full, " - ", the last part of the series file,
    // the elapsed value in brackets and ".bmp". The location keeps its folder and extension, so
    // the picture lands beside the project.
    void fileName_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("seriesFile");
        QTest::addColumn<int>("elapsed");
        QTest::addColumn<QString>("name");
        const auto row = [](const char *name, const char *location, const char *seriesFile,
                            int elapsed, const char *fileName) {
            QTest::newRow(name) << QString::fromUtf8(location) << QString::fromUtf8(seriesFile)
                                << elapsed << QString::fromUtf8(fileName);
        };
        row("Windows paths", "D:\\Club\\Avond.vrl", "F:\\Shows\\Zomer.exe", 5,
            "D:\\Club\\Avond.vrl - Zomer.exe (5).bmp");
        row("Linux paths", "/home/club/avond.vrl", "/media/shows/zomer.pdf", 15,
            "/home/club/avond.vrl - zomer.pdf (15).bmp");
        // Here only the colon parts the drive from the name, so cutting at slashes alone would
        // leave "E:zomer.exe" and put a colon in the middle of the picture's name.
        row("a drive without a folder", "/c/a.vrl", "E:zomer.exe", 1,
            "/c/a.vrl - zomer.exe (1).bmp");
        row("mixed separators", "/c/a.vrl", "shows/2024\\zomer.exe", 3,
            "/c/a.vrl - zomer.exe (3).bmp");
        row("a bare name", "/c/a.vrl", "zomer.exe", 7, "/c/a.vrl - zomer.exe (7).bmp");
        // A series file may hold several paths joined by semicolons. Only the last one counts:
        // "/p/een.jpg;/p/twee.jpg" gives "twee.jpg".
        row("a list of pictures: the last name", "/c/a.vrl", "/p/een.jpg;/p/twee.jpg", 1,
            "/c/a.vrl - twee.jpg (1).bmp");
        // An empty location leaves a name that starts with " - " and has no folder, so it is
        // relative.
        row("never saved: beside the program", "", "F:\\Zomer.exe", 5, " - Zomer.exe (5).bmp");
        // Percent signs in a path are plain text. Running these values through a format string
        // would change "%s" or "%d".
        row("placeholders in the values stay", "/c/%s.vrl", "/p/%d.exe", 2,
            "/c/%s.vrl - %d.exe (2).bmp");
    }

    void fileName()
    {
        QFETCH(QString, location);
        QFETCH(QString, seriesFile);
        QFETCH(int, elapsed);
        QFETCH(QString, name);
        QCOMPARE(CaptureFileName(location, seriesFile, elapsed), name);
    }

    // The order of choice is the recorded rectangle, then the live monitor with that index, then
    // the primary. Indexes outside the table of twenty, such as 20 and -4, end at the primary too.
    void sourceRect_data()
    {
        QTest::addColumn<int>("monitorId");
        QTest::addColumn<PixelRect>("expected");
        QTest::newRow("-1: the primary screen") << -1 << PixelRect{1280, 0, 3200, 1080};
        QTest::newRow("a recorded monitor") << 0 << PixelRect{0, 0, 1280, 1024};
        // The live list has only monitors 0 and 1, so this rectangle can come only from the table.
        QTest::newRow("a recorded rectangle of a monitor now gone")
            << 2 << PixelRect{100, 100, 900, 700};
        QTest::newRow("no rectangle recorded, a monitor that is there")
            << 1 << PixelRect{1280, 0, 3200, 1080};
        QTest::newRow("no rectangle recorded, no monitor") << 5 << PixelRect{1280, 0, 3200, 1080};
        QTest::newRow("past the table") << 20 << PixelRect{1280, 0, 3200, 1080};
        QTest::newRow("below -1") << -4 << PixelRect{1280, 0, 3200, 1080};
    }

    void sourceRect()
    {
        QFETCH(int, monitorId);
        QFETCH(PixelRect, expected);
        // Value-initialised, so an entry that is not filled in below is all zeros, which stands
        // for "no rectangle recorded".
        std::array<PixelRect, 20> table{};
        table[0] = {0, 0, 1280, 1024};
        table[2] = {100, 100, 900, 700};
        QCOMPARE(CaptureSourceRect(monitorId, table, twoMonitors()), expected);
    }

    void projectLocation_data()
    {
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("expected"); // relative to the temporary folder
        QTest::newRow("saved here")
            << QStringLiteral("%1/club/avond.vrl") << QStringLiteral("club/avond.vrl");
        QTest::newRow("never saved") << QString() << QString();
        QTest::newRow("saved on Windows, the folder came along")
            << QStringLiteral("D:\\Club\\Avond.vrl") << QStringLiteral("club/avond.vrl");
    }

    void projectLocation()
    {
        QFETCH(QString, saved);
        QFETCH(QString, expected);
        // The folder and what is in it are removed when this object goes out of scope, so each
        // data row starts with an empty one.
        const QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("club")));
        const QString projectPath = folder.filePath(QStringLiteral("club/avond.vrl"));
        // Opening for writing creates an empty file, so the project exists on disk at ProjectPath
        // when the location is worked out.
        QFile file(projectPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();

        VorlentDataset project;
        project.ProjectPath = projectPath;
        // Only the first row has a place for the temporary folder. QString::arg warns when there
        // is no place marker, so the other values are passed on unchanged.
        project.BestandEigenLocatie = saved.contains(u'%') ? saved.arg(folder.path()) : saved;
        QCOMPARE(CaptureProjectLocation(project),
                 expected.isEmpty() ? QString() : folder.filePath(expected));
    }

    void nothingOnceTheSeriesHasEnded_data()
    {
        QTest::addColumn<int>("row");
        // Row 3 is the one the test sets to Idle. The other two rows lie outside the table and
        // must be refused without indexing it.
        QTest::newRow("the row has ended") << 3;
        QTest::newRow("no row remembered") << -1;
        QTest::newRow("a row past the table") << 20;
    }

    void nothingOnceTheSeriesHasEnded()
    {
        QFETCH(int, row);
        const QTemporaryDir folder;
        VorlentDataset project;
        project.ResetDefaults({});
        // The location, file and elapsed value are all filled in, so the remembered row is the
        // reason for the refusal. A picture made all the same would land in this folder, where the
        // last check finds it.
        project.BestandEigenLocatie = folder.filePath(QStringLiteral("avond.vrl"));
        project.CaptureFile = QStringLiteral("zomer.exe");
        project.CaptureElapsed = 5;
        project.CaptureRow = row;
        project.series[3].state = SeriesState::Idle;
        QVERIFY(!CaptureScreen(project));
        QVERIFY(QDir(folder.path()).isEmpty());
    }
};

QTEST_MAIN(TestScreenCapture)
#include "tst_screencapture.moc"

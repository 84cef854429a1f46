/*
 * Tests how a desktop picture becomes a numbered BMP beside the project, from the small steps up
 * to the whole path. The free functions for the file name, the source rectangle, the folder and
 * the writing are checked on their own, mostly from tables of rows. The later tests give a
 * ScreenCapture a fake grab: capture() checks the project and asks for an area, the test then
 * sends a picture or a failure, and the outcome is read from the written and failed signals and
 * from the disk. No test waits for an event loop, so a result has to be there when the answering
 * call returns. Files go into a temporary folder made anew for each row.
 */
#include "media/cmonitors.h"
#include "presentation/screencapture.h"
#include "project/vorlentdataset.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <array>

// Lets a PixelRect travel through a QVariant, which addColumn and QFETCH need in the sourceRect
// test. The macro has to stand at global scope, outside the namespace below.
Q_DECLARE_METATYPE(PixelRect)

namespace {

// A machine with two monitors side by side, the second one the primary.
CMonitors twoMonitors()
{
    // The edges are left, top, right and bottom, so the second monitor is 1920 wide, from 1280 to
    // 3200. With the primary in second place, code that simply takes the first monitor gives a
    // different rectangle and is caught.
    return CMonitors({CMonitor(QStringLiteral("left"), {0, 0, 1280, 1024}, false),
                      CMonitor(QStringLiteral("right"), {1280, 0, 3200, 1080}, true)});
}

/** Answers each grab when the test says, with the test's picture or failure. */
class FakeDesktopGrab : public DesktopGrab
{
public:
    // The request number is taken after the append, so the first grab returns 101 and the second
    // 102. Nothing is answered here; the caller has its number before a test calls answer() or
    // fail().
    int grab(const QRect &area) override
    {
        areas.append(area);
        return int(areas.size()) + 100;
    }
    // Answers the latest grab, since the number is worked out again from the size of the list.
    // Before the first grab this gives 100, a number grab() never returns, and calling it twice in
    // a row repeats the same number.
    void answer(const QImage &picture) { emit grabbed(int(areas.size()) + 100, picture); }
    void fail(GrabFailure failure) { emit failed(int(areas.size()) + 100, failure); }

    // Both the record of what was asked for and the source of the request numbers; clearing it
    // halfway through a test would hand out old numbers again.
    QList<QRect> areas;
};

QImage filled(QSize size, QColor colour)
{
    // A new QImage has undefined pixels until it is filled, so the fill is what makes the tests
    // repeatable.
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

} // namespace

// QTest runs each private slot as a test, and a slot whose name ends in _data supplies the rows
// for the slot without that ending.
class TestScreenCapture : public QObject
{
    Q_OBJECT

private slots:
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
        // The expected names follow Windows paths on every platform, so the backslash has to count
        // as a separator on Linux too.
        row("a Windows series file", "Avond.vrl", "F:\\Shows\\Zomer.exe", 5,
            "Avond.vrl - Zomer.exe (5).bmp");
        row("a Linux series file", "avond.vrl", "/media/shows/zomer.pdf", 15,
            "avond.vrl - zomer.pdf (15).bmp");
        // The colon of a drive ends the folder part as well: E:zomer.exe gives zomer.exe.
        row("a drive without a folder", "a.vrl", "E:zomer.exe", 1, "a.vrl - zomer.exe (1).bmp");
        row("mixed separators", "a.vrl", "shows/2024\\zomer.exe", 3, "a.vrl - zomer.exe (3).bmp");
        row("a bare name", "a.vrl", "zomer.exe", 7, "a.vrl - zomer.exe (7).bmp");
        row("a list of pictures: the last name", "a.vrl", "/p/een.jpg;/p/twee.jpg", 1,
            "a.vrl - twee.jpg (1).bmp");
        row("a project without a file: no leading dash", "", "F:\\Zomer.exe", 5,
            "Zomer.exe (5).bmp");
        // The percent signs must come out as they went in, so neither value may be used as a
        // format pattern.
        row("placeholders in the values stay", "%s.vrl", "/p/%d.exe", 2, "%s.vrl - %d.exe (2).bmp");
    }

    void fileName()
    {
        QFETCH(QString, location);
        QFETCH(QString, seriesFile);
        QFETCH(int, elapsed);
        QFETCH(QString, name);
        QCOMPARE(CaptureFileName(location, seriesFile, elapsed), name);
    }

    void sourceRect_data()
    {
        QTest::addColumn<int>("monitorId");
        QTest::addColumn<PixelRect>("expected");
        QTest::newRow("-1: the primary screen") << -1 << PixelRect{1280, 0, 3200, 1080};
        QTest::newRow("a recorded monitor") << 0 << PixelRect{0, 0, 1280, 1024};
        // Only monitors 0 and 1 exist, yet the rectangle in table[2] is used: a recorded rectangle
        // goes before the monitors that are present.
        QTest::newRow("a recorded rectangle of a monitor now gone")
            << 2 << PixelRect{100, 100, 900, 700};
        // table[1] is all zeros and counts as not recorded, so monitor 1 itself gives the
        // rectangle. With ID 5 below there is no such monitor either, and the primary is the last
        // resort.
        QTest::newRow("no rectangle recorded, a monitor that is there")
            << 1 << PixelRect{1280, 0, 3200, 1080};
        QTest::newRow("no rectangle recorded, no monitor") << 5 << PixelRect{1280, 0, 3200, 1080};
        // The table has 20 entries, so 19 is the last valid index; 20 and -4 must lead to the
        // primary screen without the table being read.
        QTest::newRow("past the table") << 20 << PixelRect{1280, 0, 3200, 1080};
        QTest::newRow("below -1") << -4 << PixelRect{1280, 0, 3200, 1080};
    }

    void sourceRect()
    {
        QFETCH(int, monitorId);
        QFETCH(PixelRect, expected);
        // The braces set every entry to zeros; only 0 and 2 are filled in, which leaves 1 and 5 as
        // the unrecorded cases.
        std::array<PixelRect, 20> table{};
        table[0] = {0, 0, 1280, 1024};
        table[2] = {100, 100, 900, 700};
        QCOMPARE(CaptureSourceRect(monitorId, table, twoMonitors()), expected);
    }

    // A received evening says where the sender saved it; the capture goes beside the file in
    // hand all the same.
    void folder_data()
    {
        QTest::addColumn<QString>("projectPath"); // relative to the temporary folder
        QTest::addColumn<QString>("recorded");
        QTest::addColumn<QString>("expected");
        QTest::newRow("saved here") << "club/avond.vrl"
                                    << "%1/club/avond.vrl"
                                    << "club";
        QTest::newRow("recorded elsewhere") << "club/avond.vrl"
                                            << "%1/elders/avond.vrl"
                                            << "club";
        QTest::newRow("recorded on Windows") << "club/avond.vrl"
                                             << "D:\\Leden\\Avond.vrl"
                                             << "club";
        QTest::newRow("recorded empty") << "club/avond.vrl"
                                        << ""
                                        << "club";
        QTest::newRow("no file: the documents folder of Vorlent") << ""
                                                                  << "%1/elders/avond.vrl"
                                                                  << "Documents/Vorlent";
    }

    void folder()
    {
        QFETCH(QString, projectPath);
        QFETCH(QString, recorded);
        QFETCH(QString, expected);
        const QTemporaryDir root;
        VorlentDataset project;
        // An empty path has to stay empty, because root.filePath would turn it into a path inside
        // the temporary folder and the fallback would not be tested.
        project.ProjectPath = projectPath.isEmpty() ? QString() : root.filePath(projectPath);
        // Only rows with a %1 get the temporary folder put in; arg on a text without a placeholder
        // would print a warning.
        project.BestandEigenLocatie =
            recorded.contains(u'%') ? recorded.arg(root.path()) : recorded;
        // Only paths are compared here. None of these folders is created, so the choice may not
        // depend on their existence.
        QCOMPARE(CaptureFolder(project, root.filePath(QStringLiteral("Documents/Vorlent"))),
                 root.filePath(expected));
    }

    // What lies at the capture's name stays as it is, the outside file a link points at too;
    // the capture takes the next free number.
    void writtenAsANewFile_data()
    {
        QTest::addColumn<QString>("inTheWay"); // what lies at "avond.vrl - zomer.exe (5).bmp"
        QTest::newRow("nothing") << "";
        QTest::newRow("an earlier capture") << "file";
        QTest::newRow("a link to an outside file") << "link";
        QTest::newRow("a dangling link") << "dangling";
    }

    void writtenAsANewFile()
    {
        QFETCH(QString, inTheWay);
        const QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkpath(QStringLiteral("club")));
        const QString club = root.filePath(QStringLiteral("club"));
        const QString first = QDir(club).filePath(QStringLiteral("avond.vrl - zomer.exe (5).bmp"));
        const QString outside = root.filePath(QStringLiteral("outside.txt"));
        const QByteArray kept("not a capture");
        if (inTheWay == QLatin1String("file") || inTheWay == QLatin1String("link")) {
            // For the link row the contents go into the outside file, and the link to it is made
            // afterwards. The file closes at the end of this block, so the bytes are on disk
            // before WriteCapture runs.
            QFile file(inTheWay == QLatin1String("file") ? first : outside);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(kept);
        }
        if (inTheWay == QLatin1String("link"))
            QVERIFY(QFile::link(outside, first));
        // An exists check follows links and calls this name free. Opening it for writing would
        // then create made-later.bmp, which the last check of this test looks for.
        if (inTheWay == QLatin1String("dangling"))
            QVERIFY(QFile::link(root.filePath(QStringLiteral("made-later.bmp")), first));

        const QByteArray bmp("BM a capture");
        const QString written =
            WriteCapture(bmp, club, QStringLiteral("avond.vrl"), QStringLiteral("/s/zomer.exe"), 5);
        // Any entry at the name for 5, a dangling link included, moves the capture on to 6.
        const QString expected =
            inTheWay.isEmpty()
                ? first
                : QDir(club).filePath(QStringLiteral("avond.vrl - zomer.exe (6).bmp"));
        QCOMPARE(written, expected);
        QFile capture(written);
        QVERIFY(capture.open(QIODevice::ReadOnly));
        QCOMPARE(capture.readAll(), bmp);
        QVERIFY(!QFileInfo(written).isSymLink());
        if (inTheWay == QLatin1String("file") || inTheWay == QLatin1String("link")) {
            QFile old(inTheWay == QLatin1String("file") ? first : outside);
            QVERIFY(old.open(QIODevice::ReadOnly));
            QCOMPARE(old.readAll(), kept);
        }
        QVERIFY(!QFile::exists(root.filePath(QStringLiteral("made-later.bmp"))));
    }

    void nothingWrittenWhereTheFolderIsGone()
    {
        const QTemporaryDir root;
        QVERIFY(WriteCapture("BM", root.filePath(QStringLiteral("gone")), QStringLiteral("a.vrl"),
                             QStringLiteral("zomer.exe"), 1)
                    .isEmpty());
        // The missing folder must not be created on the way to the empty result.
        QVERIFY(!QFileInfo::exists(root.filePath(QStringLiteral("gone"))));
    }

    void nothingOnceTheSeriesHasEnded_data()
    {
        QTest::addColumn<int>("row");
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
        project.ProjectPath = folder.filePath(QStringLiteral("avond.vrl"));
        project.CaptureFile = QStringLiteral("zomer.exe");
        project.CaptureElapsed = 5;
        project.CaptureRow = row;
        // Matters only to the row with index 3; for -1 and 20 the index itself must stop the
        // capture before the series table is read.
        project.series[3].state = SeriesState::Idle;
        FakeDesktopGrab grab;
        ScreenCapture capture(grab);
        QVERIFY(!capture.capture(project));
        // The refusal has to come before the grab, so the desktop is not even asked for a picture.
        QVERIFY(grab.areas.isEmpty());
        QVERIFY(QDir(folder.path()).isEmpty());
    }

    // What the grab answers decides between a file and a word to the presenter; a black or
    // missing picture never becomes a file.
    void theAnswerBecomesAFileOrAReason_data()
    {
        QTest::addColumn<QImage>("picture"); // null: the grab fails with failure
        QTest::addColumn<int>("failure");
        QTest::addColumn<bool>("folderGone");
        QTest::addColumn<QString>("why"); // empty: a file is written
        const QSize size(40, 30);
        QImage onePixel = filled(size, Qt::black);
        // The last pixel, with the smallest step away from black: a check that samples the picture
        // or allows a margin would wrongly refuse it.
        onePixel.setPixelColor(39, 29, QColor(0, 0, 1));
        const auto text = [](GrabFailure failure) { return CaptureFailureText(failure); };
        QTest::newRow("a picture") << filled(size, QColor(200, 30, 30)) << 0 << false << "";
        QTest::newRow("black but for one pixel") << onePixel << 0 << false << "";
        QTest::newRow("black") << filled(size, Qt::black) << 0 << false << text(GrabFailure::Black);
        QTest::newRow("black with some transparency")
            << filled(size, QColor(0, 0, 0, 10)).convertToFormat(QImage::Format_ARGB32) << 0
            << false << text(GrabFailure::Black);
        QTest::newRow("no portal")
            << QImage() << int(GrabFailure::NoPortal) << false << text(GrabFailure::NoPortal);
        QTest::newRow("cancelled")
            << QImage() << int(GrabFailure::Cancelled) << false << text(GrabFailure::Cancelled);
        // The picture is good here, so the failure can only come from the writing, and its text
        // has to contain this word.
        QTest::newRow("the folder is gone")
            << filled(size, QColor(200, 30, 30)) << 0 << true << "gone";
    }

    void theAnswerBecomesAFileOrAReason()
    {
        QFETCH(QImage, picture);
        QFETCH(int, failure);
        QFETCH(bool, folderGone);
        QFETCH(QString, why);
        const QTemporaryDir folder;
        VorlentDataset project;
        project.ResetDefaults({});
        project.MonitorID = 1;
        project.MonitorRectTable[1] = {1920, 0, 3200, 720};
        const QString club = folder.filePath(folderGone ? QStringLiteral("gone") : QString());
        project.ProjectPath = QDir(club).filePath(QStringLiteral("avond.vrl"));
        project.CaptureFile = QStringLiteral("F:\\Shows\\Zomer.exe");
        project.CaptureElapsed = 7;
        project.CaptureRow = 2;
        project.series[2].state = SeriesState::Process;
        FakeDesktopGrab grab;
        ScreenCapture capture(grab);
        QSignalSpy written(&capture, &ScreenCapture::written);
        QSignalSpy failed(&capture, &ScreenCapture::failed);

        QVERIFY(capture.capture(project));
        // The recorded right and bottom edges become a width and height: 3200 - 1920 = 1280 and
        // 720 - 0 = 720.
        QCOMPARE(grab.areas, QList<QRect>{QRect(1920, 0, 1280, 720)});
        // The next capture is scheduled before the picture comes; the file keeps its moment.
        project.CaptureElapsed = 15;
        if (picture.isNull())
            grab.fail(GrabFailure(failure));
        else
            grab.answer(picture);

        if (!why.isEmpty()) {
            QCOMPARE(written.count(), 0);
            QCOMPARE(failed.count(), 1);
            QVERIFY2(failed.first().first().toString().contains(why),
                     qPrintable(failed.first().first().toString()));
            QVERIFY(QDir(folder.path()).entryList(QDir::Files).isEmpty());
            return;
        }
        QCOMPARE(failed.count(), 0);
        QCOMPARE(written.count(), 1);
        const QString path = written.first().first().toString();
        QCOMPARE(path, folder.filePath(QStringLiteral("avond.vrl - Zomer.exe (7).bmp")));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The bit count is a little-endian number at offset 28 of a BMP: 14 bytes of file header
        // and 14 into the info header. Its low byte is enough for 24.
        QCOMPARE(int(bytes[28]), 24); // bits per pixel
        const QImage image = QImage::fromData(bytes, "BMP");
        QCOMPARE(image.size(), picture.size());
        // Opposite corners, so for the one-pixel picture an image stored upside down or mirrored
        // would fail at (39, 29).
        for (const QPoint probe : {QPoint(0, 0), QPoint(39, 29)})
            QCOMPARE(image.pixelColor(probe).rgb(), picture.pixelColor(probe).rgb());
    }

    // An answer for no capture of ours (one asked by another, or answered twice) writes nothing.
    void anAnswerNotAskedForIsIgnored()
    {
        const QTemporaryDir folder;
        VorlentDataset project;
        project.ResetDefaults({});
        project.ProjectPath = folder.filePath(QStringLiteral("avond.vrl"));
        project.CaptureFile = QStringLiteral("zomer.exe");
        project.CaptureRow = 0;
        project.series[0].state = SeriesState::Process;
        FakeDesktopGrab grab;
        ScreenCapture capture(grab);
        QSignalSpy written(&capture, &ScreenCapture::written);
        // Sent before any request, with number 100, so it must be dropped.
        grab.answer(filled({4, 4}, Qt::white));
        QVERIFY(capture.capture(project));
        grab.answer(filled({4, 4}, Qt::white));
        // Repeats number 101, which the previous line has already used up.
        grab.answer(filled({4, 4}, Qt::white));
        QCOMPARE(written.count(), 1);
        // Files are counted too, because a second write would not replace the first but take the
        // next free number.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), 1);
    }
};

// The test class with Q_OBJECT is defined in this source file, so the code moc generates for it
// has to be included below the class.
QTEST_MAIN(TestScreenCapture)
#include "tst_screencapture.moc"

// How long a row is meant to take: films and sounds by the length in their files, read by the
// length helper off the user-interface thread and kept by path and modification time; pictures
// by their number; anything else is not timed.
#include "playback/medialength.h"
#include "playback/medialengthcache.h"
#include "playback/plannedlength.h"
#include "support/monowav.h"
#include "support/wallclocklimit.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>

namespace {

const QString kHelper = QStringLiteral(VORLENT_BINARY_DIR "/vorlent-medialength");

// Reads with the real helper, leaving the stop flag and the sandbox at their defaults.
std::optional<qint64> LengthOf(const QString &path)
{
    return ReadMediaLengthMs(path, kHelper);
}

// A silent mono 8 kHz, 16-bit WAV of the given length.
QByteArray SilentWav(int milliseconds)
{
    // The data size is in bytes, two per sample: 1500 ms gives 8000 * 2 * 1500 / 1000 = 24,000.
    // The product is formed in 32 bits before the division, so lengths must stay below about
    // 268,000 ms.
    constexpr quint32 kRate = 8000;
    return MonoWav(kRate, 16, kRate * 2 * quint32(milliseconds) / 1000, '\0');
}

bool WriteFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(content) == content.size();
}

// Lengths a test decides, by file name.
LengthLookup Lengths(const QHash<QString, qint64> &known, const QStringList &pending = {})
{
    // Both tables are copied into the lookup, so it does not depend on the caller's temporaries. A
    // pending path wins over a known one. The flag is written only to set it, so whoever calls
    // must clear it beforehand; an unknown path gives no length and leaves it alone.
    return [known, pending](const QString &path, bool *stillReading) -> std::optional<qint64> {
        if (pending.contains(path)) {
            *stillReading = true;
            return std::nullopt;
        }
        const auto length = known.constFind(path);
        return length == known.constEnd() ? std::nullopt : std::optional<qint64>(*length);
    };
}

} // namespace

// Lets the enum be stored in a QVariant, as the test table needs for its column.
Q_DECLARE_METATYPE(PlannedLength::Kind)

class TestPlannedLength : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;

private slots:
    void initTestCase() { QVERIFY2(QFile::exists(kHelper), "build vorlent-medialength first"); }

    void theLengthComesFromTheFile_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<qint64>("expectedMs"); // -1: no timed medium
        QTest::newRow("wav") << QStringLiteral(VORLENT_FIXTURES "/playback/half.wav") << 500LL;
        QTest::newRow("mp3") << QStringLiteral(VORLENT_FIXTURES "/playback/half.mp3") << 575LL;
        QTest::newRow("flac") << QStringLiteral(VORLENT_FIXTURES "/playback/half.flac") << 500LL;
        QTest::newRow("ogg") << QStringLiteral(VORLENT_FIXTURES "/playback/half.ogg") << 500LL;
        for (const char *tracker : {"mod", "xm", "s3m"}) {
            QTest::newRow(tracker) << QStringLiteral(VORLENT_FIXTURES "/playback/half.%1")
                                          .arg(QLatin1String(tracker))
                                   << 627LL;
        }
        // The slash at the end is a sign to the test function, which puts the name of a picture
        // after it. The row "a folder" has no slash and so hands the folder itself to the reader.
        QTest::newRow("picture") << QStringLiteral(VORLENT_FIXTURES "/pictures/") << -1LL;
        QTest::newRow("script") << QStringLiteral(VORLENT_FIXTURES "/playback/exit_soon.sh")
                                << -1LL;
        QTest::newRow("missing") << QStringLiteral("/nowhere/film.mp4") << -1LL;
        QTest::newRow("a folder") << QStringLiteral(VORLENT_FIXTURES) << -1LL;
    }
    void theLengthComesFromTheFile()
    {
        QFETCH(QString, path);
        QFETCH(qint64, expectedMs);
        if (path.endsWith(u'/')) {
            const QStringList pictures = QDir(path).entryList({"*.jpg"}, QDir::Files);
            // Has to come before first(), which may not be called on an empty list.
            QVERIFY(!pictures.isEmpty());
            path += pictures.first();
        }
        const std::optional<qint64> length = LengthOf(path);
        if (expectedMs < 0) {
            QVERIFY2(!length, qPrintable(QString::number(length.value_or(0))));
            return;
        }
        // An empty optional may not be dereferenced, so this check must stay ahead of the next
        // one, which allows 30 ms either way: 470 to 530 for an expected 500.
        QVERIFY(length);
        QVERIFY2(qAbs(*length - expectedMs) <= 30, qPrintable(QString::number(*length)));
    }

    void aSoundAndAFilmMadeNow()
    {
        const QString wav = m_folder.filePath(QStringLiteral("gemaakt.wav"));
        QVERIFY(WriteFile(wav, SilentWav(1500)));
        // Compared exactly, as the length follows from the sizes: 24,000 bytes at 16,000 bytes a
        // second is 1500 ms.
        QCOMPARE(LengthOf(wav), std::optional<qint64>(1500));

        const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
        // Placed after the sound, so that part is still checked on a machine without ffmpeg.
        if (ffmpeg.isEmpty())
            QSKIP("ffmpeg is not installed (tools/install-deps.sh installs it): no film made");
        const QString film = m_folder.filePath(QStringLiteral("film met spaties.mkv"));
        QProcess make;
        // Draws a test picture of 64 by 48 at 10 frames a second for 2.5 s, about 25 frames. The
        // arguments go over as a list, so the spaces in the file name need no quotes.
        make.start(ffmpeg, {"-v", "error", "-f", "lavfi", "-i", "testsrc=size=64x48:rate=10",
                            "-t", "2.5", "-c:v", "mpeg4", "-y", film});
        QVERIFY(make.waitForFinished(WallClockLimitMs(30000)));
        QVERIFY2(make.exitCode() == 0, make.readAllStandardError().constData());
        const std::optional<qint64> length = LengthOf(film);
        QVERIFY(length);
        // The margin of 100 ms is the duration of one frame at 10 frames a second.
        QVERIFY2(qAbs(*length - 2500) <= 100, qPrintable(QString::number(*length)));
    }

    void rowsArePlannedByKind_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("looped");
        QTest::addColumn<PlannedLength::Kind>("kind");
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<int>("pictures");
        using Kind = PlannedLength::Kind;
        QTest::newRow("empty row") << QStringList{} << false << Kind::Nothing << 0LL << 0;
        QTest::newRow("film") << QStringList{"/a/film.mp4"} << false << Kind::Timed << 90'000LL
                              << 0;
        // The film's 90,000 ms stand alone; the 30,000 ms of the sound after it are not added.
        QTest::newRow("film with a list: only the first starts")
            << QStringList{"/a/film.mp4", "/a/x.mp3"} << false << Kind::Timed << 90'000LL << 0;
        // 30,000 + 40,000 = 70,000 ms.
        QTest::newRow("sound list plays each in turn")
            << QStringList{"/a/x.mp3", "/a/y.ogg"} << false << Kind::Timed << 70'000LL << 0;
        QTest::newRow("looped sound") << QStringList{"/a/x.mp3"} << true << Kind::NotTimed << 0LL
                                      << 0;
        // One unknown length makes the whole row untimed; the 30,000 ms already known are not
        // reported as a partial sum.
        QTest::newRow("sound list with a file without length")
            << QStringList{"/a/x.mp3", "/a/gone.mp3"} << false << Kind::NotTimed << 0LL << 0;
        // Pictures are counted and not looked up: three files give 3, and the time stays 0.
        QTest::newRow("pictures") << QStringList{"/a/1.jpg", "/a/2.jpg", "/a/3.bmp"} << false
                                  << Kind::Pictures << 0LL << 3;
        QTest::newRow("document") << QStringList{"/a/slides.pdf"} << false << Kind::NotTimed
                                  << 0LL << 0;
        QTest::newRow("nested project") << QStringList{"/a/sub.vrl"} << false << Kind::NotTimed
                                        << 0LL << 0;
        // The first sound is known, but one file still being read holds back the whole row, which
        // differs from a file known to have no length.
        QTest::newRow("still being read") << QStringList{"/a/x.mp3", "/a/slow.mp3"} << false
                                          << Kind::Pending << 0LL << 0;
    }
    void rowsArePlannedByKind()
    {
        QFETCH(QStringList, files);
        QFETCH(bool, looped);
        QFETCH(PlannedLength::Kind, kind);
        QFETCH(qint64, ms);
        QFETCH(int, pictures);
        const LengthLookup lengths =
            Lengths({{"/a/film.mp4", 90'000}, {"/a/x.mp3", 30'000}, {"/a/y.ogg", 40'000}},
                    {"/a/slow.mp3"});
        const PlannedLength planned = PlanFiles(files, looped, lengths);
        QCOMPARE(planned.kind, kind);
        QCOMPARE(planned.ms, ms);
        QCOMPARE(planned.pictures, pictures);
    }

    void theCacheReadsOffTheUiThreadAndOncePerVersion()
    {
        const QString wav = m_folder.filePath(QStringLiteral("cache.wav"));
        QVERIFY(WriteFile(wav, SilentWav(1000)));
        // Written on the reader's thread and read on this one, hence atomic. Both counters are
        // declared before the cache, which refers to them and is therefore destroyed first.
        std::atomic<int> reads = 0;
        std::atomic<bool> onUiThread = false;
        QThread *uiThread = QThread::currentThread();
        MediaLengthCache cache([&](const QString &path, const std::atomic<bool> &stop) {
            ++reads;
            // Once true it stays true, so a later read on another thread cannot hide one on this
            // thread.
            onUiThread = onUiThread || QThread::currentThread() == uiThread;
            return ReadMediaLengthMs(path, kHelper, &stop);
        });
        // Attached before the first request, so the signal of the first read is counted too.
        QSignalSpy read(&cache, &MediaLengthCache::lengthsRead);

        bool pending = false;
        QVERIFY(!cache.length(wav, &pending));
        QVERIFY(pending);
        // The wait keeps the event loop running, through which a signal from another thread
        // reaches this one.
        QTRY_COMPARE_WITH_TIMEOUT(read.count(), 1, WallClockLimitMs(5000));
        pending = false;
        QCOMPARE(cache.length(wav, &pending), std::optional<qint64>(1000));
        QVERIFY(!pending);
        // The second call was answered from what the cache holds, without another read.
        QCOMPARE(reads.load(), 1);
        QVERIFY(!onUiThread);

        // Written anew, a minute later: read again.
        QVERIFY(WriteFile(wav, SilentWav(2000)));
        // The modification time is moved a minute ahead by hand, because two writes in quick
        // succession could carry the same time and look like one version.
        QFile touched(wav);
        QVERIFY(touched.open(QIODevice::ReadWrite));
        QVERIFY(touched.setFileTime(QDateTime::currentDateTime().addSecs(60),
                                    QFileDevice::FileModificationTime));
        touched.close();
        // The old 1000 ms must not be given for the changed file: there is no length until the
        // second read is done.
        QVERIFY(!cache.length(wav, &pending));
        QTRY_COMPARE_WITH_TIMEOUT(read.count(), 2, WallClockLimitMs(5000));
        QCOMPARE(cache.length(wav, &pending), std::optional<qint64>(2000));
        QCOMPARE(reads.load(), 2);
    }
};

QTEST_GUILESS_MAIN(TestPlannedLength)
#include "tst_plannedlength.moc"

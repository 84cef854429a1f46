// Files handed over by someone else are measured by the length helper in a process of its own:
// playlists and lists of other files, which made the reader grow without end or wait for good,
// have no length at once and leave the program's memory as it was; a helper that hangs is
// killed, and the editor's cache goes without waiting for it.
#include "playback/medialength.h"
#include "playback/medialengthcache.h"
#include "playback/runningorderfile.h"
#include "support/monowav.h"
#include "support/wallclocklimit.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <memory>

#include <signal.h>
#include <sys/stat.h>

namespace {

const QString kHelper = QStringLiteral(VORLENT_BINARY_DIR "/vorlent-medialength");
// In kB, the unit in which the kernel reports VmHWM, so the two can be compared directly.
constexpr qint64 kSmallMemoryKb = 300 * 1024;

// A short write counts as failure. The QFile is closed when the function returns, so another
// process can read the content from then on.
bool WriteFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(content) == content.size();
}

// The owner's execute bit lets the script be started as a program of its own, through its first
// line. WriteFile has closed the file by then, which matters because Linux refuses to execute a
// file that is still open for writing.
bool WriteScript(const QString &path, const QByteArray &body)
{
    return WriteFile(path, "#!/bin/sh\n" + body) &&
           QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The most memory this process has held so far.
qint64 PeakMemoryKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // The label takes six characters; after trimming, the number is the first word. "VmHWM:
        // 51200 kB" gives 51200.
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// The pid a fake helper wrote, once it has; 0 before.
qint64 WrittenPid(const QString &path)
{
    // The shell creates the file before echo fills it. An empty file converts to 0, just as a
    // missing one gives 0, so callers can poll until the value is positive.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toLongLong() : 0;
}

bool ProcessAlive(qint64 pid)
{
    // Signal 0 delivers nothing and only asks whether the process exists. A child that has ended
    // but has not been waited for still exists, so false also means that it was reaped.
    return ::kill(pid_t(pid), 0) == 0;
}

// An honest WAV of one sample a second: a small file that does play for that many seconds.
QByteArray SlowWav(quint32 seconds)
{
    // At one 8-bit sample a second the data size in bytes equals the seconds: 60 s takes 60 bytes,
    // 25 hours take 90,000. 0x80 is the midpoint of unsigned 8-bit samples, which is silence.
    return MonoWav(1, 8, seconds, '\x80');
}

} // namespace

// The tests share one temporary folder, so each needs file names of its own: mkfifo fails on a
// name that exists, and a pid file left by another test would be read as a fresh one.
class TestMediaLengthHelper : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;

    QString path(const QString &name) const { return m_folder.filePath(name); }

private slots:
    void initTestCase()
    {
        // Several tests expect no length, a result that would prove little without the real
        // helper. A failure here stops the whole run before they start.
        QVERIFY2(QFile::exists(kHelper), "build vorlent-medialength first");
        QVERIFY(m_folder.isValid());
    }

    // The names end in .mp4 while the content is a text list, so a reader that looks at the
    // content would follow the entries instead of measuring one file.
    void listsOfOtherFilesHaveNoLengthAtOnce_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        // The stream it offers is the playlist itself, so following it leads back to the start
        // each time.
        QTest::newRow("playlist naming itself")
            << "self.mp4" << QByteArray("#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=1\nself.mp4\n");
        // Without an EXT-X-ENDLIST line a playlist counts as live, and a player keeps loading it
        // again to look for new segments.
        QTest::newRow("live playlist")
            << "live.mp4"
            << QByteArray("#EXTM3U\n#EXT-X-TARGETDURATION:10\n#EXT-X-MEDIA-SEQUENCE:0\n"
                          "#EXTINF:10.0,\nrandom.ts\n");
        // The end line makes this list finite, which leaves the pipe as the thing to wait on:
        // opening a pipe for reading blocks until somebody opens it for writing, and nobody does
        // here.
        QTest::newRow("playlist naming a pipe")
            << "pipelist.mp4"
            << QByteArray("#EXTM3U\n#EXT-X-TARGETDURATION:10\n#EXTINF:10.0,\npipe.ts\n"
                          "#EXT-X-ENDLIST\n");
        QTest::newRow("concat list naming a pipe")
            << "concat.mp4" << QByteArray("ffconcat version 1.0\nfile 'pipe.ts'\n");
    }
    void listsOfOtherFilesHaveNoLengthAtOnce()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        // The buffer is filled in 32-bit words, 1000 / 4 = 250 of them, so its size must stay a
        // multiple of four.
        QByteArray noise(1000, '\0');
        QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(noise.data()),
                                              noise.size() / 4);
        QVERIFY(WriteFile(path(QStringLiteral("random.ts")), noise));
        const QByteArray pipe = QFile::encodeName(path(QStringLiteral("pipe.ts")));
        // This function runs once per row in the same folder. From the second row on the pipe is
        // already there, and mkfifo would fail.
        QVERIFY(QFile::exists(QString::fromLocal8Bit(pipe)) ||
                ::mkfifo(pipe.constData(), 0600) == 0);
        QVERIFY(WriteFile(path(name), content));

        QElapsedTimer clock;
        clock.start();
        QCOMPARE(ReadMediaLengthMs(path(name), kHelper), std::nullopt);
        // Not killed after the time of a file, but refused by the helper right away.
        QVERIFY2(clock.elapsed() < WallClockLimitMs(kMediaLengthTimeoutMs / 2),
                 qPrintable(QString::number(clock.elapsed())));
        // The peak never goes down, so it covers what ran earlier in this process too. The
        // helper's own memory is not in it; the figure would rise if the lists were read in here.
        QVERIFY2(PeakMemoryKb() < kSmallMemoryKb, qPrintable(QString::number(PeakMemoryKb())));
    }

    // The path itself is the pipe this time, not an entry in a list. With no writer, a plain open
    // for reading would wait, so the file type has to be looked at first.
    void aPipeItselfIsNotOpened()
    {
        const QByteArray pipe = QFile::encodeName(path(QStringLiteral("itself.mp4")));
        QVERIFY(::mkfifo(pipe.constData(), 0600) == 0);
        QCOMPARE(ReadMediaLengthMs(QString::fromLocal8Bit(pipe), kHelper), std::nullopt);
    }

    void aRealFileBeyondADayHasNoLength_data()
    {
        QTest::addColumn<quint32>("seconds");
        QTest::addColumn<qint64>("expectedMs"); // -1: unknown
        QTest::newRow("a minute") << quint32(60) << 60'000LL;
        // 90,000 s is 90,000,000 ms, above the day's 86,400,000. The file is built just like the
        // one of a minute, so its length is what makes the difference.
        QTest::newRow("a day and an hour") << quint32(25 * 3600) << -1LL;
    }
    void aRealFileBeyondADayHasNoLength()
    {
        QFETCH(quint32, seconds);
        QFETCH(qint64, expectedMs);
        const QString wav = path(QStringLiteral("slow%1.wav").arg(seconds));
        QVERIFY(WriteFile(wav, SlowWav(seconds)));
        const std::optional<qint64> length = ReadMediaLengthMs(wav, kHelper);
        if (expectedMs < 0)
            QCOMPARE(length, std::nullopt);
        else
            QCOMPARE(length, std::optional<qint64>(expectedMs));
    }

    void theHelpersAnswerIsReadStrictly_data()
    {
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<qint64>("expectedMs"); // -1: none
        QTest::newRow("a length") << QByteArray("500\n") << 500LL;
        QTest::newRow("no line end") << QByteArray("500") << 500LL;
        // The limit itself is still accepted: 24 * 3600 * 1000 = 86,400,000 ms. One more
        // millisecond, in the next row, is not.
        QTest::newRow("exactly a day") << QByteArray("86400000\n") << kMaxMediaLengthMs;
        QTest::newRow("just beyond a day") << QByteArray("86400001\n") << -1LL;
        // This number fits easily in 64 bits, so the limit of a day has to refuse it. The next
        // row, with twenty nines, does not fit and already fails as a number.
        QTest::newRow("the claim of 991115705 s") << QByteArray("991115705000\n") << -1LL;
        QTest::newRow("beyond 64 bits") << QByteArray("99999999999999999999\n") << -1LL;
        QTest::newRow("nothing") << QByteArray() << -1LL;
        QTest::newRow("only a line end") << QByteArray("\n") << -1LL;
        QTest::newRow("negative") << QByteArray("-5\n") << -1LL;
        // One line end after the number is allowed, but a second number must void the answer
        // instead of the first being taken.
        QTest::newRow("two lines") << QByteArray("5\n6\n") << -1LL;
        QTest::newRow("text") << QByteArray("12a\n") << -1LL;
    }
    void theHelpersAnswerIsReadStrictly()
    {
        QFETCH(QByteArray, output);
        QFETCH(qint64, expectedMs);
        const std::optional<qint64> expected =
            expectedMs < 0 ? std::nullopt : std::optional<qint64>(expectedMs);
        QCOMPARE(ParseMediaLengthOutput(output), expected);
    }

    // The first two scripts print a well-formed 500 before they end badly, so the way the process
    // ends must count as well as its output. The third ends with exit code 0, so there the output
    // itself must be refused.
    void aHelperThatFailsGivesNoLength_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("prints a length but fails") << QByteArray("echo 500; exit 1\n");
        QTest::newRow("killed") << QByteArray("echo 500; kill -9 $$\n");
        QTest::newRow("prints too much") << QByteArray("yes 5 | head -c 100000; exit 0\n");
    }
    void aHelperThatFailsGivesNoLength()
    {
        QFETCH(QByteArray, body);
        // The row's name gives each script its own file. Its spaces do no harm, as the path is
        // handed over as a program name and not parsed by a shell.
        const QString helper = path(QStringLiteral("failing-%1.sh").arg(QTest::currentDataTag()));
        QVERIFY(WriteScript(helper, body));
        // Outside the sandbox: a fake helper of its own tells nothing about bubblewrap.
        QCOMPARE(ReadMediaLengthMs(QStringLiteral(VORLENT_FIXTURES "/playback/half.wav"), helper,
                                   nullptr, QString()),
                 std::nullopt);
    }

    void theSandboxShowsTheHelperOnlyItsFile()
    {
        const QString sandbox = BubblewrapOnPath();
        if (sandbox.isEmpty())
            QSKIP("bwrap is not installed (package bubblewrap): the helper runs without a sandbox");
        // A chroot or a container may allow no namespaces; the program then reads without.
        QProcess probe;
        probe.start(sandbox, {"--ro-bind", "/", "/", "--dev", "/dev", "--proc", "/proc",
                              "--unshare-net", "true"});
        // An installed bwrap may still be refused by the kernel, so a trial run decides.
        // waitForFinished is also false when the program did not start, and the exit code is worth
        // reading only after a normal exit.
        if (!probe.waitForFinished(10000) || probe.exitStatus() != QProcess::NormalExit ||
            probe.exitCode() != 0)
            QSKIP("bwrap cannot make a sandbox here: the helper runs without one");
        const QString outside = path(QStringLiteral("beside.txt"));
        QVERIFY(WriteFile(outside, "private\n"));
        const QString helper = path(QStringLiteral("looking.sh"));
        // Each check has its own exit code: 4 when the neighbouring file is visible, 5 when the
        // given file cannot be read, 6 when there is more than one network interface. In
        // /proc/net/dev the interface lines have a colon and the headings have none, so a count of
        // 1 is the loopback alone. 500 is printed only after all three pass.
        QVERIFY(WriteScript(helper, "[ -e '" + QFile::encodeName(outside) +
                                        "' ] && exit 4\n[ -r \"$1\" ] || exit 5\n"
                                        // no network but its own loopback
                                        "[ \"$(grep -c : /proc/net/dev)\" = 1 ] || exit 6\n"
                                        "echo 500\n"));
        const QString sound = QStringLiteral(VORLENT_FIXTURES "/playback/half.wav");
        QCOMPARE(ReadMediaLengthMs(sound, helper, nullptr, sandbox), std::optional<qint64>(500));
        // The same helper outside the sandbox sees the file beside it.
        QCOMPARE(ReadMediaLengthMs(sound, helper, nullptr, QString()), std::nullopt);
    }

    void aHelperThatHangsIsKilledAfterItsTime()
    {
        const QString pidFile = path(QStringLiteral("hanging.pid"));
        const QString helper = path(QStringLiteral("hanging.sh"));
        // The shell writes its pid and then becomes sleep through exec, keeping that pid. Without
        // exec, sleep would be a child of its own that lives on when the shell is killed.
        QVERIFY(
            WriteScript(helper, "echo $$ > '" + QFile::encodeName(pidFile) + "'\nexec sleep 60\n"));
        // No stop flag is passed, so this call returns when the time for a file is up.
        QCOMPARE(ReadMediaLengthMs(QStringLiteral(VORLENT_FIXTURES "/playback/half.wav"), helper,
                                   nullptr, QString()),
                 std::nullopt);
        const qint64 helperPid = WrittenPid(pidFile);
        // Must come before the next check: with pid 0, kill asks about the caller's own process
        // group, which exists.
        QVERIFY(helperPid > 0);
        QVERIFY(!ProcessAlive(helperPid));
    }

    // --report measures the rows of the kept running order with the helper installed beside
    // the program: the lists of other files are not timed, the sound is.
    void theReportMeasuresWithTheHelper()
    {
        const QString data = path(QStringLiteral("report-data"));
        const QString project = path(QStringLiteral("report.vrl"));
        const QString self = path(QStringLiteral("report-self.mp4"));
        // The playlist names itself by its bare file name, which is looked up beside the playlist,
        // so name and entry must be changed together.
        QVERIFY(WriteFile(self, "#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=1\nreport-self.mp4\n"));
        const QString concat = path(QStringLiteral("report-concat.mp4"));
        const QByteArray pipe = QFile::encodeName(path(QStringLiteral("report-pipe.ts")));
        QVERIFY(::mkfifo(pipe.constData(), 0600) == 0);
        QVERIFY(WriteFile(concat, "ffconcat version 1.0\nfile 'report-pipe.ts'\n"));
        // The program started below gets this data folder through XDG_DATA_HOME, so the path under
        // it and the project name must be the ones it will look up itself.
        RunningOrderFile file(QDir(data).filePath(QStringLiteral("Vorlent/running-order")),
                              project);
        const QDateTime opened = QDateTime::currentDateTime();
        QVERIFY(file.appendEvening(opened, project));
        const QStringList rows{self, concat, QStringLiteral(VORLENT_FIXTURES "/playback/half.ogg")};
        // The starts lie 60, 120 and 180 s after the opening and each show ends 30 s after its
        // start, so the rows do not overlap. The 30'000 ms passed to appendEnd is that same half
        // minute.
        for (int i = 0; i < rows.size(); ++i) {
            RunningOrderEntry entry;
            entry.row = i;
            entry.title = QStringLiteral("Rij %1").arg(i + 1);
            entry.files = {rows[i]};
            entry.started = opened.addSecs(60 * (i + 1));
            QVERIFY(file.appendStart(i, entry));
            QVERIFY(file.appendEnd(i, entry.started.addSecs(30), 30'000, ShowEnd::ByItself));
        }

        QProcess report;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Own data and configuration folders keep the user's files out of the result. LC_ALL
        // overrides the other locale variables, and LANGUAGE is removed because it could still
        // choose a translation, while the checks below look for English text.
        environment.insert(QStringLiteral("XDG_DATA_HOME"), data);
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral("config")));
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        environment.remove(QStringLiteral("LANGUAGE"));
        report.setProcessEnvironment(environment);
        report.start(QStringLiteral(VORLENT_BINARY_DIR "/vorlent"),
                     {QStringLiteral("--report"), QStringLiteral("--csv"), project});
        // Leaves room for two files that each use up their full time, so that a slow report shows
        // up in the row checks and not as a timeout here.
        QVERIFY(report.waitForFinished(WallClockLimitMs(kMediaLengthTimeoutMs * 2)));
        const QString out = QString::fromUtf8(report.readAllStandardOutput());
        QCOMPARE(report.exitCode(), 0);
        const QStringList lines = out.split(QStringLiteral("\r\n"));
        // Gives the first line with the title, or an empty string. An empty string does not
        // contain "not timed", so a missing row 1 or 2 fails its check.
        const auto lineOf = [&lines](const QString &title) {
            for (const QString &line : lines) {
                if (line.contains(title))
                    return line;
            }
            return QString();
        };
        QVERIFY2(lineOf(QStringLiteral("Rij 1")).contains(QStringLiteral("not timed")),
                 qPrintable(out));
        QVERIFY2(lineOf(QStringLiteral("Rij 2")).contains(QStringLiteral("not timed")),
                 qPrintable(out));
        // This check is a negation, which an absent row would satisfy as well; hence the test for
        // an empty line first.
        QVERIFY2(!lineOf(QStringLiteral("Rij 3")).isEmpty() &&
                     !lineOf(QStringLiteral("Rij 3")).contains(QStringLiteral("not timed")),
                 qPrintable(out));
    }

    void theCacheGoesAtOnceWhileItsHelperHangs()
    {
        const QString pidFile = path(QStringLiteral("cache.pid"));
        const QString helper = path(QStringLiteral("cache-hanging.sh"));
        QVERIFY(
            WriteScript(helper, "echo $$ > '" + QFile::encodeName(pidFile) + "'\nexec sleep 60\n"));
        // The stop flag must be handed on to ReadMediaLengthMs, or the reading would go on until
        // its own time is up. The helper path is captured by value because the reader runs on
        // another thread.
        auto cache = std::make_unique<MediaLengthCache>(
            [helper](const QString &file, const std::atomic<bool> &stop) {
                return ReadMediaLengthMs(file, helper, &stop, QString());
            });
        bool pending = false;
        QCOMPARE(cache->length(QStringLiteral(VORLENT_FIXTURES "/playback/half.wav"), &pending),
                 std::nullopt);
        QVERIFY(pending);
        // Waits until the helper is really running. Destroying the cache sooner could end the
        // reading before there was a process to kill.
        QTRY_VERIFY_WITH_TIMEOUT(WrittenPid(pidFile) > 0, WallClockLimitMs(5000));
        const qint64 helperPid = WrittenPid(pidFile);
        QVERIFY(ProcessAlive(helperPid));

        QElapsedTimer clock;
        clock.start();
        cache.reset();
        // Well before the helper's time is up, and before the cache would give up waiting.
        QVERIFY2(clock.elapsed() < MediaLengthCache::kStopWaitMs,
                 qPrintable(QString::number(clock.elapsed())));
        // Polled instead of checked once, as the process may take a moment to vanish after the
        // cache has gone.
        QTRY_VERIFY_WITH_TIMEOUT(!ProcessAlive(helperPid), WallClockLimitMs(2000));
    }

    void aReaderThatIgnoresStopIsLeftBehind()
    {
        // Starts at zero, so the reader blocks in acquire until this test releases it. It is
        // captured by reference and therefore has to outlive the reader, which outlives the cache.
        QSemaphore release;
        // Shared and copied into the reader, so the flags stay valid for whichever side finishes
        // last.
        auto started = std::make_shared<std::atomic<bool>>(false);
        auto finished = std::make_shared<std::atomic<bool>>(false);
        auto cache = std::make_unique<MediaLengthCache>(
            [&release, started, finished](const QString &, const std::atomic<bool> &) {
                started->store(true);
                release.acquire();
                finished->store(true);
                return std::optional<qint64>(500);
            });
        bool pending = false;
        QCOMPARE(cache->length(QStringLiteral(VORLENT_FIXTURES "/playback/half.wav"), &pending),
                 std::nullopt);
        QTRY_VERIFY_WITH_TIMEOUT(started->load(), WallClockLimitMs(2000));

        QElapsedTimer clock;
        clock.start();
        cache.reset();
        // The cache may use up its full waiting time here, since the reader ignores the stop flag.
        // Twice that time leaves room for a slow machine.
        QVERIFY2(clock.elapsed() < WallClockLimitMs(MediaLengthCache::kStopWaitMs * 2),
                 qPrintable(QString::number(clock.elapsed())));
        // Its answer, coming after the cache has gone, goes nowhere.
        release.release();
        // The function must not return before the reader is past acquire, as the semaphore goes
        // with it. The short wait afterwards gives the thread time to return its 500 while the
        // test still runs, so trouble with the late answer shows here.
        QTRY_VERIFY_WITH_TIMEOUT(finished->load(), WallClockLimitMs(2000));
        QTest::qWait(50);
    }
};

QTEST_GUILESS_MAIN(TestMediaLengthHelper)
#include "tst_medialengthhelper.moc"

// The real editor on a real X display, with an evening received from someone else whose rows
// hold a playlist naming itself, a live playlist and a concat list naming a named pipe, all
// saved as films: it measures the other rows, stays small, and ends at once on SIGTERM.
#include "support/wallclocklimit.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <signal.h>
#include <sys/stat.h>

namespace {

// Counted in kB, the unit PeakMemoryKb returns: 600 * 1024 = 614400 kB, which is 600 MiB.
constexpr qint64 kEditorMemoryLimitKb = 600 * 1024;

// True when the file could be opened and took the whole of content; an older file of that name is
// emptied first.
bool WriteFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(content) == content.size();
}

// Reads VmHWM, the highest resident memory the process has had so far, so a peak that has already
// passed still counts. The process must still be running: without its status file, or without that
// line in it, the result is -1.
qint64 PeakMemoryKb(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // From "VmHWM: 5120 kB" mid(6) drops the label, trimmed the blanks around the rest, and
        // the part before the next space gives 5120.
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

} // namespace

class TestX11EditorLengths : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;

    QString path(const QString &name) const { return m_folder.filePath(name); }

    // The caller's environment, changed so that settings and data are looked for in the temporary
    // folder and not in the user's own, the X11 platform plugin is used even in a Wayland session,
    // and SDL plays to no sound card.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("LANGUAGE"));
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), path(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_folder.path());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
        // The lengths as they are read, to see from outside that every row was measured.
        environment.insert(QStringLiteral("QT_LOGGING_RULES"),
                           QStringLiteral("vorlent.playback.debug=true"));
        return environment;
    }

    // Turns the demo evening into the received one and writes the files its rows name. The result
    // is the project's path, or an empty string as soon as one step fails.
    QString writeEvening() const
    {
        QFile demo(QStringLiteral(VORLENT_SOURCE_DIR "/examples/demo/avond.vrl"));
        if (!demo.open(QIODevice::ReadOnly))
            return {};
        QByteArray evening = demo.readAll();
        // One row becomes two, numbered 3 and 5. QByteArray::replace changes nothing when the text
        // is absent, so the demo's rows must keep exactly this wording, tabs included.
        evening.replace("3\tKorte diashow\tshows/korte-show.py\t\t0",
                        "3\tZelf\tself.mp4\t\t0\n5\tConcat\tconcat.mp4\t\t0");
        evening.replace("4\tNagekomen series\tnagekomen.vrl\t\t0", "4\tLive\tlive.mp4\t\t0");
        const QString project = path(QStringLiteral("avond.vrl"));
        // The live playlist has no end marker, so a reader expects more of it to come. The pipe
        // has no writer, so a plain open for reading would wait on it without end.
        const bool written =
            WriteFile(project, evening) &&
            WriteFile(path(QStringLiteral("self.mp4")),
                      "#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=1\nself.mp4\n") &&
            WriteFile(path(QStringLiteral("random.ts")), QByteArray(1000, '\x47')) &&
            WriteFile(path(QStringLiteral("live.mp4")),
                      "#EXTM3U\n#EXT-X-TARGETDURATION:10\n#EXTINF:10.0,\nrandom.ts\n") &&
            WriteFile(path(QStringLiteral("concat.mp4")),
                      "ffconcat version 1.0\nfile 'pipe.ts'\n") &&
            ::mkfifo(QFile::encodeName(path(QStringLiteral("pipe.ts"))).constData(), 0600) == 0 &&
            QDir().mkpath(path(QStringLiteral("muziek"))) &&
            QFile::copy(QStringLiteral(VORLENT_FIXTURES "/playback/half.ogg"),
                        path(QStringLiteral("muziek/pauze.ogg")));
        return written ? project : QString();
    }

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("no X display: ctest runs this test under xvfb-run (package xvfb)");
        QVERIFY(QFile::exists(QStringLiteral(VORLENT_BINARY_DIR "/vorlent-medialength")));
        QVERIFY(m_folder.isValid());
    }

    void theEditorMeasuresTheOtherRowsAndEndsAtOnce()
    {
        const QString project = writeEvening();
        QVERIFY(!project.isEmpty());
        QProcess editor;
        editor.setProcessEnvironment(environment());
        // Qt's debug messages normally go to stderr; merged, they arrive through the same readAll
        // as the rest.
        editor.setProcessChannelMode(QProcess::MergedChannels);
        editor.start(QStringLiteral(VORLENT_BINARY_DIR "/vorlent"),
                     {QStringLiteral("-e"), project});
        QVERIFY(editor.waitForStarted(WallClockLimitMs(5000)));

        QByteArray log;
        // Accepts 400 to 599 ms, which leaves room for small differences in how the length is
        // read.
        const QRegularExpression sound(QStringLiteral("pauze\\.ogg\" [45]\\d\\d ms"));
        // Each readAll hands over just what is new, so the output is gathered in log and searched
        // as a whole. A message cut in two by one read is then found after the next.
        const auto measured = [&] {
            log += editor.readAll();
            const QString text = QString::fromUtf8(log);
            return text.contains(sound) && text.contains(QStringLiteral("self.mp4\" -1 ms")) &&
                   text.contains(QStringLiteral("live.mp4\" -1 ms")) &&
                   text.contains(QStringLiteral("concat.mp4\" -1 ms"));
        };
        QTRY_VERIFY2_WITH_TIMEOUT(measured(), log.constData(), WallClockLimitMs(20000));
        // Read before the signal is sent, because the entry in /proc goes with the process. The
        // lower bound turns the -1 of a failed reading into a failure of the test.
        const qint64 peakKb = PeakMemoryKb(editor.processId());
        QVERIFY2(peakKb > 0 && peakKb < kEditorMemoryLimitKb, qPrintable(QString::number(peakKb)));

        QVERIFY(::kill(pid_t(editor.processId()), SIGTERM) == 0);
        QVERIFY(editor.waitForFinished(WallClockLimitMs(5000)));
    }
};

QTEST_MAIN(TestX11EditorLengths)
#include "tst_x11_editorlengths.moc"

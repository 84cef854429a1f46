/*
 * Runs the built vorlent-volume program as a separate process and checks which sound tool it
 * calls, with what arguments, and how it exits. For each case run() fills a temporary folder with
 * fake tools that log their calls, makes that folder the helper's whole PATH, and returns the exit
 * code with the logged lines. Three exit codes are told apart: 0 when a tool worked, 1 when none
 * did, 2 when the arguments were refused.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kHelper = QStringLiteral(VORLENT_BINARY_DIR "/vorlent-volume");

// A stand-in for a system volume tool: logs how it was called, fails when named in FAKE_FAIL.
const QByteArray kFakeTool = "#!/bin/sh\n"
                             "echo \"${0##*/} $*\" >> \"$FAKE_LOG\"\n"
                             "case \" $FAKE_FAIL \" in *\" ${0##*/} \"*) exit 1;; esac\n"
                             "exit 0\n";

} // namespace

class TestVolumeHelper : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void setsVolumeThroughFirstWorkingTool_data();
    void setsVolumeThroughFirstWorkingTool();
    void rejectsAnythingButItsCommand_data();
    void rejectsAnythingButItsCommand();

private:
    // An exitCode of -1 means that the helper did not finish within run()'s ten seconds; the log
    // is then left empty too.
    struct Run
    {
        int exitCode = -1;
        QStringList log;
    };
    Run run(const QStringList &tools, const QStringList &arguments, const QString &failing = {});
};

void TestVolumeHelper::initTestCase()
{
    // A failure in initTestCase() makes Qt Test skip the other tests, so a missing program gives
    // this one message instead of a failure in each row.
    QVERIFY2(QFile::exists(kHelper), "build the vorlent-volume target first");
}

// Failing holds the names of tools that must exit with 1, separated by spaces. Such a tool logs
// its call before it fails, so a fallback shows up as two lines. The log is read into the result
// before the return, because the temporary folder goes away with this function.
TestVolumeHelper::Run TestVolumeHelper::run(const QStringList &tools, const QStringList &arguments,
                                            const QString &failing)
{
    QTemporaryDir folder;
    Run result;
    const QString bin = folder.filePath(QStringLiteral("bin"));
    QDir().mkpath(bin);
    for (const QString &tool : tools) {
        QFile file(bin + u'/' + tool);
        file.open(QIODevice::WriteOnly);
        file.write(kFakeTool);
        file.close();
        // A newly written file is not executable, and the helper could not start the fake without
        // this bit.
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    }
    const QString log = folder.filePath(QStringLiteral("log"));
    // Starts out empty instead of copying the system environment, so the real sound tools of the
    // machine are not on the PATH. The fakes manage without one: their shell has an absolute path
    // and they use only its built-in commands.
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"), bin);
    environment.insert(QStringLiteral("FAKE_LOG"), log);
    environment.insert(QStringLiteral("FAKE_FAIL"), failing);
    QProcess helper;
    helper.setProcessEnvironment(environment);
    helper.start(kHelper, arguments);
    if (!helper.waitForFinished(10000))
        return result;
    result.exitCode = helper.exitCode();
    QFile logFile(log);
    // The log exists only once a fake has run; no file means an empty list.
    if (logFile.open(QIODevice::ReadOnly))
        result.log = QString::fromUtf8(logFile.readAll()).split(u'\n', Qt::SkipEmptyParts);
    return result;
}

void TestVolumeHelper::setsVolumeThroughFirstWorkingTool_data()
{
    QTest::addColumn<QStringList>("tools");
    QTest::addColumn<QString>("failing");
    QTest::addColumn<QString>("level");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("log");

    const QStringList all{"wpctl", "pactl", "amixer"};
    // Each tool takes the level in its own form: wpctl as a fraction, 32845 / 65535 = 0.5012,
    // pactl as the number itself, and amixer as a percentage.
    QTest::newRow("PipeWire first") << all << QString() << "32845" << 0
                                    << QStringList{"wpctl set-volume @DEFAULT_AUDIO_SINK@ 0.5012"};
    QTest::newRow("PulseAudio") << QStringList{"pactl", "amixer"} << QString() << "6554" << 0
                                << QStringList{"pactl set-sink-volume @DEFAULT_SINK@ 6554"};
    QTest::newRow("ALSA at full") << QStringList{"amixer"} << QString() << "65535" << 0
                                  << QStringList{"amixer -q -M sset Master 100%"};
    QTest::newRow("silence") << QStringList{"amixer"} << QString() << "0" << 0
                             << QStringList{"amixer -q -M sset Master 0%"};
    // The log ends with pactl: once a tool has worked, amixer is not tried.
    QTest::newRow("falls back when a tool fails")
        << all << QStringLiteral("wpctl") << "65535" << 0
        << QStringList{"wpctl set-volume @DEFAULT_AUDIO_SINK@ 1.0000",
                       "pactl set-sink-volume @DEFAULT_SINK@ 65535"};
    QTest::newRow("every tool fails") << QStringList{"pactl"} << QStringLiteral("pactl") << "1" << 1
                                      << QStringList{"pactl set-sink-volume @DEFAULT_SINK@ 1"};
    QTest::newRow("no tool") << QStringList() << QString() << "100" << 1 << QStringList();
}

void TestVolumeHelper::setsVolumeThroughFirstWorkingTool()
{
    QFETCH(QStringList, tools);
    QFETCH(QString, failing);
    QFETCH(QString, level);
    QFETCH(int, exitCode);
    QFETCH(QStringList, log);
    const Run result = run(tools, {QStringLiteral("setsysvolume"), level}, failing);
    QCOMPARE(result.exitCode, exitCode);
    QCOMPARE(result.log, log);
}

void TestVolumeHelper::rejectsAnythingButItsCommand_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("nothing") << QStringList();
    QTest::newRow("other command") << QStringList{"mutesysvolume", "1"};
    // One above the highest level, 65535, which the rows above accept.
    QTest::newRow("above full") << QStringList{"setsysvolume", "65536"};
    QTest::newRow("negative") << QStringList{"setsysvolume", "-1"};
    // Begins with valid digits, so reading just the leading number would let it through.
    QTest::newRow("not a number") << QStringList{"setsysvolume", "12;reboot"};
    QTest::newRow("empty level") << QStringList{"setsysvolume", ""};
    QTest::newRow("extra argument") << QStringList{"setsysvolume", "5", "6"};
}

void TestVolumeHelper::rejectsAnythingButItsCommand()
{
    QFETCH(QStringList, arguments);
    const Run result = run({QStringLiteral("wpctl")}, arguments);
    // A working wpctl is on the PATH, so the 2 and the empty log come from the arguments and not
    // from a missing tool, which gives 1.
    QCOMPARE(result.exitCode, 2);
    QVERIFY(result.log.isEmpty());
}

QTEST_GUILESS_MAIN(TestVolumeHelper)
#include "tst_volumehelper.moc"

/*
 * Checks how a series' decibel value and the project's base value become a percentage and a 16-bit
 * level, and when that level reaches the external volume helper. Three tests hand SystemVolume a
 * FakeLauncher and compare the command lines it recorded; a fourth launches a real script. The
 * fake also plays the helper's lifetime: until endAll() a started helper counts as running, and a
 * newer level has to wait.
 */
#include "platform/systemprocesslauncher.h"
#include "playback/systemvolume.h"
#include "project/vorlentdataset.h"
#include "support/fakelauncher.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <climits>

namespace {

// The path has to equal the one given to switchOn(), since the whole command line is compared as
// one string.
QString helperCall(int level)
{
    return QStringLiteral("/opt/vorlent/vorlent-volume setsysvolume %1").arg(level);
}

} // namespace

class TestSystemVolume : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void figures_data();
    void figures();
    void setsOnlyWhenSwitchedOnAndFound_data();
    void setsOnlyWhenSwitchedOnAndFound();
    void helperReallyRunsWithItsCommand();
    void oneHelperAtATimeAndTheNewestLevelWins();
    void theWaitingLevelStartsWhenTheHelperEnds();

private:
    // Turns on the three switches that setsOnlyWhenSwitchedOnAndFound() overrides one at a time,
    // as each of them alone can keep the helper from running. The base of -6 dB is part of the
    // levels expected from set(): -14 gives -20 dB, a tenth of 65535, rounded to 6554.
    static void switchOn(VorlentDataset &project, const QString &helper)
    {
        project.AdvancedOptions = 1;
        project.VolumeVeranderenPerSerie = 1;
        project.VolumeHelperFound = 1;
        project.VolumeHelperPath = helper;
        project.VolumeStandaardWaarde = -6;
    }
};

void TestSystemVolume::figures_data()
{
    QTest::addColumn<int>("volume");
    QTest::addColumn<int>("base");
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("level");

    // The two values add up as decibels: 0 + -6 gives 10^(-6/20) = 0.50119, so 50 percent and
    // 0.50119 * 65535 = 32845.
    QTest::newRow("base volume") << 0 << -6 << 50 << 32845;
    QTest::newRow("-14 dB series") << -14 << -6 << 10 << 6554;
    QTest::newRow("+10 dB is capped at full") << 10 << -6 << 100 << 65535;
    QTest::newRow("-200 dB is silence") << -200 << -6 << 0 << 0;
    // INT_MAX + INT_MAX does not fit an int, yet the result has to stay capped at full, and that
    // of the INT_MIN row at silence.
    QTest::newRow("no overflow upwards") << INT_MAX << INT_MAX << 100 << 65535;
    QTest::newRow("no overflow downwards") << INT_MIN << INT_MIN << 0 << 0;
}

void TestSystemVolume::figures()
{
    QFETCH(int, volume);
    QFETCH(int, base);
    QFETCH(int, percent);
    QFETCH(int, level);
    QCOMPARE(VolumePercent(volume, base), percent);
    QCOMPARE(SystemVolumeLevel(volume, base), level);
}

void TestSystemVolume::setsOnlyWhenSwitchedOnAndFound_data()
{
    QTest::addColumn<int>("advanced");
    QTest::addColumn<int>("perSeries");
    QTest::addColumn<int>("found");
    QTest::addColumn<QStringList>("expected");

    const QStringList ran{QStringLiteral("/opt/vorlent/vorlent-volume setsysvolume 6554")};
    QTest::newRow("all on") << 1 << 1 << 1 << ran;
    QTest::newRow("no advanced options") << 0 << 1 << 1 << QStringList();
    QTest::newRow("no volume per series") << 1 << 0 << 1 << QStringList();
    QTest::newRow("no helper") << 1 << 1 << 0 << QStringList();
}

void TestSystemVolume::setsOnlyWhenSwitchedOnAndFound()
{
    QFETCH(int, advanced);
    QFETCH(int, perSeries);
    QFETCH(int, found);
    QFETCH(QStringList, expected);

    VorlentDataset project;
    switchOn(project, QStringLiteral("/opt/vorlent/vorlent-volume"));
    project.AdvancedOptions = advanced;
    project.VolumeVeranderenPerSerie = perSeries;
    project.VolumeHelperFound = found;
    FakeLauncher launcher;
    SystemVolume(project, launcher).set(-14);
    QCOMPARE(launcher.commandLines(), expected);
}

void TestSystemVolume::helperReallyRunsWithItsCommand()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString record = folder.filePath(QStringLiteral("record"));
    qputenv("VORLENT_TEST_RECORD", QFile::encodeName(record));
    qputenv("VORLENT_TEST_LINGER", "0");

    VorlentDataset project;
    switchOn(project, QStringLiteral(VORLENT_FIXTURES "/playback/record_args.sh"));
    SystemProcessLauncher launcher;
    // The SystemVolume is a temporary, gone at the end of this statement, so the started helper
    // has to do its work without it. The launcher lives on until the test returns.
    SystemVolume(project, launcher).set(0);
    QTRY_VERIFY(QFile::exists(record));
    QFile file(record);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The record holds each argument followed by a zero byte: 12 + 1 + 5 + 1 = 19. The length is
    // passed because the text contains zeros, and the literal is split because \0 directly before
    // 32845 would be read as the octal escape \032.
    QCOMPARE(file.readAll(), QByteArray("setsysvolume\0"
                                        "32845\0",
                                        19));
}

void TestSystemVolume::oneHelperAtATimeAndTheNewestLevelWins()
{
    VorlentDataset project;
    switchOn(project, QStringLiteral("/opt/vorlent/vorlent-volume"));
    FakeLauncher launcher;
    SystemVolume volume(project, launcher);

    volume.set(0);   // the base volume as a show ends
    volume.set(-14); // the next series starts at once
    // Replaces the waiting -14: -20 + -6 = -26 dB gives 3285, while 6554 never reaches the
    // launcher.
    volume.set(-20);
    QCOMPARE(launcher.commandLines(), QStringList{helperCall(32845)});

    volume.onHelperTick();
    QCOMPARE(launcher.commandLines().size(), 1); // still running

    launcher.endAll();
    volume.onHelperTick();
    QCOMPARE(launcher.commandLines(), (QStringList{helperCall(32845), helperCall(3285)}));
    launcher.endAll();
    // Nothing waits any more, so this tick must not repeat the last level.
    volume.onHelperTick();
    QCOMPARE(launcher.commandLines().size(), 2);

    // With no helper running a level goes out at once, without a tick: -12 dB gives 16462.
    volume.set(-6);
    QCOMPARE(launcher.commandLines().last(), helperCall(16462));
}

void TestSystemVolume::theWaitingLevelStartsWhenTheHelperEnds()
{
    VorlentDataset project;
    switchOn(project, QStringLiteral("/opt/vorlent/vorlent-volume"));
    FakeLauncher launcher;
    SystemVolume volume(project, launcher);
    volume.set(0);
    volume.set(-14);
    launcher.endAll();
    // No tick is called by hand here. QTRY_COMPARE keeps the event loop turning, and SystemVolume
    // has to notice the end of the helper by itself.
    QTRY_COMPARE(launcher.commandLines().size(), 2);
    QCOMPARE(launcher.commandLines().last(), helperCall(6554));
}

QTEST_GUILESS_MAIN(TestSystemVolume)
#include "tst_systemvolume.moc"

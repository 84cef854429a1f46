#include "project/keycommand.h"
#include "project/machinesettings.h"
#include "project/uitranslation.h"
#include "project/vorlentdataset.h"
#include "support/isolatedsettings.h"

#include <QtTest>

class TestKeyCommand : public QObject
{
    Q_OBJECT

    IsolatedSettings m_isolation;

private slots:
    void ownKeysStandForFixedKeys_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("standsFor");
        QTest::newRow("start") << 1 << int(VirtualKey::Enter);
        QTest::newRow("previous") << 2 << int('P');
        QTest::newRow("next") << 3 << int('N');
        QTest::newRow("level up") << 4 << int('B');
        QTest::newRow("gong") << 5 << int('G');
        QTest::newRow("capture") << 6 << int('C');
        QTest::newRow("row mode") << 7 << int('R');
        QTest::newRow("start 1") << 8 << int('1');
        QTest::newRow("start 9") << 16 << int('9');
        QTest::newRow("start 10") << 17 << int('0');
        QTest::newRow("close") << 18 << int('X');
    }
    void ownKeysStandForFixedKeys()
    {
        QFETCH(int, slot);
        QFETCH(int, standsFor);
        OwnKeyCodes codes{};
        codes[slot] = VirtualKey::F1 + 3;
        QCOMPARE(ResolveOwnKey(codes, VirtualKey::F1 + 3), standsFor);
        QCOMPARE(keyCommandTable()[slot - 1].standsForKey, standsFor);
        QCOMPARE(int(keyCommandTable()[slot - 1].command), slot);
    }

    void dutchLabels()
    {
        const UiTranslation dutch(UiLanguage::Dutch);
        const auto table = keyCommandTable();
        QCOMPARE(table[0].label, QString("Serie starten"));
        QCOMPARE(table[2].fixedKeys, QString("N, omlaag, rechts, backspace, PgDn"));
        QCOMPARE(table[3].label, QString("Venster sluiten"));
        QCOMPARE(table[7].label, QString("Start serie 1"));
        QCOMPARE(table[16].label, QString("Start serie 10"));
        QCOMPARE(table[16].fixedKeys, QString("0"));
    }

    void unboundKeysAndUnusedSlots()
    {
        OwnKeyCodes codes{};
        codes[0] = 65;  // slots 0 and 19 are stored but bind nothing
        codes[19] = 66;
        QCOMPARE(ResolveOwnKey(codes, 65), 65);
        QCOMPARE(ResolveOwnKey(codes, 66), 66);
        QCOMPARE(ResolveOwnKey(codes, 0), 0);
    }

    void theLowerSlotWins()
    {
        OwnKeyCodes codes{};
        codes[2] = 34; // previous series
        codes[8] = 34; // start series 1
        QCOMPARE(ResolveOwnKey(codes, 34), int('P'));
    }

    void settingsDefaultsWhenNothingIsStored()
    {
        QSettings(QSettings::NativeFormat, QSettings::UserScope, "Tolvane", "leeg").clear();
        const MachineSettings settings(QStringLiteral("leeg"));
        VorlentDataset project;
        project.ResetDefaults({});
        project.PresenterEigenToetsen[4] = 9;
        settings.readIntoProject(project);
        QCOMPARE(project.MonitorID, -1);
        QCOMPARE(project.SerieRemoteToestaan, 0);
        QCOMPARE(project.PresenterEigenToetsen, OwnKeyCodes{});
        QVERIFY(settings.windowPlacement(MachineSettings::Placement::Editor).isEmpty());
    }

    void settingsRoundTrip()
    {
        VorlentDataset project;
        project.MonitorID = 1;
        project.NegeerSchijfletters = 1;
        project.PresenterEigenToetsen[18] = 27;
        project.SerieRemoteToestaan = 1;
        project.SerieRemoteType = 3;
        project.SerieRemoteAutoNext = 0;
        {
            MachineSettings settings(QStringLiteral("rond"));
            settings.writeFromProject(project);
            settings.setWindowPlacement(MachineSettings::Placement::Preview, QByteArray(44, '\x07'));
        }
        const MachineSettings settings(QStringLiteral("rond"));
        VorlentDataset read;
        settings.readIntoProject(read);
        QCOMPARE(read.MonitorID, 1);
        QCOMPARE(read.NegeerSchijfletters, 1);
        QCOMPARE(read.PresenterEigenToetsen[18], 27);
        QCOMPARE(read.SerieRemoteType, 3);
        QCOMPARE(read.SerieRemoteAutoNext, 0);
        QCOMPARE(settings.windowPlacement(MachineSettings::Placement::Preview), QByteArray(44, '\x07'));
        const QSettings raw(QSettings::NativeFormat, QSettings::UserScope, "Tolvane", "rond");
        QVERIFY(raw.value("Versie").toString().startsWith("00"));
        QCOMPARE(raw.value("ToetsCodeVoorOpdracht18").toInt(), 27);
    }
};

QTEST_GUILESS_MAIN(TestKeyCommand)
#include "tst_keycommand.moc"

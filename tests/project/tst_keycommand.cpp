#include "playback/version.h"
#include "project/keycommand.h"
#include "project/machinesettings.h"
#include "project/uitranslation.h"
#include "project/vorlentdataset.h"
#include "support/isolatedsettings.h"

#include <QtTest>

Q_DECLARE_METATYPE(MachineSettings::Placement)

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
        QVERIFY(settings.windowGeometry(MachineSettings::Placement::Editor, VersionStoredText())
                    .isEmpty());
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
            settings.setWindowGeometry(MachineSettings::Placement::Preview, QByteArray(44, '\x07'));
        }
        const MachineSettings settings(QStringLiteral("rond"));
        VorlentDataset read;
        settings.readIntoProject(read);
        QCOMPARE(read.MonitorID, 1);
        QCOMPARE(read.NegeerSchijfletters, 1);
        QCOMPARE(read.PresenterEigenToetsen[18], 27);
        QCOMPARE(read.SerieRemoteType, 3);
        QCOMPARE(read.SerieRemoteAutoNext, 0);
        QCOMPARE(settings.windowGeometry(MachineSettings::Placement::Preview, VersionStoredText()),
                 QByteArray(44, '\x07'));
        const QSettings raw(QSettings::NativeFormat, QSettings::UserScope, "Tolvane", "rond");
        QVERIFY(raw.value("Versie").toString().startsWith("00"));
        QCOMPARE(raw.value("ToetsCodeVoorOpdracht18").toInt(), 27);
    }

    // A window goes back to where it was only for a project of this program version.
    void windowGeometryOnlyForThisVersion_data()
    {
        QTest::addColumn<MachineSettings::Placement>("which");
        QTest::addColumn<QString>("projectFileVersion");
        QTest::addColumn<bool>("restored");
        const auto editor = MachineSettings::Placement::Editor;
        const auto preview = MachineSettings::Placement::Preview;
        QTest::newRow("editor, same version") << editor << VersionStoredText() << true;
        QTest::newRow("preview, same version") << preview << VersionStoredText() << true;
        QTest::newRow("editor, no project") << editor << QString() << false;
        QTest::newRow("editor, older version") << editor << "001.002.009.217" << false;
        QTest::newRow("preview, newer version") << preview << "999.000.000.000" << false;
        QTest::newRow("editor, version with a blank")
            << editor << VersionStoredText() + QLatin1Char(' ') << false;
    }
    void windowGeometryOnlyForThisVersion()
    {
        QFETCH(MachineSettings::Placement, which);
        QFETCH(QString, projectFileVersion);
        QFETCH(bool, restored);
        const QByteArray geometry("\x01\xd9\xd0\xcb geometry");
        MachineSettings(QStringLiteral("plaats")).setWindowGeometry(which, geometry);
        const MachineSettings settings(QStringLiteral("plaats"));
        QCOMPARE(settings.windowGeometry(which, projectFileVersion),
                 restored ? geometry : QByteArray());
    }

    void windowGeometriesKeepTheirOwnNames()
    {
        {
            MachineSettings settings(QStringLiteral("namen"));
            settings.setWindowGeometry(MachineSettings::Placement::Editor, "editor");
            settings.setWindowGeometry(MachineSettings::Placement::Preview, "preview");
        }
        const QSettings raw(QSettings::NativeFormat, QSettings::UserScope, "Tolvane", "namen");
        QCOMPARE(raw.value("VensterPositieAlgemeen").toByteArray(), QByteArray("editor"));
        QCOMPARE(raw.value("VensterPositiePreview").toByteArray(), QByteArray("preview"));
    }

    void anEmptyGeometryForgetsThePlace()
    {
        MachineSettings settings(QStringLiteral("vergeten"));
        settings.setWindowGeometry(MachineSettings::Placement::Preview, "ergens");
        settings.setWindowGeometry(MachineSettings::Placement::Preview, {});
        QVERIFY(settings.windowGeometry(MachineSettings::Placement::Preview, VersionStoredText())
                    .isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestKeyCommand)
#include "tst_keycommand.moc"

/*
 * Checks how MachineSettings keeps values that belong to a computer rather than to a project, by
 * writing through one object and reading back through another or through a raw QSettings on the
 * same store. A VorlentDataset is filled by readIntoProject and stored by writeFromProject; window
 * places have their own pair of calls and come back only when asked for with this program's
 * version text. Each test function uses a settings name of its own, so none finds what another
 * stored.
 */
#include "project/keycommand.h"
#include "project/machinesettings.h"
#include "project/version.h"
#include "project/vorlentdataset.h"
#include "support/isolatedsettings.h"

#include <QtTest>

// QtTest keeps its data columns through Qt's meta-type system, which has to know the enum for
// addColumn and QFETCH.
Q_DECLARE_METATYPE(MachineSettings::Placement)

class TestMachineSettings : public QObject
{
    Q_OBJECT

    IsolatedSettings m_isolation;

private slots:
    void settingsDefaultsWhenNothingIsStored()
    {
        QSettings(QSettings::NativeFormat, QSettings::UserScope, "Tolvane", "leeg").clear();
        const MachineSettings settings(QStringLiteral("leeg"));
        VorlentDataset project;
        project.ResetDefaults({});
        // A key code left over in the project must be wiped: the store holds none, so reading has
        // to put the empty set in its place.
        project.PresenterEigenToetsen[4] = 9;
        settings.readIntoProject(project);
        QCOMPARE(project.MonitorID, -1);
        // The menu's keys work on a computer where the program never ran.
        QCOMPARE(project.SerieRemoteToestaan, 1);
        QVERIFY(!settings.remoteValues().machineDecides);
        QCOMPARE(project.PresenterEigenToetsen, OwnKeyCodes{});
        // Asked with the current version, so the empty answer comes from nothing being stored and
        // not from a version that differs.
        QVERIFY(settings.windowGeometry(MachineSettings::Placement::Editor, VersionStoredText())
                    .isEmpty());
    }

    // A presenter switched off on this machine stays off; only a stored switch that is on makes
    // the machine's presenter outrank a project's.
    void storedPresenterSwitchKeepsItsMeaning_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<bool>("machineDecides");
        QTest::newRow("stored off") << 0 << false;
        QTest::newRow("stored on") << 1 << true;
    }
    void storedPresenterSwitchKeepsItsMeaning()
    {
        QFETCH(int, stored);
        QFETCH(bool, machineDecides);
        QSettings raw(QSettings::NativeFormat, QSettings::UserScope, "Tolvane", "schakelaar");
        // An earlier row used the same store, so it is emptied first; sync then writes the switch
        // out before MachineSettings reads it.
        raw.clear();
        raw.setValue("SerieRemoteToestaan", stored);
        raw.sync();
        const MachineSettings settings(QStringLiteral("schakelaar"));
        VorlentDataset project;
        settings.readIntoProject(project);
        QCOMPARE(project.SerieRemoteToestaan, stored);
        QCOMPARE(settings.remoteValues().machineDecides, machineDecides);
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
            // The writing object is gone before the reading one is made, so the values compared
            // below come from the store and not from the object that took them.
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
        // A version is stored although the test sets none, and the name of a key code carries its
        // array index unshifted: index 18 becomes ToetsCodeVoorOpdracht18.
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
        // The version texts must match exactly; one blank at the end already makes them differ.
        QTest::newRow("editor, version with a blank")
            << editor << VersionStoredText() + QLatin1Char(' ') << false;
    }
    void windowGeometryOnlyForThisVersion()
    {
        QFETCH(MachineSettings::Placement, which);
        QFETCH(QString, projectFileVersion);
        QFETCH(bool, restored);
        const QByteArray geometry("\x01\xd9\xd0\xcb geometry");
        // This temporary object ends with the statement, so the next one has to find the geometry
        // in the store.
        MachineSettings(QStringLiteral("plaats")).setWindowGeometry(which, geometry);
        const MachineSettings settings(QStringLiteral("plaats"));
        QCOMPARE(settings.windowGeometry(which, projectFileVersion),
                 restored ? geometry : QByteArray());
    }

    // Checks the raw names because they are a stored format: under other names, places saved
    // earlier would no longer be found.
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

    // Storing an empty array over a place reads back as if there were none, even for the matching
    // version.
    void anEmptyGeometryForgetsThePlace()
    {
        MachineSettings settings(QStringLiteral("vergeten"));
        settings.setWindowGeometry(MachineSettings::Placement::Preview, "ergens");
        settings.setWindowGeometry(MachineSettings::Placement::Preview, {});
        QVERIFY(settings.windowGeometry(MachineSettings::Placement::Preview, VersionStoredText())
                    .isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestMachineSettings)
#include "tst_machinesettings.moc"

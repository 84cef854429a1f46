/*
 * Checks the life of a VorlentDataset in memory: its values after construction, after
 * ResetDefaults and after CopyFrom, and which differences IsUnchanged reports. Construction and
 * reset give different values, so a new project needs both steps. Copying and comparing each leave
 * out fields of their own choice, and the tests pin down which.
 */
#include "project/vorlentdataset.h"

#include <QtTest>

class TestVorlentDataset : public QObject
{
    Q_OBJECT

private slots:
    // Values of a dataset on which ResetDefaults has not been called; several of them, such as
    // RGB1 and TitelBalk, change in the reset tested next.
    void constructionDiffersFromTheStartValues()
    {
        const VorlentDataset project;
        QCOMPARE(project.RGB1, 12606556);
        QCOMPARE(project.TitelBalk, 0);
        QCOMPARE(project.StatusBalk, 0);
        QCOMPARE(project.Presentatiedatum, 0);
        QVERIFY(project.StatusLinks.isEmpty());
        QVERIFY(project.StatusRechts.isEmpty());
        QCOMPARE(project.AantalRijen, 12);
        QCOMPARE(project.LastStarted, -1);
        QCOMPARE(project.MonitorID, -1);
    }

    void resetSetsStartValuesButKeepsTheTitle()
    {
        VorlentDataset project;
        // Each field gets a value unlike its start value, so that being kept and being reset can
        // be told apart afterwards.
        project.Titel = QStringLiteral("Blijft");
        project.TitelVet = 1;
        project.AchtergrondMaskeren_RGB = 99;
        project.RGB2 = 5;
        project.series[4].volume = -10;
        project.PresenterEigenToetsen[3] = 65;
        project.ResetDefaults({});
        QCOMPARE(project.Titel, QStringLiteral("Blijft"));
        QCOMPARE(project.TitelVet, 1);
        QCOMPARE(project.AchtergrondMaskeren_RGB, 99);
        // Not set by this test: the reset itself brings it from 12606556 to 0.
        QCOMPARE(project.RGB1, 0);
        QCOMPARE(project.RGB2, 12632256);
        QCOMPARE(project.TitelBalk, 1);
        QCOMPARE(project.StatusLinks, QStringLiteral("Vorlent"));
        QCOMPARE(project.StatusRechts, QStringLiteral("Close"));
        QCOMPARE(project.Font, QStringLiteral("Verdana"));
        QCOMPARE(project.VolumeStandaardWaarde, -6);
        // The reset reaches into the arrays as well, here the -10 at index 4 and the key 65 at
        // index 3.
        QCOMPARE(project.series[4].volume, 0);
        QCOMPARE(project.PresenterEigenToetsen[3], 0);
    }

    // The projector chosen at the club stays chosen while the laptop is alone at home.
    void monitorChoiceOutlivesASingleMonitor()
    {
        VorlentDataset project;
        project.MonitorID = 1;
        // A single screen gives a MonitorCount of 0, not 1, and the choice of 1 stays although
        // there is no second screen to match it.
        const PixelRect one[] = {{0, 0, 1920, 1080}};
        project.ResetDefaults(one);
        QCOMPARE(project.MonitorID, 1);
        QCOMPARE(project.MonitorCount, 0);

        // Set again, so this half does not lean on the outcome of the first.
        project.MonitorID = 1;
        // The rectangles are edges, not sizes: the second runs from -1920 to 0, which makes it
        // 1920 wide and puts it left of the first.
        const PixelRect two[] = {{0, 0, 1280, 800}, {-1920, 0, 0, 1080}};
        project.ResetDefaults(two);
        QCOMPARE(project.MonitorID, 1);
        QCOMPARE(project.MonitorCount, 2);
        // The extra parentheses keep the commas between the braces from being taken as separators
        // of macro arguments.
        QCOMPARE(project.MonitorRectTable[1], (PixelRect{-1920, 0, 0, 1080}));
    }

    // The source gets a telling value in every field checked below, so a copied field and one left
    // alone cannot look the same.
    void copyKeepsWhatBelongsToThisInstance()
    {
        VorlentDataset source;
        source.Titel = QStringLiteral("Bron");
        source.ProjectPath = QStringLiteral("/bron.vrl");
        source.VolumeHelperPath = QStringLiteral("/bron/helper");
        source.AutoPresent = 1;
        source.ToonKlikgebieden = 1;
        source.CaptureRow = 4;
        source.CaptureFile = QStringLiteral("show.exe");
        source.series[2].title = QStringLiteral("loopt");
        source.series[2].state = SeriesState::Process;
        source.series[2].processId = 4242;
        source.series[2].DurationText = QStringLiteral("01:00");

        VorlentDataset target;
        target.ProjectPath = QStringLiteral("/doel.vrl");
        target.VolumeHelperPath = QStringLiteral("/doel/helper");
        target.CopyFrom(source);
        QCOMPARE(target.Titel, QStringLiteral("Bron"));
        QCOMPARE(target.ProjectPath, QStringLiteral("/doel.vrl"));
        QCOMPARE(target.VolumeHelperPath, QStringLiteral("/doel/helper"));
        // The source has 1 in this field and the next, and 4 in CaptureRow; none of these may
        // arrive, whereas CaptureFile does travel.
        QCOMPARE(target.AutoPresent, 0);
        QCOMPARE(target.ToonKlikgebieden, 0);
        QCOMPARE(target.CaptureRow, -1);
        QCOMPARE(target.CaptureFile, QStringLiteral("show.exe"));
        // A running series is copied along with its process id and duration, so the copy still
        // refers to the same process.
        QCOMPARE(target.series[2].state, SeriesState::Process);
        QCOMPARE(target.series[2].processId, 4242);
        QCOMPARE(target.series[2].DurationText, QStringLiteral("01:00"));
    }

    // A row holds one edit and whether the dataset still counts as unchanged after it. The first
    // three edits are ignored by the comparison, the others are not.
    void whatCountsAsAChange_data()
    {
        QTest::addColumn<std::function<void(VorlentDataset &)>>("change");
        QTest::addColumn<bool>("unchanged");
        using Change = std::function<void(VorlentDataset &)>;
        // The lambda is wrapped in Change because a row's values must have exactly the type of the
        // column, and a lambda has a type of its own.
        QTest::newRow("row count") << Change([](VorlentDataset &d) { d.AantalRijen = 20; }) << true;
        QTest::newRow("click areas") << Change([](VorlentDataset &d) { d.ToonKlikgebieden = 1; }) << true;
        // Ignored in the comparison although CopyFrom does copy it.
        QTest::newRow("duration") << Change([](VorlentDataset &d) { d.series[0].DurationText = "1"; }) << true;
        // Differs from "Avond" in case alone, so the comparison has to be case-sensitive.
        QTest::newRow("title case") << Change([](VorlentDataset &d) { d.Titel = "AVOND"; }) << false;
        QTest::newRow("row mode") << Change([](VorlentDataset &d) { d.RowMode = 1; }) << false;
        QTest::newRow("monitor") << Change([](VorlentDataset &d) { d.MonitorID = 0; }) << false;
        // Index 19 lies well into the array, so a comparison that stops after the first series
        // fails here.
        QTest::newRow("series volume") << Change([](VorlentDataset &d) { d.series[19].volume = 1; }) << false;
        QTest::newRow("own key") << Change([](VorlentDataset &d) { d.PresenterEigenToetsen[19] = 1; }) << false;
        QTest::newRow("audio volume") << Change([](VorlentDataset &d) { d.VolumeAudioBestanden = 90; }) << false;
    }
    void whatCountsAsAChange()
    {
        QFETCH(std::function<void(VorlentDataset &)>, change);
        QFETCH(bool, unchanged);
        VorlentDataset saved;
        saved.ResetDefaults({});
        saved.Titel = QStringLiteral("Avond");
        VorlentDataset current;
        // This dataset is never reset itself, so whatever CopyFrom leaves at its constructed value
        // must not count as a change either; the check after the copy proves that before the edit
        // is made.
        current.CopyFrom(saved);
        QVERIFY(current.IsUnchanged(saved));
        change(current);
        QCOMPARE(current.IsUnchanged(saved), unchanged);
        // The answer must not depend on which of the two is asked.
        QCOMPARE(saved.IsUnchanged(current), unchanged);
    }
};

QTEST_GUILESS_MAIN(TestVorlentDataset)
#include "tst_vorlentdataset.moc"

// Which of the editor's controls are visible, enabled and editable, for the situations the
// project and the windows can be in.
#include "editor/editorcontrolstate.h"
#include "project/limits.h"
#include "project/vorlentdataset.h"

#include <QTest>

#include <algorithm>

namespace {

// Every fixture starts from this row count, and the data rows rely on it: line index 9 counts as
// the last line and index 10 as past the end.
constexpr int kTenSeriesRows = Limits::kGridFormRows;

// The defaults are loaded first, so the row count and the layout set after them are what the test
// sees. Each test then changes only the fields it is about, and the rest stay at their default
// values.
VorlentDataset projectOf(int rows, bool listForm)
{
    VorlentDataset project;
    project.ResetDefaults({});
    project.AantalRijen = rows;
    project.AlternatieveLayout = listForm ? 1 : 0;
    return project;
}

// A negative row means that nothing runs, which lets the data tables use -1 instead of a separate
// flag. There is no upper check, so the caller must pass an index that exists in project.series;
// it may lie beyond AantalRijen.
void setRunning(VorlentDataset &project, int row)
{
    if (row >= 0)
        project.series[size_t(row)].state = SeriesState::Process;
}

} // namespace

// Qt Test runs each private slot as a test and calls the slot of the same name ending in _data
// first to fill its table. The test body then runs once per table row, with QFETCH reading that
// row's values by column name. A new test therefore needs matching column names and types in both
// slots.
class TestEditorControlState : public QObject
{
    Q_OBJECT

private slots:
    // While a show started on the visible presentation runs, the form is locked: only Stop and
    // the windows' buttons stay.
    void lockAndScreens_data()
    {
        // The values streamed into each newRow are matched to these columns by position, so a
        // column added or moved here means editing every row below.
        QTest::addColumn<bool>("presentationVisible");
        QTest::addColumn<bool>("previewVisible");
        QTest::addColumn<bool>("hideDuringShow");
        QTest::addColumn<int>("runningRow");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<bool>("showEnabled");

        QTest::newRow("no screen, nothing runs") << false << false << false << -1 << false << true;
        // Row 3 runs, but with no presentation visible this neither locks the form nor takes Show
        // away.
        QTest::newRow("a test without the presentation")
            << false << false << false << 3 << false << true;
        // This is the only combination in the table that locks: the presentation is visible, it
        // does not hide during the show, and the running row is one the form counts.
        QTest::newRow("a show on the visible presentation")
            << true << false << false << 3 << true << false;
        // The hide setting lifts the lock, yet Show stays disabled because the presentation is
        // still reported as visible. Locking and Show are thus separate conditions.
        QTest::newRow("the presentation hides during the show")
            << true << false << true << 3 << false << false;
        // Index 10 is the eleventh series of a project with ten rows, so its running state must
        // not lock the form.
        QTest::newRow("a series beyond the screen runs")
            << true << false << false << 10 << false << false;
        QTest::newRow("the presentation shows, nothing runs")
            << true << false << false << -1 << false << false;
        QTest::newRow("the preview shows") << false << true << false << -1 << false << false;
    }

    void lockAndScreens()
    {
        QFETCH(bool, presentationVisible);
        QFETCH(bool, previewVisible);
        QFETCH(bool, hideDuringShow);
        QFETCH(int, runningRow);
        QFETCH(bool, locked);
        QFETCH(bool, showEnabled);

        // Both layouts share one set of expected values. Only listEnabled and deleteEnabled also
        // depend on the form, which is why they are compared with listForm && !locked.
        for (const bool listForm : {false, true}) {
            VorlentDataset project = projectOf(kTenSeriesRows, listForm);
            project.PresentatieschermVerbergen = hideDuringShow ? 1 : 0;
            // Every series gets a file and a shown name, since Test and Clear are off for an empty
            // row even without a lock. With both filled in, the lock alone decides the results
            // below, whichever row the single row describes.
            for (SeriesEntry &entry : project.series)
                entry.file = entry.DisplayFile = QStringLiteral("show.pdf");
            setRunning(project, runningRow);
            EditorSituation situation;
            situation.presentationVisible = presentationVisible;
            situation.previewVisible = previewVisible;
            // A real line has to be selected, because Delete is off without a selection and the
            // check on deleteEnabled would then fail in the unlocked list form.
            situation.selectedLine = 1;

            const EditorControlState state = ComputeEditorControlState(project, situation);
            QCOMPARE(state.locked, locked);
            // EditorLocked gets the project and the presentation flag without the rest of the
            // situation, and has to give the same answer as the full computation.
            QCOMPARE(EditorLocked(project, presentationVisible), locked);
            QCOMPARE(state.projectControlsEnabled, !locked);
            QCOMPARE(state.showEnabled, showEnabled);
            QCOMPARE(state.previewEnabled, showEnabled);
            QCOMPARE(state.hideEnabled, !showEnabled);
            QCOMPARE(state.listEnabled, listForm && !locked);
            QCOMPARE(state.deleteEnabled, listForm && !locked);
            const SeriesRowState &row = state.grid[0];
            QCOMPARE(row.titleEnabled, !locked);
            QCOMPARE(row.fileEnabled, !locked);
            QCOMPARE(row.chooseEnabled, !locked);
            QCOMPARE(row.testEnabled, !locked);
            QCOMPARE(row.clearEnabled, !locked);
            QCOMPARE(state.single.titleEnabled, !locked);
            QCOMPARE(state.single.testEnabled, !locked);
            // The guard skips -1 and rows the grid does not have, which would index outside
            // state.grid. For the others Stop must be open on the running row, locked or not, and
            // the loop checks this in the list form too.
            if (runningRow >= 0 && runningRow < kGridRows)
                QVERIFY(state.grid[size_t(runningRow)].stopEnabled);
        }
    }

    // One series row: a grid row in the grid form, the single row in the list form.
    void seriesRow_data()
    {
        QTest::addColumn<bool>("listForm");
        QTest::addColumn<bool>("advanced");
        QTest::addColumn<bool>("volumePerSeries");
        QTest::addColumn<bool>("showPath");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("displayFile");
        QTest::addColumn<int>("runningRow");
        QTest::addColumn<bool>("presentationVisible");
        // Expected, for row 2: visible, options, volume, test, stop, clear, file editable.
        QTest::addColumn<QList<bool>>("expected");

        const QString show = QStringLiteral("/shows/a.pdf");
        const QString shown = QStringLiteral("a.pdf");
        using Flags = QList<bool>;
        QTest::newRow("grid, empty row")
            << false << false << false << false << QString() << QString() << -1 << false
            << Flags{true, false, false, false, false, false, false};
        QTest::newRow("grid, with a file")
            << false << false << false << false << show << shown << -1 << false
            << Flags{true, false, false, true, false, true, false};
        // A path alone is not enough in the grid: with an empty DisplayFile, Test and Clear stay
        // off. The list form differs, as its row with the same input shows.
        QTest::newRow("grid, the file not yet shown")
            << false << false << false << false << show << QString() << -1 << false
            << Flags{true, false, false, false, false, false, false};
        QTest::newRow("grid, running")
            << false << false << false << false << show << shown << 2 << false
            << Flags{true, false, false, true, true, true, false};
        // The same running row as above, now with the presentation visible: the lock closes Test
        // and Clear and leaves Stop as the only open button.
        QTest::newRow("grid, locked by its own show")
            << false << false << false << false << show << shown << 2 << true
            << Flags{true, false, false, false, true, false, false};
        QTest::newRow("grid, advanced")
            << false << true << false << false << show << shown << -1 << false
            << Flags{true, true, false, true, false, true, false};
        QTest::newRow("grid, advanced with volume and whole paths")
            << false << true << true << true << show << show << -1 << false
            << Flags{true, true, true, true, false, true, true};
        // Volume and whole paths are both switched on here, but without the advanced options
        // neither the volume field nor an editable file name appears.
        QTest::newRow("grid, whole paths without advanced")
            << false << false << true << true << show << show << -1 << false
            << Flags{true, false, false, true, false, true, false};

        QTest::newRow("list, empty row")
            << true << false << false << false << QString() << QString() << -1 << false
            << Flags{true, false, false, false, false, false, false};
        QTest::newRow("list, Stop open for a file that does not run")
            << true << false << false << false << show << shown << -1 << false
            << Flags{true, false, false, true, true, true, false};
        QTest::newRow("list, the file not yet shown")
            << true << false << false << false << show << QString() << -1 << false
            << Flags{true, false, false, true, true, true, false};
        QTest::newRow("list, locked by its own show")
            << true << false << false << false << show << shown << 2 << true
            << Flags{true, false, false, false, true, false, false};
        // Row 1 runs while the single row describes row 2, so even Stop is off: under the lock it
        // is open only for the series that runs.
        QTest::newRow("list, locked by another show")
            << true << false << false << false << show << shown << 1 << true
            << Flags{true, false, false, false, false, false, false};
        QTest::newRow("list, advanced with volume and whole paths")
            << true << true << true << true << show << show << -1 << false
            << Flags{true, true, true, true, true, true, true};
    }

    void seriesRow()
    {
        QFETCH(bool, listForm);
        QFETCH(bool, advanced);
        QFETCH(bool, volumePerSeries);
        QFETCH(bool, showPath);
        QFETCH(QString, file);
        QFETCH(QString, displayFile);
        QFETCH(int, runningRow);
        QFETCH(bool, presentationVisible);
        QFETCH(QList<bool>, expected);

        // The data table is written for this index: a runningRow of 2 means the tested row itself
        // and 1 means another one. Changing it here requires changing those rows as well.
        constexpr int kRow = 2;
        VorlentDataset project = projectOf(kTenSeriesRows, listForm);
        project.AdvancedOptions = advanced ? 1 : 0;
        project.VolumeVeranderenPerSerie = volumePerSeries ? 1 : 0;
        project.ToonPadnaam = showPath ? 1 : 0;
        project.series[size_t(kRow)].file = file;
        project.series[size_t(kRow)].DisplayFile = displayFile;
        setRunning(project, runningRow);
        EditorSituation situation;
        situation.presentationVisible = presentationVisible;
        // The single row of the list form describes the series at currentRow, so it must point to
        // the row that received the file above.
        situation.currentRow = kRow;

        const EditorControlState state = ComputeEditorControlState(project, situation);
        const SeriesRowState &row = listForm ? state.single : state.grid[size_t(kRow)];
        // The order must equal that of the expected flags, since the lists are compared position
        // by position. A failure at index 4, for example, concerns stopEnabled.
        const QList<bool> actual{row.visible,     row.optionsVisible, row.volumeVisible,
                                 row.testEnabled, row.stopEnabled,    row.clearEnabled,
                                 row.fileEditable};
        QCOMPARE(actual, expected);
        // The other form's rows stay hidden.
        const SeriesRowState &other = listForm ? state.grid[size_t(kRow)] : state.single;
        QVERIFY(!other.visible && !other.optionsVisible && !other.volumeVisible);
        // The column heads follow the settings alone, so the same expectation holds in both forms,
        // including for an empty or locked row.
        QCOMPARE(state.optionsHeadVisible, advanced);
        QCOMPARE(state.volumeHeadVisible, advanced && volumePerSeries);
    }

    // The list form's buttons follow the selected line.
    void listButtons_data()
    {
        QTest::addColumn<bool>("listForm");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("selectedLine");
        QTest::addColumn<bool>("locked");
        // Expected: list, plus, up, down, delete.
        QTest::addColumn<QList<bool>>("expected");

        using Flags = QList<bool>;
        QTest::newRow("grid form")
            << false << kTenSeriesRows << 0 << false << Flags{false, false, false, false, false};
        // Plus needs no selection, while moving and deleting do.
        QTest::newRow("nothing selected")
            << true << kTenSeriesRows << -1 << false << Flags{true, true, false, false, false};
        QTest::newRow("the first line")
            << true << kTenSeriesRows << 0 << false << Flags{true, true, false, true, true};
        QTest::newRow("a middle line")
            << true << kTenSeriesRows << 5 << false << Flags{true, true, true, true, true};
        QTest::newRow("the last line")
            << true << kTenSeriesRows << 9 << false << Flags{true, true, true, false, true};
        // At the minimum number of rows Delete is off despite the selection, and a single line has
        // nowhere to move.
        QTest::newRow("the only line")
            << true << Limits::kMinRows << 0 << false << Flags{true, true, false, false, false};
        QTest::newRow("all series in the list")
            << true << Limits::kMaxRows << 5 << false << Flags{true, false, true, true, true};
        // The same selection as the middle line, where all five are on, so the lock alone accounts
        // for the difference.
        QTest::newRow("locked") << true << kTenSeriesRows << 5 << true
                                << Flags{false, false, false, false, false};
    }

    void listButtons()
    {
        QFETCH(bool, listForm);
        QFETCH(int, rows);
        QFETCH(int, selectedLine);
        QFETCH(bool, locked);
        QFETCH(QList<bool>, expected);

        VorlentDataset project = projectOf(rows, listForm);
        // The lock is produced through its real conditions: row 0 runs and, below, the
        // presentation is visible. It also relies on the defaults not hiding the presentation
        // during a show.
        setRunning(project, locked ? 0 : -1);
        EditorSituation situation;
        situation.presentationVisible = locked;
        situation.selectedLine = selectedLine;

        const EditorControlState state = ComputeEditorControlState(project, situation);
        const QList<bool> actual{state.listEnabled, state.plusEnabled, state.upEnabled,
                                 state.downEnabled, state.deleteEnabled};
        QCOMPARE(actual, expected);
        QCOMPARE(state.listForm, listForm);
    }

    // Labels, the warning about rows the grid does not show, and what the nested editor and
    // an empty history leave out.
    void labelsAndTheRest_data()
    {
        QTest::addColumn<bool>("listForm");
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("openedFromPresentation");
        QTest::addColumn<bool>("historyEmpty");
        QTest::addColumn<QString>("firstLabel");
        QTest::addColumn<QString>("secondLabel");
        QTest::addColumn<int>("visibleLabels");
        QTest::addColumn<bool>("warning");

        QTest::newRow("grid of ten")
            << false << kTenSeriesRows << false << true << QStringLiteral("Show &1")
            << QStringLiteral("Show &2") << kGridRows << false;
        // One series more than the grid form holds brings up the warning, while the number of
        // visible labels stays at kGridRows. The list form below has the same number of series and
        // no warning.
        QTest::newRow("grid, more series than it shows")
            << false << kTenSeriesRows + 1 << true << false << QStringLiteral("Show &1")
            << QStringLiteral("Show &2") << kGridRows << true;
        // The list form reuses the first two row labels: one names the current series, the other
        // heads the list. The remaining labels are hidden, hence the count of 2.
        QTest::newRow("list of more")
            << true << kTenSeriesRows + 1 << false << false << QStringLiteral("Show 4")
            << QStringLiteral("List") << 2 << false;
    }

    void labelsAndTheRest()
    {
        QFETCH(bool, listForm);
        QFETCH(int, rows);
        QFETCH(bool, openedFromPresentation);
        QFETCH(bool, historyEmpty);
        QFETCH(QString, firstLabel);
        QFETCH(QString, secondLabel);
        QFETCH(int, visibleLabels);
        QFETCH(bool, warning);

        const VorlentDataset project = projectOf(rows, listForm);
        EditorSituation situation;
        situation.openedFromPresentation = openedFromPresentation;
        situation.historyEmpty = historyEmpty;
        // The index counts from zero, so 3 gives "Show 4" in the list form. In the grid form the
        // first label remains "Show &1" whatever the current row is.
        situation.currentRow = 3;

        const EditorControlState state = ComputeEditorControlState(project, situation);
        QCOMPARE(state.firstRowLabel, firstLabel);
        QCOMPARE(state.secondRowLabel, secondLabel);
        // QCOMPARE wants both sides to have the same type, and std::count returns a wider signed
        // type, hence the cast to int.
        QCOMPARE(int(std::count(state.rowLabelVisible.begin(), state.rowLabelVisible.end(), true)),
                 visibleLabels);
        // The count alone would also pass if two other labels were visible, so the first two are
        // checked by position.
        QVERIFY(state.rowLabelVisible[0] && state.rowLabelVisible[1]);
        QCOMPARE(state.warningVisible, warning);
        QCOMPARE(state.presentationControlsVisible, !openedFromPresentation);
        QCOMPARE(state.backVisible, !historyEmpty);
    }
};

// The state is computed from plain data without any widget, so a main function without a GUI
// application is enough. The moc include below is needed because the Q_OBJECT class is defined in
// a source file.
QTEST_GUILESS_MAIN(TestEditorControlState)
#include "tst_editorcontrolstate.moc"

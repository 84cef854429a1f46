/*
 * Checks which row becomes selected when the user moves up or down, and which titled row comes
 * next. Rows are written as short strings with one character per row, which the tests turn into
 * entries of a project before setting the current selection in LastStarted. Moving goes round at
 * both ends, over rows with a file by default or rows with a title on request, and stays put when
 * no row qualifies. Looking for the next titled row goes forward only and answers -1 when there is
 * none.
 */
#include "presentation/selectionmove.h"
#include "project/vorlentdataset.h"

#include <QTest>

class TestSelectionMove : public QObject
{
    Q_OBJECT

private slots:
    void moves_data()
    {
        // The expected results fit two rows fewer on the screen than this setting: 22 reaches row
        // 19, the twentieth, while 5 does not reach row 4.
        QTest::addColumn<int>("rowsSetting"); // AantalRijen
        QTest::addColumn<QString>("files");   // 'f' for a row with a file
        QTest::addColumn<int>("from");
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("to");

        // Files in rows 0, 3 and 7, with gaps of different lengths between them, so a step of one
        // fixed size cannot pass by luck.
        const QString rows037 = QStringLiteral("f..f...f..");
        QTest::newRow("down from the last wraps to the first") << 12 << rows037 << 7 << false << 0;
        QTest::newRow("up from the first wraps to the last") << 12 << rows037 << 0 << true << 7;
        QTest::newRow("down skips empty rows") << 12 << rows037 << 3 << false << 7;
        QTest::newRow("up skips empty rows") << 12 << rows037 << 7 << true << 3;
        // With -1 for no selection, down enters at the first row with a file and up at the last.
        QTest::newRow("down from no selection") << 12 << rows037 << -1 << false << 0;
        QTest::newRow("up from no selection") << 12 << rows037 << -1 << true << 7;
        QTest::newRow("from an empty row") << 12 << rows037 << 5 << false << 7;
        QTest::newRow("the only row stays") << 12 << QStringLiteral(".....f") << 5 << false << 5;
        // Without a candidate the answer is the starting value itself, even when that is -1, so
        // callers get no new row.
        QTest::newRow("all empty: no move") << 12 << QString() << 4 << false << 4;
        QTest::newRow("all empty, no selection") << 12 << QString() << -1 << true << -1;
        // Row 4 has a file but lies beyond the visible rows, so the search comes round to row 0
        // again.
        QTest::newRow("rows off the screen are not reached")
            << 5 << QStringLiteral("f...f") << 0 << false << 0;
        QTest::newRow("a file only off the screen: no move")
            << 5 << QStringLiteral("....f") << -1 << false << -1;
        QTest::newRow("twenty rows")
            << 22 << QStringLiteral("...................f") << 0 << true << 19;
        // Going up from row 15 with files in rows 0 and 1 gives row 0, not row 1, the last file. A
        // selection beyond the visible rows is thus handled unlike no selection, which goes up to
        // the last.
        QTest::newRow("a selection off the screen wraps")
            << 5 << QStringLiteral("ff") << 15 << true << 0;
    }

    void moves()
    {
        QFETCH(int, rowsSetting);
        QFETCH(QString, files);
        QFETCH(int, from);
        QFETCH(bool, up);
        QFETCH(int, to);

        VorlentDataset project;
        // The defaults come first, because a reset after the next lines could undo the row count
        // and the files.
        project.ResetDefaults({});
        project.AantalRijen = rowsSetting;
        for (qsizetype row = 0; row < files.size(); ++row) {
            if (files[row] == u'f')
                project.series[size_t(row)].file = QStringLiteral("show%1.pdf").arg(row);
        }
        // LastStarted doubles as the current selection, so it is the starting point of the move.
        project.LastStarted = from;
        QCOMPARE(SelectionAfterMove(project, up), to);
    }

    // The preview stops at rows with a title, whether or not they have a file.
    void previewMovesByTitle_data()
    {
        QTest::addColumn<QString>("rows"); // 't' title only, 'f' file only, 'b' both
        QTest::addColumn<int>("from");
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("to");

        QTest::newRow("a title without file") << QStringLiteral("b.t.f") << 0 << false << 2;
        // Row 4 has only a file, so going down from row 2 passes it and wraps to row 0. The
        // default choice of rows would have stopped at 4.
        QTest::newRow("a file without title is passed")
            << QStringLiteral("b.t.f") << 2 << false << 0;
        QTest::newRow("up wraps to the last title") << QStringLiteral("b.t.f") << 0 << true << 2;
        QTest::newRow("no titles: no move") << QStringLiteral("ff") << 1 << false << 1;
    }

    void previewMovesByTitle()
    {
        QFETCH(QString, rows);
        QFETCH(int, from);
        QFETCH(bool, up);
        QFETCH(int, to);

        VorlentDataset project = projectWith(rows);
        project.LastStarted = from;
        QCOMPARE(SelectionAfterMove(project, up, SelectableRow::WithTitle), to);
    }

    // Unlike the moves above, this search ends at the last visible row or at the tenth, whichever
    // comes first, and never starts again at the top.
    void nextTitledRow_data()
    {
        QTest::addColumn<int>("rowsSetting");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("next");

        QTest::newRow("the next row") << 12 << QStringLiteral("tttt") << 1 << 2;
        // Row 3 has a file but no title and is skipped like the empty rows, so the search from row
        // 1 ends at 5.
        QTest::newRow("an untitled row is passed") << 12 << QStringLiteral("tt.f.t") << 1 << 5;
        QTest::newRow("from no selection") << 12 << QStringLiteral(".t") << -1 << 1;
        QTest::newRow("no going round") << 12 << QStringLiteral("tt.") << 1 << -1;
        // The second title is at index 10, the eleventh row. All twenty rows are visible with 22,
        // so the limit of ten is what stops the search.
        QTest::newRow("not beyond the tenth row") << 22 << QStringLiteral("t.........t") << 0 << -1;
        QTest::newRow("the tenth row") << 22 << QStringLiteral("t........t") << 0 << 9;
        QTest::newRow("not beyond the rows on the screen") << 4 << QStringLiteral("t.t") << 0 << -1;
        QTest::newRow("a selection off the screen") << 22 << QStringLiteral("tt") << 30 << -1;
    }

    void nextTitledRow()
    {
        QFETCH(int, rowsSetting);
        QFETCH(QString, rows);
        QFETCH(int, from);
        QFETCH(int, next);

        VorlentDataset project = projectWith(rows);
        // Replaces the 12 that projectWith sets, so it has to come after that call.
        project.AantalRijen = rowsSetting;
        project.LastStarted = from;
        QCOMPARE(NextTitledRow(project), next);
    }

private:
    // Builds a project from a row string: 't' gives a title, 'f' a file, 'b' both, and any other
    // character leaves the row at its default. The string must not be longer than the series
    // table, since the index is not checked here.
    static VorlentDataset projectWith(const QString &rows)
    {
        VorlentDataset project;
        project.ResetDefaults({});
        project.AantalRijen = 12;
        for (qsizetype row = 0; row < rows.size(); ++row) {
            SeriesEntry &entry = project.series[size_t(row)];
            if (rows[row] == u't' || rows[row] == u'b')
                entry.title = QStringLiteral("Series %1").arg(row + 1);
            if (rows[row] == u'f' || rows[row] == u'b')
                entry.file = QStringLiteral("show%1.pdf").arg(row);
        }
        return project;
    }
};

QTEST_GUILESS_MAIN(TestSelectionMove)
#include "tst_selectionmove.moc"

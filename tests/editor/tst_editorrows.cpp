// What the editor's rows and its list show: the start of long texts, volume boxes of their own
// width, the list as high as the grid, missing files in red, durations as playback keeps them.
#include "editor/editorform.h"
#include "editor/editorrig.h"
#include "editor/volumespinbox.h"
#include "playback/appstate.h"
#include "presentation/cwndpresentatie.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

const QColor kRed(255, 0, 0);

} // namespace

class TestEditorRows : public QObject
{
    Q_OBJECT

private slots:
    void longTextsShowTheirStart()
    {
        EditorRig rig;
        // The closing Z and the end.pdf of the path lie far beyond the width of the fields, so a
        // cursor left at the end would scroll the beginning out of view.
        const QString longTitle = QStringLiteral("The long evening ").repeated(8) + u'Z';
        const QString longPath = QStringLiteral("/shows") +
                                 QStringLiteral("/a folder of the evening").repeated(8) +
                                 QStringLiteral("/end.pdf");
        const QString path = rig.writeProject(QStringLiteral("a.vrl"), 2, {longPath});
        CQuorvelDlg &editor = rig.open(path);
        rig.app.current.series[0].title = longTitle;
        editor.reloadFromProject();
        editor.show();
        editor.activateWindow();
        // Focus changes reach the fields only in an active window, and the edit below is taken
        // when its field loses the focus.
        QVERIFY(QTest::qWaitForWindowActive(&editor));
        const SeriesRowWidgets &row = editor.form().grid[0];
        QCOMPARE(row.file->text(), longPath);
        QCOMPARE(row.title->cursorPosition(), 0);
        QCOMPARE(row.file->cursorPosition(), 0);

        // A field the user typed in shows its start again once the edit is taken.
        row.title->setFocus();
        row.title->end(false);
        QTest::keyClicks(row.title, QStringLiteral("!"));
        // Moving the focus to the next row ends the edit: the title goes to the project, and the
        // cursor returns from the end to position 0.
        editor.form().grid[1].title->setFocus();
        QCOMPARE(rig.app.current.series[0].title, longTitle + u'!');
        QCOMPARE(row.title->cursorPosition(), 0);
    }

    void volumeBoxesFitTheirValues()
    {
        EditorRig rig;
        VorlentDataset &project = rig.app.current;
        CQuorvelDlg &editor = rig.open(rig.writeProject(QStringLiteral("a.vrl"), 2));
        project.AdvancedOptions = 1;
        project.VolumeVeranderenPerSerie = 1;
        // Beyond the arrows' limits, as an edited file may hold it.
        project.series[1].volume = -80;
        editor.reloadFromProject();
        VolumeSpinBox *volume = editor.form().grid[0].volume;
        // A spin box sized for the full int range would need room for the text of its lowest
        // value. The hint must stay below that, although the box accepts values outside the
        // arrows' limits.
        QVERIFY2(volume->sizeHint().width() <
                     volume->fontMetrics().horizontalAdvance(QStringLiteral("-2147483648")),
                 qPrintable(QString::number(volume->sizeHint().width())));
        // An ordinary QSpinBox would pull the value into its range. Here -80 must show as it is
        // and survive saving, so opening and closing a project does not alter it.
        QCOMPARE(editor.form().grid[1].volume->value(), -80);
        QVERIFY(editor.closeWithSaving());
        QCOMPARE(project.series[1].volume, -80);
    }

    void theListIsAsHighAsTheGridAndItsTitlesTakeTheWidth()
    {
        EditorRig gridRig;
        CQuorvelDlg &gridEditor = gridRig.open(gridRig.writeProject(QStringLiteral("a.vrl"), 10));
        gridEditor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&gridEditor));
        const EditorForm &gridForm = gridEditor.form();
        // Measures from the top of the second row to the bottom of the tenth, thus nine rows with
        // the gaps between them. The list has to be at least that high.
        const int gridHeight =
            gridForm.grid[9].title->geometry().bottom() - gridForm.grid[1].title->geometry().top();

        EditorRig listRig;
        CQuorvelDlg &listEditor =
            listRig.open(listRig.writeProject(QStringLiteral("a.vrl"), 10, {}, 1));
        listEditor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&listEditor));
        QTreeWidget *list = listEditor.form().list;
        QVERIFY2(list->height() >= gridHeight,
                 qPrintable(QStringLiteral("%1 < %2").arg(list->height()).arg(gridHeight)));

        // The time column keeps its width; the titles take what is left.
        const QHeaderView *header = list->header();
        int width = 0;
        // Hidden columns take no room and are skipped. The visible ones together must fill the
        // viewport exactly: less would leave a gap, more would need sideways scrolling.
        for (int column = 0; column < ListColumnCount; ++column) {
            if (!header->isSectionHidden(column))
                width += header->sectionSize(column);
        }
        QCOMPARE(width, list->viewport()->width());
        QCOMPARE(header->sectionSize(ListTime), 60);
        QVERIFY(header->sectionSize(ListTitle) > header->sectionSize(ListTime));
    }

    void missingFilesAreRedInTheList()
    {
        EditorRig rig;
        const QString one = rig.touch(QStringLiteral("one.jpg"));
        const QString two = rig.touch(QStringLiteral("two.jpg"));
        // The three rows stand for three cases: a file that exists, one that was never created,
        // and two existing files joined by a semicolon.
        CQuorvelDlg &editor = rig.open(
            rig.writeProject(QStringLiteral("a.vrl"), 3,
                             {one, rig.path(QStringLiteral("gone.jpg")), one + u';' + two}, 1));
        const QTreeWidget *list = editor.form().list;
        QCOMPARE(list->topLevelItemCount(), 3);
        // An existing file gets no foreground of its own, so the role stays unset. A missing one
        // is red, and a row with several files is marked by its background instead.
        QVERIFY(!list->topLevelItem(0)->data(ListFile, Qt::ForegroundRole).isValid());
        QCOMPARE(list->topLevelItem(1)->foreground(ListFile).color(), kRed);
        QCOMPARE(list->topLevelItem(2)->background(ListFile).color(), QColor(200, 200, 255));
    }

    void aShowStoppedElsewhereShowsItsDurationAtOnce()
    {
        EditorRig rig;
        VorlentDataset &project = rig.app.current;
        CQuorvelDlg &editor = rig.open(
            rig.writeProject(QStringLiteral("a.vrl"), 2, {QStringLiteral("/shows/a.pdf")}));
        editor.show();
        editor.showPresentation();
        // StartRow reports the state the row came into; anything but Idle means the show did
        // start, without which there would be nothing to stop below.
        QVERIFY(editor.presentationWindow()->controller().StartRow(0) != SeriesState::Idle);
        const QLabel *duration = editor.form().grid[0].duration;
        QVERIFY(!duration->text().endsWith(QStringLiteral(" *")));

        // As the presentation's close text and its capture stop a show.
        QVERIFY(rig.playback.watch.StopSeries(0));
        QVERIFY(project.series[0].DurationText.endsWith(QStringLiteral(" *")));
        QCOMPARE(duration->text(), project.series[0].DurationText);
    }

    void theFormNeverWritesADurationBack()
    {
        EditorRig rig;
        VorlentDataset &project = rig.app.current;
        CQuorvelDlg &editor = rig.open(
            rig.writeProject(QStringLiteral("a.vrl"), 2, {QStringLiteral("/shows/a.pdf")}));
        // Playback changed it without the form hearing of it.
        project.series[0].DurationText = QStringLiteral("00:01:00 *");
        // The label still holds the older duration at this point. Taking the title edit must store
        // the new title only, leave the project's duration alone and refresh the label from it.
        const SeriesRowWidgets &row = editor.form().grid[0];
        row.title->setText(QStringLiteral("Renamed"));
        emit row.title->editingFinished();
        QCOMPARE(project.series[0].title, QStringLiteral("Renamed"));
        QCOMPARE(project.series[0].DurationText, QStringLiteral("00:01:00 *"));
        QCOMPARE(row.duration->text(), QStringLiteral("00:01:00 *"));
    }

    void listButtonsFollowAMouseClick()
    {
        EditorRig rig;
        CQuorvelDlg &editor = rig.open(rig.writeProject(QStringLiteral("a.vrl"), 4, {}, 1));
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        const EditorForm &form = editor.form();
        QTreeWidget *list = form.list;
        // visualItemRect gives viewport coordinates, which is why the click is sent to the
        // viewport and not to the list itself.
        const QRect line = list->visualItemRect(list->topLevelItem(2));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, line.center());
        QCOMPARE(editor.currentRow(), 2);
        // Rows count from 0 and the written titles from 1, so row 2 holds "Series 3". With four
        // rows it has neighbours on both sides, hence both up and down are enabled.
        QCOMPARE(form.single.title->text(), QStringLiteral("Series 3"));
        QVERIFY(form.up->isEnabled());
        QVERIFY(form.down->isEnabled());
        QVERIFY(form.remove->isEnabled());

        form.up->click();
        // The series moves from row 2 to row 1 and the selection goes along, so a second click on
        // up would move the same series again.
        QCOMPARE(rig.app.current.series[1].title, QStringLiteral("Series 3"));
        QCOMPARE(editor.currentRow(), 1);
    }
};

QTEST_MAIN(TestEditorRows)
#include "tst_editorrows.moc"

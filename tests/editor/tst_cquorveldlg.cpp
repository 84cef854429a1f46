// The editor on the real dialog, over fake playback: the form, its row actions and commands.
#include "playback/appstate.h"
#include "editor/editorform.h"
#include "editor/editorrig.h"
#include "editor/volumespinbox.h"
#include "presentation/cwndpresentatie.h"
#include "project/texts.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

namespace {

QColor textColour(const QLineEdit *edit)
{
    return edit->palette().color(QPalette::Text);
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
const QColor kLightBlue(200, 200, 255);

} // namespace

class TestCQuorvelDlg : public QObject
{
    Q_OBJECT

private slots:
    void startsWithTheFileToOpen()
    {
        EditorRig rig;
        const QString path = rig.writeProject(QStringLiteral("a.vrl"), 3);
        CQuorvelDlg &editor = rig.open(path);
        QCOMPARE(editor.form().projectTitle->text(), QStringLiteral("Evening a.vrl"));
        QCOMPARE(editor.form().grid[2].title->text(), QStringLiteral("Series 3"));
        QVERIFY(editor.windowTitle().startsWith(QStringLiteral("Vorlent - ")));
        QVERIFY(editor.windowTitle().endsWith(QStringLiteral(" - ") + path));
        QVERIFY(rig.app.IsUnchanged());
        QCOMPARE(rig.playback.hosts.editor, static_cast<EditorHost *>(&editor));
    }

    void aMissingFileToOpenLeavesTheEditorEmpty()
    {
        EditorRig rig;
        CQuorvelDlg &editor = rig.open(rig.path(QStringLiteral("gone.vrl")));
        QVERIFY(rig.app.current.ProjectPath.isEmpty());
        QVERIFY(editor.form().projectTitle->text().isEmpty());
    }

    void fourteenSeriesInGridAndList()
    {
        EditorRig rig;
        CQuorvelDlg &editor = rig.open(rig.writeProject(QStringLiteral("a.vrl"), 14));
        editor.show();
        EditorForm &form = editor.form();
        QCOMPARE(form.grid[9].title->text(), QStringLiteral("Series 10"));
        QVERIFY(form.warning->isVisible());
        QCOMPARE(form.warning->palette().color(QPalette::WindowText), kBlue);

        form.listSwitch->click();
        QVERIFY(!form.warning->isVisible());
        QVERIFY(form.list->isVisible());
        QVERIFY(!form.grid[0].title->isVisible());
        QCOMPARE(form.list->topLevelItemCount(), 14);
        QCOMPARE(form.list->topLevelItem(13)->text(ListTitle), QStringLiteral("Series 14"));
        QCOMPARE(rig.app.current.AlternatieveLayout, 1);
        QVERIFY(!rig.app.IsUnchanged());
    }

    void coloursByRowKind()
    {
        EditorRig rig;
        const QString one = rig.touch(QStringLiteral("one.jpg"));
        const QString two = rig.touch(QStringLiteral("two.jpg"));
        CQuorvelDlg &editor = rig.open(rig.writeProject(
            QStringLiteral("a.vrl"), 4,
            {QStringLiteral("@gong"), QStringLiteral("@open"), one + u';' + two, one}));
        rig.app.current.series[1].arguments = rig.path(QStringLiteral("gone.vrl"));
        // Names without folders, as a Windows project stores them.
        rig.app.current.ToonPadnaam = 0;
        rig.app.current.series[2].file = QStringLiteral("one.jpg;two.jpg");
        editor.reloadFromProject();
        EditorForm &form = editor.form();
        QCOMPARE(textColour(form.grid[0].file), kBlue);
        QCOMPARE(textColour(form.grid[1].file), kRed);
        QCOMPARE(form.grid[2].file->palette().color(QPalette::Base), kLightBlue);
        QCOMPARE(form.grid[2].file->text(), QStringLiteral("one.jpg;two.jpg"));
        QVERIFY(textColour(form.grid[2].file) != kRed);
        QVERIFY(textColour(form.grid[3].file) != kRed);
        QVERIFY(form.grid[3].file->palette().color(QPalette::Base) != kLightBlue);
    }

    void emptyRowHasNothingToTestOrStop()
    {
        EditorRig rig;
        CQuorvelDlg &editor = rig.open(
            rig.writeProject(QStringLiteral("a.vrl"), 2, {QStringLiteral("/shows/a.pdf")}));
        const SeriesRowWidgets &filled = editor.form().grid[0];
        const SeriesRowWidgets &empty = editor.form().grid[1];
        QVERIFY(filled.test->isEnabled());
        QVERIFY(filled.clear->isEnabled());
        QVERIFY(!empty.test->isEnabled());
        QVERIFY(!empty.clear->isEnabled());
        QVERIFY(!empty.stop->isEnabled());
        QVERIFY(textColour(empty.file) != kRed);
        QVERIFY(empty.title->isEnabled());
        QVERIFY(empty.choose->isEnabled());
    }

    void chooseFile_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("chosenName");
        QTest::addColumn<bool>("ctrl");
        QTest::addColumn<QString>("after"); // names in the folder, joined by ';'
        QTest::addColumn<bool>("refused");

        QTest::newRow("replaces") << "old.pdf"
                                  << "new.pdf" << false << "new.pdf" << false;
        QTest::newRow("ctrl adds") << "old.pdf"
                                   << "new.pdf" << true << "old.pdf;new.pdf" << false;
        QTest::newRow("ctrl on an empty row") << ""
                                              << "new.pdf" << true << "new.pdf" << false;
        QTest::newRow("ctrl refuses ;") << "old.pdf"
                                        << "a;b.pdf" << true << "old.pdf" << true;
        QTest::newRow("without ctrl ; is taken") << "old.pdf"
                                                 << "a;b.pdf" << false << "a;b.pdf" << false;
    }

    void chooseFile()
    {
        QFETCH(QString, before);
        QFETCH(QString, chosenName);
        QFETCH(bool, ctrl);
        QFETCH(QString, after);
        QFETCH(bool, refused);

        EditorRig rig;
        const auto inFolder = [&rig](const QString &names) {
            QStringList paths;
            for (const QString &name : names.split(u';', Qt::SkipEmptyParts))
                paths.append(rig.path(name));
            return paths.join(u';');
        };
        // Names that hold ';' are one file.
        const QString chosen = rig.path(chosenName);
        CQuorvelDlg &editor = rig.open(rig.writeProject(
            QStringLiteral("a.vrl"), 1, {before.isEmpty() ? QString() : rig.path(before)}));
        rig.prompts.files.push_back(chosen);
        QTest::mouseClick(editor.form().grid[0].choose, Qt::LeftButton,
                          ctrl ? Qt::ControlModifier : Qt::NoModifier);
        const QString expected = chosenName.contains(u';') && !refused ? chosen : inFolder(after);
        QCOMPARE(rig.app.current.series[0].file, expected);
        QCOMPARE(rig.prompts.stops.size(), refused ? 1 : 0);
        if (refused)
            QCOMPARE(rig.prompts.stops.first(), Texts::text(225));
        QCOMPARE(editor.form().grid[0].file->text(), rig.app.current.series[0].DisplayFile);
    }

    void chooseFileFillsAnEmptyTitle()
    {
        EditorRig rig;
        CQuorvelDlg &editor = rig.open(rig.writeProject(QStringLiteral("a.vrl"), 2));
        rig.prompts.files.push_back(QStringLiteral("/shows/Zomer.pdf"));
        editor.form().grid[0].title->clear();
        editor.ChooseFile(0);
        QCOMPARE(rig.app.current.series[0].title, QStringLiteral("Zomer.pdf"));
        QCOMPARE(editor.form().grid[0].title->text(), QStringLiteral("Zomer.pdf"));
        rig.prompts.files.push_back(QStringLiteral("/shows/Herfst.pdf"));
        editor.ChooseFile(1);
        QCOMPARE(rig.app.current.series[1].title, QStringLiteral("Series 2"));
    }

    void volumeArrowsStopAtTheirLimits()
    {
        EditorRig rig;
        VorlentDataset &project = rig.app.current;
        CQuorvelDlg &editor = rig.open(rig.writeProject(QStringLiteral("a.vrl"), 1));
        project.AdvancedOptions = 1;
        project.VolumeVeranderenPerSerie = 1;
        project.VolumeStandaardWaarde = -6;
        editor.reloadFromProject();
        VolumeSpinBox *volume = editor.form().grid[0].volume;
        QVERIFY(volume->isVisibleTo(&editor));
        volume->stepBy(20);
        QCOMPARE(volume->value(), 6);
        volume->stepBy(-100);
        QCOMPARE(volume->value(), -60);
        volume->stepBy(1);
        editor.closeWithSaving();
        QCOMPARE(project.series[0].volume, -59);
    }

    void advancedOptionsShowOptionsAndOpenTheFileFields()
    {
        EditorRig rig;
        VorlentDataset &project = rig.app.current;
        CQuorvelDlg &editor = rig.open(
            rig.writeProject(QStringLiteral("a.vrl"), 2, {QStringLiteral("/shows/a.pdf")}));
        editor.show();
        const SeriesRowWidgets &row = editor.form().grid[0];
        QVERIFY(!row.options->isVisible());
        QVERIFY(!editor.form().optionsHead->isVisible());
        QVERIFY(row.file->isReadOnly());
        const int narrowEnd = row.file->geometry().right();

        project.AdvancedOptions = 1;
        project.ToonPadnaam = 1;
        editor.reloadFromProject();
        QVERIFY(row.options->isVisible());
        QVERIFY(!row.file->isReadOnly());
        QVERIFY(row.file->geometry().right() < narrowEnd || !editor.isVisible());

        row.file->setText(QStringLiteral("/shows/typed.pdf"));
        emit row.file->editingFinished(); // as when the field loses the focus
        QCOMPARE(project.series[0].file, QStringLiteral("/shows/typed.pdf"));
    }

    void lockedWhileAShowRunsOnTheVisiblePresentation()
    {
        EditorRig rig;
        VorlentDataset &project = rig.app.current;
        CQuorvelDlg &editor = rig.open(
            rig.writeProject(QStringLiteral("a.vrl"), 3,
                             {QStringLiteral("/shows/a.pdf"), QStringLiteral("/shows/b.pdf")}));
        editor.show();
        editor.showPresentation();
        QVERIFY(editor.presentationWindow()->isVisible());
        editor.presentationWindow()->controller().StartRow(1);
        QVERIFY(editor.watchRunning());
        const EditorForm &form = editor.form();
        for (const SeriesRowWidgets &row : form.grid) {
            QVERIFY(!row.title->isEnabled());
            QVERIFY(!row.file->isEnabled());
        }
        QVERIFY(form.grid[1].stop->isEnabled());
        QVERIFY(!form.grid[0].stop->isEnabled());
        QVERIFY(form.hide->isEnabled());
        QVERIFY(!form.show->isEnabled());
        QVERIFY(!form.projectTitle->isEnabled());

        rig.launcher.endAll();
        // The editor's watch notices the end and unlocks the form.
        QTRY_VERIFY(!editor.watchRunning());
        QVERIFY(form.grid[0].title->isEnabled());
        QVERIFY(project.series[1].DurationText.endsWith(QStringLiteral(" *")));
        QCOMPARE(form.grid[1].duration->text(), project.series[1].DurationText);
    }

    void escapeIsIgnoredAndEnterShowsThePresentation()
    {
        EditorRig rig;
        CQuorvelDlg &editor = rig.open(rig.writeProject(QStringLiteral("a.vrl"), 2));
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        editor.form().grid[0].title->setFocus();
        QTest::keyClick(editor.form().grid[0].title, Qt::Key_Escape);
        QVERIFY(editor.isVisible());
        QTest::keyClick(editor.form().grid[0].title, Qt::Key_Return);
        QVERIFY(editor.presentationWindow());
        QVERIFY(editor.presentationWindow()->isVisible());
        QVERIFY(editor.form().hide->isEnabled());
        editor.form().hide->click();
        QVERIFY(!editor.presentationWindow()->isVisible());
    }

    void openAsksAboutChanges_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<bool>("saved");
        QTest::newRow("cancel") << int(EditorPrompts::Answer::Cancel) << false << false;
        QTest::newRow("no") << int(EditorPrompts::Answer::No) << true << false;
        QTest::newRow("yes") << int(EditorPrompts::Answer::Yes) << true << true;
    }

    void openAsksAboutChanges()
    {
        QFETCH(int, answer);
        QFETCH(bool, opened);
        QFETCH(bool, saved);

        EditorRig rig;
        const QString first = rig.writeProject(QStringLiteral("a.vrl"), 2);
        const QString second = rig.writeProject(QStringLiteral("b.vrl"), 5);
        CQuorvelDlg &editor = rig.open(first);
        editor.form().grid[0].title->setText(QStringLiteral("Changed"));
        rig.prompts.answers.push_back(EditorPrompts::Answer(answer));
        rig.prompts.files.push_back(second);
        editor.openProject();

        QCOMPARE(rig.prompts.questions, QStringList{Texts::text(219)});
        QCOMPARE(rig.app.current.ProjectPath, opened ? second : first);
        QCOMPARE(bytesOf(first).contains("Changed"), saved);
        if (opened) {
            QCOMPARE(editor.form().grid[4].title->text(), QStringLiteral("Series 5"));
            QVERIFY(rig.app.IsUnchanged());
            QCOMPARE(rig.app.history, QStringList{first});
            QVERIFY(editor.form().back->isVisibleTo(&editor));
        } else {
            QCOMPARE(editor.form().grid[0].title->text(), QStringLiteral("Changed"));
            QVERIFY(rig.app.history.isEmpty());
        }
    }

    void backWalksTheHistory()
    {
        EditorRig rig;
        const QString a = rig.writeProject(QStringLiteral("a.vrl"), 1);
        const QString b = rig.writeProject(QStringLiteral("b.vrl"), 1);
        const QString c = rig.writeProject(QStringLiteral("c.vrl"), 1);
        CQuorvelDlg &editor = rig.open(a);
        QVERIFY(!editor.form().back->isVisibleTo(&editor));
        rig.prompts.files = {b, c};
        editor.openProject();
        editor.openProject();
        QCOMPARE(rig.app.current.ProjectPath, c);
        editor.goBack();
        QCOMPARE(rig.app.current.ProjectPath, b);
        editor.goBack();
        QCOMPARE(rig.app.current.ProjectPath, a);
        QCOMPARE(editor.form().projectTitle->text(), QStringLiteral("Evening a.vrl"));
        QVERIFY(!editor.form().back->isVisibleTo(&editor));
        QVERIFY(rig.prompts.questions.isEmpty());
    }

    void backToADeletedProjectLoadsNothing()
    {
        EditorRig rig;
        const QString a = rig.writeProject(QStringLiteral("a.vrl"), 1);
        const QString b = rig.writeProject(QStringLiteral("b.vrl"), 3);
        CQuorvelDlg &editor = rig.open(a);
        rig.prompts.files = {b};
        editor.openProject();
        QVERIFY(QFile::remove(a));
        editor.goBack();
        QCOMPARE(rig.app.current.ProjectPath, b);
        QCOMPARE(editor.form().grid[2].title->text(), QStringLiteral("Series 3"));
        QVERIFY(rig.app.history.isEmpty());
    }

    void openingAFileThatIsNoProject()
    {
        EditorRig rig;
        const QString a = rig.writeProject(QStringLiteral("a.vrl"), 1);
        CQuorvelDlg &editor = rig.open(a);
        rig.prompts.files = {QStringLiteral(VORLENT_FIXTURES "/project/binary.vrl")};
        editor.openProject();
        QCOMPARE(rig.app.history, QStringList{a});
        QVERIFY(editor.form().projectTitle->isEnabled());
    }

    void eraseAll_data()
    {
        QTest::addColumn<int>("list");
        QTest::addColumn<int>("rows");
        QTest::newRow("grid") << 0 << 12;
        QTest::newRow("list") << 1 << 3;
    }

    void eraseAll()
    {
        QFETCH(int, list);
        QFETCH(int, rows);
        EditorRig rig;
        VorlentDataset &project = rig.app.current;
        CQuorvelDlg &editor = rig.open(
            rig.writeProject(QStringLiteral("a.vrl"), 14, {QStringLiteral("/shows/a.pdf")}, list));
        project.series[0].volume = -10;
        editor.eraseAll();
        QCOMPARE(project.AantalRijen, rows);
        QVERIFY(project.Titel.isEmpty());
        QVERIFY(project.series[0].file.isEmpty());
        QVERIFY(project.series[13].title.isEmpty());
        QCOMPARE(project.series[0].volume, -10);
        QCOMPARE(project.ToonPadnaam, 1);
        if (list)
            QCOMPARE(editor.form().list->topLevelItemCount(), 1);
        else
            QVERIFY(editor.form().grid[0].title->text().isEmpty());
    }

    void listFormEdits()
    {
        EditorRig rig;
        VorlentDataset &project = rig.app.current;
        CQuorvelDlg &editor = rig.open(rig.writeProject(QStringLiteral("a.vrl"), 6, {}, 1));
        EditorForm &form = editor.form();
        project.series[1].volume = -10;

        // A title typed in the single row stays with its series when another line is chosen.
        form.list->setCurrentItem(form.list->topLevelItem(2));
        form.single.title->setText(QStringLiteral("Third"));
        form.list->setCurrentItem(form.list->topLevelItem(4));
        QCOMPARE(project.series[2].title, QStringLiteral("Third"));
        QCOMPARE(form.single.title->text(), QStringLiteral("Series 5"));

        form.list->setCurrentItem(form.list->topLevelItem(2));
        form.up->click();
        QCOMPARE(project.series[1].title, QStringLiteral("Third"));
        QCOMPARE(project.series[1].volume, -10);
        QCOMPARE(editor.currentRow(), 1);
        QCOMPARE(form.single.title->text(), QStringLiteral("Third"));

        form.down->click();
        QCOMPARE(project.series[2].title, QStringLiteral("Third"));

        // Deleting series 4 of 6.
        form.list->setCurrentItem(form.list->topLevelItem(3));
        rig.prompts.answers.push_back(EditorPrompts::Answer::Yes);
        form.remove->click();
        QCOMPARE(project.shownSeriesCount(), 5);
        QCOMPARE(project.series[3].title, QStringLiteral("Series 5"));
        QCOMPARE(project.series[4].title, QStringLiteral("Series 6"));
        QVERIFY(project.series[5].title.isEmpty());
        QCOMPARE(form.list->topLevelItemCount(), 5);

        form.plus->click();
        QCOMPARE(project.shownSeriesCount(), 6);
        QCOMPARE(editor.currentRow(), 5);
    }

    void listFormLimits()
    {
        EditorRig rig;
        VorlentDataset &project = rig.app.current;
        CQuorvelDlg &editor = rig.open(rig.writeProject(QStringLiteral("a.vrl"), 20, {}, 1));
        EditorForm &form = editor.form();
        QVERIFY(!form.plus->isEnabled());
        form.list->setCurrentItem(form.list->topLevelItem(19));
        rig.prompts.answers.push_back(EditorPrompts::Answer::Yes);
        form.remove->click();
        QCOMPARE(project.shownSeriesCount(), 19);
        QCOMPARE(editor.currentRow(), 18);
        QVERIFY(form.plus->isEnabled());

        EditorRig single;
        CQuorvelDlg &one = single.open(single.writeProject(QStringLiteral("b.vrl"), 1, {}, 1));
        QVERIFY(!one.form().remove->isEnabled());
        single.prompts.answers.push_back(EditorPrompts::Answer::Yes);
        one.form().listSwitch->click();
        QCOMPARE(single.prompts.questions, QStringList{Texts::text(198)});
        QCOMPARE(single.app.current.shownSeriesCount(), 10);
        QCOMPARE(single.app.current.AlternatieveLayout, 0);
    }

    void closeWithoutSaving_data()
    {
        QTest::addColumn<bool>("changed");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closes");
        QTest::newRow("unchanged closes at once")
            << false << int(EditorPrompts::Answer::No) << true;
        QTest::newRow("changed, no keeps it open")
            << true << int(EditorPrompts::Answer::No) << false;
        QTest::newRow("changed, yes closes") << true << int(EditorPrompts::Answer::Yes) << true;
    }

    void closeWithoutSaving()
    {
        QFETCH(bool, changed);
        QFETCH(int, answer);
        QFETCH(bool, closes);
        EditorRig rig;
        const QString path = rig.writeProject(QStringLiteral("a.vrl"), 2);
        const QByteArray before = bytesOf(path);
        CQuorvelDlg &editor = rig.open(path);
        editor.show();
        if (changed)
            editor.form().grid[0].title->setText(QStringLiteral("Changed"));
        rig.prompts.answers.push_back(EditorPrompts::Answer(answer));
        // The window manager's close button.
        editor.close();
        QCOMPARE(rig.prompts.questions.size(), changed ? 1 : 0);
        QCOMPARE(editor.isVisible(), !closes);
        QCOMPARE(bytesOf(path), before);
    }

    void closeWithSavingWritesOnlyAChange()
    {
        EditorRig rig;
        const QString path = rig.writeProject(QStringLiteral("a.vrl"), 2);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        const QDateTime modified = QFileInfo(path).lastModified();
        const QByteArray before = bytesOf(path);
        {
            CQuorvelDlg &editor = rig.open(path);
            editor.closeWithSaving();
            QCOMPARE(editor.result(), int(QDialog::Accepted));
        }
        QCOMPARE(bytesOf(path), before);
        QCOMPARE(QFileInfo(path).lastModified(), modified);

        CQuorvelDlg &editor = rig.open(path);
        // A pasted tab or line feed must not break the file's lines.
        editor.form().grid[1].title->setText(QStringLiteral("two\tparts\nand more"));
        editor.closeWithSaving();
        const QByteArray after = bytesOf(path);
        QCOMPARE(after.count('\n'), before.count('\n'));
        QVERIFY(after.contains("two parts and more"));
    }

    void closingStopsTheRunningShow()
    {
        EditorRig rig;
        CQuorvelDlg &editor = rig.open(
            rig.writeProject(QStringLiteral("a.vrl"), 1, {QStringLiteral("/shows/a.pdf")}));
        editor.TestSeries(0);
        QCOMPARE(rig.launcher.launched.size(), 1);
        QVERIFY(rig.app.current.series[0].isRunning());
        editor.closeWithoutSaving();
        QCOMPARE(rig.launcher.terminated.size(), 1);
        QVERIFY(!rig.app.current.series[0].isRunning());
    }

    void presentationClosedWithAutoPresentClosesTheEditor_data()
    {
        QTest::addColumn<int>("autoPresent");
        QTest::newRow("hide") << 0;
        QTest::newRow("close with saving") << 1;
    }

    void presentationClosedWithAutoPresentClosesTheEditor()
    {
        QFETCH(int, autoPresent);
        EditorRig rig;
        CQuorvelDlg &editor = rig.open(rig.writeProject(QStringLiteral("a.vrl"), 1));
        rig.app.current.AutoPresent = autoPresent;
        editor.show();
        editor.showPresentation();
        editor.presentationWindow()->controller().LeaveLevel(-1);
        QVERIFY(!editor.presentationWindow()->isVisible());
        QCOMPARE(editor.isVisible(), autoPresent == 0);
        if (!autoPresent) {
            editor.showPresentation();
            QVERIFY(editor.presentationWindow()->isVisible());
        }
    }

    void presentationSelectionMovesTheCurrentRow()
    {
        EditorRig rig;
        CQuorvelDlg &editor = rig.open(rig.writeProject(
            QStringLiteral("a.vrl"), 3,
            {QStringLiteral("/a.pdf"), QStringLiteral("/b.pdf"), QStringLiteral("/c.pdf")}, 1));
        editor.showPresentation();
        editor.presentationWindow()->controller().MoveSelection(false);
        editor.presentationWindow()->controller().MoveSelection(false);
        QCOMPARE(editor.currentRow(), 1);
        QCOMPARE(editor.form().list->currentItem(), editor.form().list->topLevelItem(1));
    }
};

QTEST_MAIN(TestCQuorvelDlg)
#include "tst_cquorveldlg.moc"

// The editor on the real dialog, over fake playback: the form, its row actions and commands.
#include "editor/editorform.h"
#include "editor/editoricons.h"
#include "editor/editorrig.h"
#include "editor/volumespinbox.h"
#include "platform/systemprocesslauncher.h"
#include "playback/appstate.h"
#include "presentation/cwndpresentatie.h"
#include "project/textlist.h"
#include "project/texts.h"
#include "project/uitranslation.h"
#include "project/version.h"
#include "support/actingasnobody.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <csignal>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

// Drives a real CQuorvelDlg over fake playback and scripted answers. A typical test builds its own
// EditorRig, writes a project into the rig's temporary folder, opens it and works the form's
// widgets or the dialog's commands. It then compares the dataset in rig.app.current, the widgets,
// the bytes on disk and what the prompts recorded. Answers and chosen files must be queued before
// the action that asks for them, since an unscripted question is answered with Cancel and an
// unscripted chooser with nothing. The metatypes declared here let test tables hold these enums.
Q_DECLARE_METATYPE(EditorIcon)
Q_DECLARE_METATYPE(EditorPrompts::Answer)
Q_DECLARE_METATYPE(UiLanguage)

namespace {

// Reads the colour from the palette, not from painted pixels, so it also works on an editor that
// was not shown.
QColor textColour(const QLineEdit *edit)
{
    return edit->palette().color(QPalette::Text);
}

// A file that is missing or cannot be opened gives an empty array, so a later contains() fails the
// test in the ordinary way. The files are small enough to compare whole.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The colours the tests expect on a row: blue text for a command such as @gong, red text for a
// file that is not found, a light blue background for a row of several files. Blue is also the
// colour of the warning under the grid.
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
const QColor kLightBlue(200, 200, 255);

// True once the process no longer runs, whether or not its parent has collected its exit status.
// Meant to be polled, because a process ends some time after the signal that ends it.
bool processGone(qint64 pid)
{
    // Signal 0 delivers nothing and only asks whether the pid can be signalled. A refusal counts
    // as gone too, which fits here because the process asked about was started by this test's own
    // user.
    if (kill(pid_t(pid), 0) != 0)
        return true;
    // A zombie still answers signal 0, so its state has to be read from /proc.
    const QByteArray stat = bytesOf(QStringLiteral("/proc/%1/stat").arg(pid));
    // The state letter follows the process name, which stands in parentheses and may itself hold
    // spaces or a ')'. Hence the search from the end: in "812 (sh) Z 1" the last ')' is at index 7
    // and the state at 9. If the file vanished in between, the result is -1 and the caller's next
    // poll settles it.
    const qsizetype end = stat.lastIndexOf(')');
    return end > 0 && stat.mid(end + 2, 1) == "Z";
}

/** Lowers the largest file this process may write, as a full disk would, while it lives. */
class FileSizeLimit
{
public:
    // The limit holds for the whole process, not for one file. An object of this class should
    // therefore live just as long as the save that is to fail, and project files the test needs
    // must be written before it.
    explicit FileSizeLimit(rlim_t bytes)
    {
        // Writing past the limit raises SIGXFSZ; the write is to fail, not the test.
        std::signal(SIGXFSZ, SIG_IGN);
        // The limits found here are what the destructor puts back.
        getrlimit(RLIMIT_FSIZE, &m_before);
        rlimit limit = m_before;
        // Only the soft limit is lowered. The hard limit stays as it was, so the destructor can
        // raise the soft one again without special rights.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_before); }
    // A copy would restore the old limit when it dies, while the first object still counts on the
    // low one.
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_before{};
};

/**
 * A folder the user can read but not write while it lives; for root that is the user nobody
 * (ActingAsNobody), who does not own it.
 */
class ReadOnlyFolder
{
public:
    // Works on the folder's own mode only. The path is kept in its encoded form because the
    // destructor needs it for the same call.
    explicit ReadOnlyFolder(const QString &path) : m_path(QFile::encodeName(path))
    {
        // Without write permission on the folder no file in it can be created, renamed or removed,
        // but an existing file can still be written in place. Tests that need the project itself
        // to be unwritable also set that file to 0444. Reading and entering are open to everyone,
        // which the user nobody needs, since QTemporaryDir makes its folder for the owner alone.
        chmod(m_path.constData(), 0555);
    }
    // The folder must be writable again before the rig's QTemporaryDir removes it. Declared after
    // the rig, this object is destroyed first, which gives that order.
    ~ReadOnlyFolder() { chmod(m_path.constData(), 0755); }
    // Not copyable, because the first of two objects to die would make the folder writable under
    // the other.
    ReadOnlyFolder(const ReadOnlyFolder &) = delete;
    ReadOnlyFolder &operator=(const ReadOnlyFolder &) = delete;

private:
    QByteArray m_path;
};

} // namespace

// Qt Test calls the private slots one after the other, and a slot whose name ends in _data
// supplies the rows for the slot named before that ending. There are no shared members: each test
// starts from a rig of its own, so they can be run singly or in another order.
class TestCQuorvelDlg : public QObject
{
    Q_OBJECT

private slots:
    void startsWithTheFileToOpen()
    {
        EditorRig rig;
        // writeProject() titles the project "Evening " plus the file name and numbers the series
        // from 1, so index 2 of the grid must read "Series 3".
        const QString path = rig.writeProject(QStringLiteral("a.vrl"), 3);
        CQuorvelDlg &editor = rig.open(path);
        QCOMPARE(editor.form().projectTitle->text(), QStringLiteral("Evening a.vrl"));
        QCOMPARE(editor.form().grid[2].title->text(), QStringLiteral("Series 3"));
        QVERIFY(editor.windowTitle().startsWith(QStringLiteral("Vorlent - ")));
        QVERIFY(editor.windowTitle().endsWith(QStringLiteral(" - ") + path));
        QVERIFY(rig.app.IsUnchanged());
        // The editor registers itself as the playback's host. The cast is there because QCOMPARE
        // wants both sides to have the same type.
        QCOMPARE(rig.playback.hosts.editor, static_cast<EditorHost *>(&editor));
    }

    // "vorlent -e nieuw.vrl": the file to be is the project's, and the first save makes it.
    void aFileToOpenThatDoesNotExistYetIsMadeByTheFirstSave()
    {
        EditorRig rig;
        const QString path = rig.path(QStringLiteral("nieuw.vrl"));
        CQuorvelDlg &editor = rig.open(path);
        QCOMPARE(rig.app.current.ProjectPath, path);
        QVERIFY(editor.form().projectTitle->text().isEmpty());
        QVERIFY(editor.windowTitle().endsWith(QStringLiteral(" - ") + path));
        // Taking over the path of a file that is not there yet does not count as a change; typing
        // the title below does.
        QVERIFY(rig.app.IsUnchanged());
        editor.form().projectTitle->setText(QStringLiteral("Nieuw"));
        QVERIFY(editor.closeWithSaving());
        QVERIFY(bytesOf(path).contains("Titel\tNieuw\n"));
        // The save went to the file that was named, so nothing may have appeared at the default
        // place.
        QVERIFY(!QFileInfo::exists(rig.app.paths.defaultProjectPath));
    }

    // A program that cannot keep evenings beside itself keeps them in the documents folder:
    // the caption names the file before it exists, and the first save makes the folder.
    void theFirstSaveGoesToTheHomeOfEvenings()
    {
        EditorRig rig;
        const QString home = rig.path(QStringLiteral("Documents/Vorlent/vorlent.vrl"));
        rig.app.paths.defaultProjectPath = home;
        rig.files.defaultProjectPath = home;
        CQuorvelDlg &editor = rig.open(home);
        // Unlike a path the user names, the default place is not entered as the project's path
        // while no file is there. The caption shows it all the same, and the path is filled in by
        // the first save, as checked below.
        QVERIFY(rig.app.current.ProjectPath.isEmpty());
        QVERIFY(editor.windowTitle().endsWith(QStringLiteral(" - ") + home));
        editor.form().projectTitle->setText(QStringLiteral("Club evening"));
        QVERIFY(editor.closeWithSaving());
        QVERIFY(bytesOf(home).contains("Titel\tClub evening\n"));
        QCOMPARE(rig.app.current.ProjectPath, home);

        // Cleared so that the second editor has to load both from disk. Otherwise the values left
        // by the first editor would satisfy the checks on their own.
        rig.app.current.ProjectPath.clear();
        rig.app.current.Titel.clear();
        CQuorvelDlg &again = rig.open(home);
        QCOMPARE(again.form().projectTitle->text(), QStringLiteral("Club evening"));
        QCOMPARE(rig.app.current.ProjectPath, home);
    }

    void newProject_data()
    {
        QTest::addColumn<EditorPrompts::Answer>("answer");
        QTest::newRow("cancel") << EditorPrompts::Answer::Cancel;
        QTest::newRow("no") << EditorPrompts::Answer::No;
        QTest::newRow("yes") << EditorPrompts::Answer::Yes;
    }

    // One change is made, then a new project is asked for. Yes writes the old project first, No
    // drops the change, and both go on to an empty project; Cancel leaves everything as it was,
    // the typed title included.
    void newProject()
    {
        QFETCH(EditorPrompts::Answer, answer);
        EditorRig rig;
        VorlentDataset &project = rig.app.current;
        // Fourteen series in list form, so that a new project has something to reset: it must come
        // back to the grid with 12 rows, and series 14 must lose its title.
        const QString path =
            rig.writeProject(QStringLiteral("a.vrl"), 14, {QStringLiteral("/shows/a.pdf")}, 1);
        CQuorvelDlg &editor = rig.open(path);
        editor.form().projectTitle->setText(QStringLiteral("Changed"));
        rig.prompts.answers = {answer};
        editor.newProject();
        QCOMPARE(rig.prompts.questions, QStringList{Texts::text(TextId::SaveChangesQuestion)});
        // The file on disk gets the changed title for Yes and for no other answer.
        QCOMPARE(bytesOf(path).contains("Titel\tChanged\n"), answer == EditorPrompts::Answer::Yes);
        if (answer == EditorPrompts::Answer::Cancel) {
            QCOMPARE(project.ProjectPath, path);
            QCOMPARE(project.Titel, QStringLiteral("Changed"));
            return;
        }
        QVERIFY(project.ProjectPath.isEmpty());
        QVERIFY(project.Titel.isEmpty());
        QVERIFY(project.series[0].file.isEmpty());
        // Series 14 lies beyond the rows a new project shows, so this proves that the whole array
        // is cleared and not just the visible part.
        QVERIFY(project.series[13].title.isEmpty());
        QCOMPARE(project.AantalRijen, 12);
        QCOMPARE(project.AlternatieveLayout, 0);
        QVERIFY(rig.app.IsUnchanged());
        QVERIFY(editor.form().grid[0].title->text().isEmpty());
        QVERIFY(editor.windowTitle().endsWith(QStringLiteral(" - ") +
                                              rig.app.paths.defaultProjectPath));
        // Back returns to the evening left behind.
        QCOMPARE(rig.app.history, QStringList{path});
        editor.goBack();
        // Going back reads the file from disk again, which restores the show that the new project
        // had cleared from memory.
        QCOMPARE(project.ProjectPath, path);
        QCOMPARE(project.series[0].file, QStringLiteral("/shows/a.pdf"));
    }

    // A new project never replaces the evening that lies at the default place: the user is
    // asked where to save it, and giving up keeps the editor open with the changes.
    void aNewProjectDoesNotReplaceTheDefaultEvening()
    {
        EditorRig rig;
        const QString home = rig.app.paths.defaultProjectPath;
        rig.writeProject(QFileInfo(home).fileName(), 2);
        // The bytes of the default evening, compared after the abandoned save and again after the
        // successful one.
        const QByteArray before = bytesOf(home);
        CQuorvelDlg &editor = rig.open(home);
        editor.show();
        editor.newProject();
        // Nothing was edited, so leaving the default evening needs no question.
        QVERIFY(rig.prompts.questions.isEmpty());
        editor.form().projectTitle->setText(QStringLiteral("Second evening"));
        // No save file is scripted, so the chooser returns an empty name as if the user gave up.
        // The save then reports failure and the editor has to stay open.
        QVERIFY(!editor.closeWithSaving());
        QCOMPARE(rig.prompts.saveInitialPaths.size(), 1);
        QVERIFY(editor.isVisible());
        QCOMPARE(bytesOf(home), before);

        const QString second = rig.path(QStringLiteral("tweede.vrl"));
        // The second attempt gets a name. The evening goes there, and the one at the default place
        // still has its old bytes.
        rig.prompts.saveFiles = {second};
        QVERIFY(editor.closeWithSaving());
        QVERIFY(bytesOf(second).contains("Titel\tSecond evening\n"));
        QCOMPARE(bytesOf(home), before);
    }

    // Save as: the chosen file becomes the project's; its shows are still found, those in
    // the new folder stored relative to it.
    void saveAsMovesTheProjectToTheChosenFile()
    {
        EditorRig rig;
        const QString show = rig.touch(QStringLiteral("show.pdf"));
        QVERIFY(QDir(rig.folder.path()).mkpath(QStringLiteral("copy")));
        const QString inCopy = rig.touch(QStringLiteral("copy/here.pdf"));
        // One show is stored relative to the old folder and one with its full path, so the move
        // has to convert both ways. Seen from copy/, show.pdf now lies outside and must become a
        // full path, while copy/here.pdf lies beside the project and shrinks to here.pdf.
        const QString path =
            rig.writeProject(QStringLiteral("a.vrl"), 2, {QStringLiteral("show.pdf"), inCopy});
        const QByteArray before = bytesOf(path);
        CQuorvelDlg &editor = rig.open(path);
        editor.form().projectTitle->setText(QStringLiteral("Copy"));
        const QString target = rig.path(QStringLiteral("copy/b.vrl"));
        rig.prompts.saveFiles = {target};
        editor.saveProjectAs();

        const VorlentDataset &project = rig.app.current;
        QCOMPARE(project.ProjectPath, target);
        // The project also records its own location, in memory and in the file, and both must name
        // the new file.
        QCOMPARE(project.BestandEigenLocatie, target);
        QCOMPARE(project.series[0].file, show);
        QCOMPARE(project.series[1].file, QStringLiteral("here.pdf"));
        // The files must count as found from the new folder, or the rows would be marked as
        // missing after the save.
        QVERIFY(project.series[0].FileFound && project.series[1].FileFound);
        QVERIFY(rig.app.IsUnchanged());
        QVERIFY(editor.windowTitle().endsWith(QStringLiteral(" - ") + target));
        QCOMPARE(editor.form().grid[1].file->text(), QStringLiteral("here.pdf"));
        const QByteArray written = bytesOf(target);
        QVERIFY(written.contains("BestandEigenLocatie\t" + target.toUtf8() + '\n'));
        // The tabs on both sides make here.pdf the whole field; a longer path ending in that name
        // would not match.
        QVERIFY(written.contains("\there.pdf\t"));
        // The typed title went to the new file. The old project must keep the bytes it had before.
        QCOMPARE(bytesOf(path), before);
    }

    // A member who saves by habit: Ctrl+S writes what the form shows and the editor stays;
    // Ctrl+Shift+S asks where, as its button does.
    void theSaveKeysSave()
    {
        EditorRig rig;
        const QString path = rig.writeProject(QStringLiteral("a.vrl"), 2);
        CQuorvelDlg &editor = rig.open(path);
        editor.show();
        editor.activateWindow();
        // Qt passes shortcuts to the active window, so the keys would be lost without this wait.
        QVERIFY(QTest::qWaitForWindowActive(&editor));
        // setText() does not emit editingFinished, so the save has to fetch the text from the form
        // itself. That is the case of a user who presses Ctrl+S with the cursor still in the
        // field.
        editor.form().projectTitle->setText(QStringLiteral("Saved by habit"));
        QTest::keyClick(&editor, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(bytesOf(path).contains("Titel\tSaved by habit\n"));
        QVERIFY(rig.app.IsUnchanged());
        QVERIFY(editor.isVisible());

        const QString target = rig.path(QStringLiteral("b.vrl"));
        rig.prompts.saveFiles = {target};
        QTest::keyClick(&editor, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(rig.app.current.ProjectPath, target);
        QVERIFY(bytesOf(target).contains("Titel\tSaved by habit\n"));
    }

    // The same fourteen series in both forms. The grid warns that it cannot show them all, the
    // list holds one line for each and needs no warning.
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
        // The chosen form is stored in the project, so switching it is a change that has to be
        // saved.
        QVERIFY(!rig.app.IsUnchanged());
    }

    // Goes through the kinds of row side by side: a command, a command whose argument is missing,
    // several files, and a single file that exists.
    void coloursByRowKind()
    {
        EditorRig rig;
        const QString one = rig.touch(QStringLiteral("one.jpg"));
        const QString two = rig.touch(QStringLiteral("two.jpg"));
        CQuorvelDlg &editor = rig.open(rig.writeProject(
            QStringLiteral("a.vrl"), 4,
            {QStringLiteral("@gong"), QStringLiteral("@open"), one + u';' + two, one}));
        // writeProject() fills in titles and files only, so the argument of @open is set here. No
        // gone.vrl exists, and that makes the row red.
        rig.app.current.series[1].arguments = rig.path(QStringLiteral("gone.vrl"));
        // Names without folders, as a Windows project stores them.
        rig.app.current.ToonPadnaam = 0;
        rig.app.current.series[2].file = QStringLiteral("one.jpg;two.jpg");
        // The lines above write straight into the dataset, past the form, so the form has to be
        // filled from it again before its colours mean anything.
        editor.reloadFromProject();
        EditorForm &form = editor.form();
        QCOMPARE(textColour(form.grid[0].file), kBlue);
        QCOMPARE(textColour(form.grid[1].file), kRed);
        QCOMPARE(form.grid[2].file->palette().color(QPalette::Base), kLightBlue);
        QCOMPARE(form.grid[2].file->text(), QStringLiteral("one.jpg;two.jpg"));
        // The bare names are found beside the project, each part on its own. Looked up as one
        // name, "one.jpg;two.jpg" would be missing and the row red.
        QVERIFY(textColour(form.grid[2].file) != kRed);
        QVERIFY(textColour(form.grid[3].file) != kRed);
        QVERIFY(form.grid[3].file->palette().color(QPalette::Base) != kLightBlue);
    }

    // The file /shows/a.pdf is not created by the test, so Test and Clear depend on a file being
    // named, not on it being found. An empty row has neither, but its title and Choose stay open
    // so that it can be filled, and it is not red, because nothing is missing.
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
        QTest::addColumn<QString>("before"); // stored in the project; "<dir>" is its folder
        QTest::addColumn<QString>("chosen"); // relative to the rig's folder
        QTest::addColumn<bool>("ctrl");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("refused");

        // A file beside or below the project is kept relative to it, so the evening can move.
        QTest::newRow("replaces") << "<dir>/old.pdf"
                                  << "new.pdf" << false << "new.pdf" << false;
        QTest::newRow("below the project") << ""
                                           << "shows/new.pdf" << false << "shows/new.pdf" << false;
        QTest::newRow("elsewhere stays whole")
            << ""
            << "/shows/new.pdf" << false << "/shows/new.pdf" << false;
        QTest::newRow("relative stays relative")
            << "../old.pdf"
            << "/shows/new.pdf" << false << "<up>/shows/new.pdf" << false;
        QTest::newRow("ctrl adds") << "<dir>/old.pdf"
                                   << "new.pdf" << true << "<dir>/old.pdf;new.pdf" << false;
        QTest::newRow("ctrl on an empty row") << ""
                                              << "new.pdf" << true << "new.pdf" << false;
        QTest::newRow("ctrl refuses ;") << "<dir>/old.pdf"
                                        << "a;b.pdf" << true << "<dir>/old.pdf" << true;
        QTest::newRow("without ctrl ; is taken") << "<dir>/old.pdf"
                                                 << "a;b.pdf" << false << "a;b.pdf" << false;
    }

    // Each row stores a file in series 1, picks another with the Choose button and compares what
    // the project then holds. The names in the table carry placeholders, as the temporary folder
    // differs from run to run.
    void chooseFile()
    {
        QFETCH(QString, before);
        QFETCH(QString, chosen);
        QFETCH(bool, ctrl);
        QFETCH(QString, after);
        QFETCH(bool, refused);

        EditorRig rig;
        // "<up>": from the project's folder up to the root.
        const auto filled = [&rig](QString text) {
            QString up = QDir(rig.folder.path()).relativeFilePath(QStringLiteral("/"));
            if (up.endsWith(u'/'))
                up.chop(1);
            return text.replace(QStringLiteral("<dir>"), rig.folder.path())
                .replace(QStringLiteral("<up>"), up);
        };
        // A name starting with '/' is taken as it is; anything else is placed in the rig's folder
        // and so lies beside or below the project.
        const QString chosenPath = chosen.startsWith(u'/') ? chosen : rig.path(chosen);
        CQuorvelDlg &editor =
            rig.open(rig.writeProject(QStringLiteral("a.vrl"), 1, {filled(before)}));
        rig.prompts.files.push_back(chosenPath);
        // A real click, because the Ctrl key that turns replacing into adding has to come with it.
        QTest::mouseClick(editor.form().grid[0].choose, Qt::LeftButton,
                          ctrl ? Qt::ControlModifier : Qt::NoModifier);
        QCOMPARE(rig.app.current.series[0].file, filled(after));
        // The semicolon separates the files of a row, so a name that holds one cannot be added to
        // a list. Replacing the row with that single name is allowed, as the last line of the
        // table shows.
        QCOMPARE(rig.prompts.stops.size(), refused ? 1 : 0);
        if (refused)
            QCOMPARE(rig.prompts.stops.first(), Texts::text(TextId::NoSemicolonMessage));
        // The field shows the display form of the name, which the editor must have renewed
        // together with the stored one.
        QCOMPARE(editor.form().grid[0].file->text(), rig.app.current.series[0].DisplayFile);
    }

    void chooseFileFillsAnEmptyTitle()
    {
        EditorRig rig;
        CQuorvelDlg &editor = rig.open(rig.writeProject(QStringLiteral("a.vrl"), 2));
        rig.prompts.files.push_back(QStringLiteral("/shows/Zomer.pdf"));
        // writeProject() gives each series a title, so the first is emptied here. It then takes
        // the file's name, while "Series 2", left in place, must survive the same choice.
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
        // The volume box of a row appears when the advanced options and the volume per series are
        // both on, and the form takes them over on the reload.
        project.AdvancedOptions = 1;
        project.VolumeVeranderenPerSerie = 1;
        project.VolumeStandaardWaarde = -6;
        editor.reloadFromProject();
        VolumeSpinBox *volume = editor.form().grid[0].volume;
        // isVisibleTo() tells whether the widget would be visible if the editor were shown, so the
        // test need not open the window.
        QVERIFY(volume->isVisibleTo(&editor));
        // Twenty steps up end at 6 and a hundred down at -60, so the box clamps instead of
        // wrapping or refusing the step. One step up from there leaves -59, the value the save
        // must store.
        volume->stepBy(20);
        QCOMPARE(volume->value(), 6);
        volume->stepBy(-100);
        QCOMPARE(volume->value(), -60);
        volume->stepBy(1);
        // The value reaches the dataset through the save, without the box having lost the focus.
        editor.closeWithSaving();
        QCOMPARE(project.series[0].volume, -59);
    }

    void advancedOptionsShowOptionsAndOpenTheFileFields()
    {
        EditorRig rig;
        VorlentDataset &project = rig.app.current;
        CQuorvelDlg &editor = rig.open(
            rig.writeProject(QStringLiteral("a.vrl"), 2, {QStringLiteral("/shows/a.pdf")}));
        // Shown for real, because the test compares visibility and widget positions, which need a
        // laid out window.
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
        // setText() does not emit this signal, so it is sent by hand to make the editor take over
        // the typed path.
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
        // Rows count from 0 here, so this starts series 2, whose buttons are grid[1]. The fake
        // launcher records the start and no program runs.
        editor.presentationWindow()->controller().StartRow(1);
        // The timer is found by its object name; renaming it in the playback would make this a
        // null pointer.
        const QTimer *watchTimer =
            rig.playback.watch.findChild<QTimer *>(QStringLiteral("watchTimer"));
        QVERIFY(watchTimer->isActive());
        const EditorForm &form = editor.form();
        // While the show runs, all rows are locked, also the third, which has no file. What stays
        // usable is Stop in the running row and the button that hides the presentation.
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
        // The watch notices the end and the editor unlocks the form.
        QVERIFY(!rig.playback.watch.tick());
        QVERIFY(!watchTimer->isActive());
        QVERIFY(form.grid[0].title->isEnabled());
        QVERIFY(project.series[1].DurationText.endsWith(QStringLiteral(" *")));
        // The form must show the very text the project got when the show ended, not one of its own
        // making.
        QCOMPARE(form.grid[1].duration->text(), project.series[1].DurationText);
    }

    // By default a QDialog closes on Escape. One stray key would then end the editor, so it must
    // be ignored, also when it is pressed inside a text field.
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
        // Checked before it is used below, since the window is reached through a pointer.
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

    // The same question as for a new project, here on the way to another file. Yes and No both
    // open the second project and differ in whether the first one is written; Cancel keeps the
    // project, the form and the unsaved title.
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
        // Both the answer and the file are queued up front: the question comes first and the
        // chooser after it, within the single call below.
        rig.prompts.answers.push_back(EditorPrompts::Answer(answer));
        rig.prompts.files.push_back(second);
        editor.openProject();

        QCOMPARE(rig.prompts.questions, QStringList{Texts::text(TextId::SaveChangesQuestion)});
        QCOMPARE(rig.app.current.ProjectPath, opened ? second : first);
        // The text is looked for in the file that was left, which must hold it after Yes and after
        // no other answer.
        QCOMPARE(bytesOf(first).contains("Changed"), saved);
        if (opened) {
            QCOMPARE(editor.form().grid[4].title->text(), QStringLiteral("Series 5"));
            QVERIFY(rig.app.IsUnchanged());
            // The project left behind goes on the history, and that is what makes the Back button
            // appear. After Cancel the history stays empty.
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
        // Served in order: the first openProject() gets b, the second gets c, which leaves a and b
        // on the history.
        rig.prompts.files = {b, c};
        editor.openProject();
        editor.openProject();
        QCOMPARE(rig.app.current.ProjectPath, c);
        // Each step back takes the newest entry off the history, and the project left by going
        // back is not added. So two steps lead from c over b to a, where the history is empty and
        // the button hides again.
        editor.goBack();
        QCOMPARE(rig.app.current.ProjectPath, b);
        editor.goBack();
        QCOMPARE(rig.app.current.ProjectPath, a);
        QCOMPARE(editor.form().projectTitle->text(), QStringLiteral("Evening a.vrl"));
        QVERIFY(!editor.form().back->isVisibleTo(&editor));
        // Nothing was edited along the way, so none of the four changes of project may ask about
        // saving.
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
        // The only entry of the history names a file that is gone. The editor must keep b as it
        // is, and the entry is dropped, so the same failing step is not offered again.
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
        // The project that was open still goes on the history, so the user can return from a file
        // that turned out to hold no evening, and the form must stay usable.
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

    // Erasing empties titles and shows after a question. The layout is kept: the grid comes back
    // with 12 rows, while the list shrinks to 3 rows, which is a single line.
    void eraseAll()
    {
        QFETCH(int, list);
        QFETCH(int, rows);
        EditorRig rig;
        VorlentDataset &project = rig.app.current;
        CQuorvelDlg &editor = rig.open(
            rig.writeProject(QStringLiteral("a.vrl"), 14, {QStringLiteral("/shows/a.pdf")}, list));
        // Set directly, to show that erasing leaves the volumes alone.
        project.series[0].volume = -10;
        // One key must not wipe the evening: No, the default, keeps everything.
        rig.prompts.answers = {EditorPrompts::Answer::No};
        editor.eraseAll();
        QCOMPARE(project.series[0].file, QStringLiteral("/shows/a.pdf"));
        QVERIFY(!project.Titel.isEmpty());
        // Assigning replaces the whole queue, so the second question gets Yes. The count of two
        // below proves that both calls asked.
        rig.prompts.answers = {EditorPrompts::Answer::Yes};
        editor.eraseAll();
        QCOMPARE(rig.prompts.questions.size(), 2);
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

    // Works through the list form in one go, where each step starts from the order the step before
    // left behind: typing in the single row, moving a line up and down, deleting one and adding
    // one.
    void listFormEdits()
    {
        EditorRig rig;
        VorlentDataset &project = rig.app.current;
        CQuorvelDlg &editor = rig.open(rig.writeProject(QStringLiteral("a.vrl"), 6, {}, 1));
        EditorForm &form = editor.form();
        // The volume belongs to the place and not to the show. When "Third" moves up to index 1 it
        // meets this -10 there, and the value does not travel along.
        project.series[1].volume = -10;

        // A title typed in the single row stays with its series when another line is chosen.
        form.list->setCurrentItem(form.list->topLevelItem(2));
        form.single.title->setText(QStringLiteral("Third"));
        // Choosing another line is what stores the typed title. It must go to index 2, the line
        // being left, and not to index 4, the line being entered.
        form.list->setCurrentItem(form.list->topLevelItem(4));
        QCOMPARE(project.series[2].title, QStringLiteral("Third"));
        QCOMPARE(form.single.title->text(), QStringLiteral("Series 5"));

        form.list->setCurrentItem(form.list->topLevelItem(2));
        form.up->click();
        QCOMPARE(project.series[1].title, QStringLiteral("Third"));
        QCOMPARE(project.series[1].volume, -10);
        // The selection follows the moved series, so a second press would move the same show on.
        QCOMPARE(editor.currentRow(), 1);
        QCOMPARE(form.single.title->text(), QStringLiteral("Third"));

        form.down->click();
        QCOMPARE(project.series[2].title, QStringLiteral("Third"));

        // Deleting series 4 of 6.
        form.list->setCurrentItem(form.list->topLevelItem(3));
        rig.prompts.answers.push_back(EditorPrompts::Answer::Yes);
        form.remove->click();
        QCOMPARE(project.shownSeriesCount(), 5);
        // Before the deletion the last three were "Series 4", "Series 5" and "Series 6". With
        // index 3 gone the other two move up one place, and the last slot must be emptied so that
        // "Series 6" is not there twice.
        QCOMPARE(project.series[3].title, QStringLiteral("Series 5"));
        QCOMPARE(project.series[4].title, QStringLiteral("Series 6"));
        QVERIFY(project.series[5].title.isEmpty());
        QCOMPARE(form.list->topLevelItemCount(), 5);

        form.plus->click();
        QCOMPARE(project.shownSeriesCount(), 6);
        // The new line is selected at once, ready to be filled: the sixth line has index 5.
        QCOMPARE(editor.currentRow(), 5);
    }

    // Both ends of the range. With 20 series none can be added, with one series none can be
    // removed, and the buttons show it by being disabled.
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
        // The last line was deleted, so the selection has to step back from 19 to the new last
        // index, 18.
        QCOMPARE(editor.currentRow(), 18);
        QVERIFY(form.plus->isEnabled());

        EditorRig single;
        CQuorvelDlg &one = single.open(single.writeProject(QStringLiteral("b.vrl"), 1, {}, 1));
        QVERIFY(!one.form().remove->isEnabled());
        single.prompts.answers.push_back(EditorPrompts::Answer::Yes);
        // The grid has ten rows, so leaving the list with fewer asks first; after Yes the project
        // is filled up to ten series.
        one.form().listSwitch->click();
        QCOMPARE(single.prompts.questions, QStringList{Texts::text(TextId::FewerThanTenQuestion)});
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

    // The close button means leaving without saving, so the file must keep its bytes in each row
    // of the table. Only a change brings up the question, and No then keeps the editor open.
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
        // Queued for the unchanged case too, where it has to stay unused; the number of questions
        // below shows that.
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
        // Equal bytes would not reveal a file rewritten with the same content, so the time of the
        // last change is compared as well.
        const QDateTime modified = QFileInfo(path).lastModified();
        const QByteArray before = bytesOf(path);
        {
            CQuorvelDlg &editor = rig.open(path);
            editor.closeWithSaving();
            // Closing with saving accepts the dialog even when there was nothing to write.
            QCOMPARE(editor.result(), int(QDialog::Accepted));
        }
        QCOMPARE(bytesOf(path), before);
        QCOMPARE(QFileInfo(path).lastModified(), modified);

        CQuorvelDlg &editor = rig.open(path);
        // A pasted tab or line feed must not break the file's lines.
        editor.form().grid[1].title->setText(QStringLiteral("two\tparts\nand more"));
        editor.closeWithSaving();
        const QByteArray after = bytesOf(path);
        // In a project file a tab ends a field and a line feed ends a line. Both must have become
        // spaces, so the number of lines stays the same and the title reads "two parts and more".
        QCOMPARE(after.count('\n'), before.count('\n'));
        QVERIFY(after.contains("two parts and more"));
    }

    // The launcher is a fake, so started and ended shows are just entries in its lists. Closing
    // the editor must end the show exactly once and leave the series marked as not running.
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

    void noSoundDeviceIsToldInTheStatus_data()
    {
        QTest::addColumn<UiLanguage>("language");
        QTest::addColumn<QString>("music");
        QTest::addColumn<QString>("gong");
        QTest::newRow("en") << UiLanguage::English
                            << "No sound device: music plays through the desktop's player."
                            << "No sound device: the gong is silent.";
        QTest::newRow("nl") << UiLanguage::Dutch
                            << "Geen geluidsapparaat: muziek speelt af via de speler van het "
                               "bureaublad."
                            << "Geen geluidsapparaat: de gong zwijgt.";
        QTest::newRow("de") << UiLanguage::German
                            << "Kein Audiogerät: Musik läuft über den Player der "
                               "Arbeitsumgebung."
                            << "Kein Audiogerät: Der Gong bleibt stumm.";
    }

    void noSoundDeviceIsToldInTheStatus()
    {
        QFETCH(UiLanguage, language);
        QFETCH(QString, music);
        QFETCH(QString, gong);
        // Made before the rig, so the editor is built in this language, and it outlives the rig.
        const UiTranslation translation(language);
        EditorRig rig;
        // Music and gong use two separate fakes, and each has to be without a device for its own
        // message to appear.
        rig.audio.available = false;
        rig.effects.available = false;
        const QString song = rig.touch(QStringLiteral("song.mp3"));
        CQuorvelDlg &editor = rig.open(rig.writeProject(QStringLiteral("a.vrl"), 1, {song}));
        // Asks for music to be played internally. With no device for that the file goes to the
        // launcher instead, which must get it once.
        rig.app.current.InterneAudio = 1;
        const QLabel *status = editor.form().status;
        QVERIFY(status->text().isEmpty());

        editor.TestSeries(0);
        QCOMPARE(status->text(), music);
        QCOMPARE(rig.launcher.launched, QStringList{song});
        editor.soundGong();
        // The status line holds one message at a time: the one about the gong replaces the one
        // about the music.
        QCOMPARE(status->text(), gong);
    }

    // A row given several pictures while the internal viewer is off would show only the first:
    // the viewer is switched on as the pictures are chosen, and the status line says so.
    void severalPicturesSwitchTheViewerOn_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<int>("viewerBefore");
        QTest::addColumn<UiLanguage>("language");
        QTest::addColumn<QString>("notice"); // empty: the viewer stays as it was
        const QString english = QStringLiteral(
            "Show 1 holds several pictures: pictures are now processed internally, so that all "
            "of them are shown (Options).");
        QTest::newRow("two files chosen") << "files" << 0 << UiLanguage::English << english;
        QTest::newRow("a folder of pictures") << "folder" << 0 << UiLanguage::English << english;
        QTest::newRow("a second picture added with ctrl")
            << "add" << 0 << UiLanguage::English << english;
        QTest::newRow("a list typed") << "typed" << 0 << UiLanguage::English << english;
        QTest::newRow("the viewer already on") << "files" << 1 << UiLanguage::English << "";
        QTest::newRow("one picture") << "one" << 0 << UiLanguage::English << "";
        QTest::newRow("in Dutch") << "folder" << 0 << UiLanguage::Dutch
                                  << "Serie 1 bevat meerdere afbeeldingen: afbeeldingen worden "
                                     "nu intern verwerkt, zodat ze allemaal getoond worden "
                                     "(Opties).";
        QTest::newRow("in German") << "folder" << 0 << UiLanguage::German
                                   << "Schau 1 enthält mehrere Bilder: Bilder werden jetzt intern "
                                      "verarbeitet, damit alle gezeigt werden (Optionen).";
    }

    // Several pictures can get into a row in four ways, and each must switch the viewer on. A
    // notice in the table means that the switch is expected; an empty one means that the setting
    // and the status line stay as they were.
    void severalPicturesSwitchTheViewerOn()
    {
        QFETCH(QString, way);
        QFETCH(int, viewerBefore);
        QFETCH(UiLanguage, language);
        QFETCH(QString, notice);
        const UiTranslation translation(language);
        EditorRig rig;
        const QString a = rig.touch(QStringLiteral("a.jpg"));
        const QString b = rig.touch(QStringLiteral("b.jpg"));
        QVERIFY(QDir(rig.folder.path()).mkpath(QStringLiteral("fotos")));
        rig.touch(QStringLiteral("fotos/c.jpg"));
        rig.touch(QStringLiteral("fotos/d.jpg"));
        CQuorvelDlg &editor = rig.open(rig.writeProject(
            QStringLiteral("a.vrl"), 1, {way == QLatin1String("add") ? a : QString()}));
        rig.app.current.InternAfbeeldingen = viewerBefore;
        // Set in the saved copy as well, so that this preparation does not itself count as a
        // change of the project.
        rig.app.saved.InternAfbeeldingen = viewerBefore;

        if (way == QLatin1String("files")) {
            rig.prompts.fileLists.push_back({b, a});
            editor.ChooseFile(0);
        } else if (way == QLatin1String("folder")) {
            // The row's file menu is answered with the folder entry first, and the folder chooser
            // then with fotos, which holds two pictures.
            rig.prompts.fileChoices.push_back(SeriesFileChoice::PictureFolder);
            rig.prompts.folders.push_back(rig.path(QStringLiteral("fotos")));
            editor.ChooseFile(0);
        } else if (way == QLatin1String("add")) {
            rig.prompts.files.push_back(b);
            QTest::mouseClick(editor.form().grid[0].choose, Qt::LeftButton, Qt::ControlModifier);
        } else if (way == QLatin1String("typed")) {
            editor.form().grid[0].file->setText(a + u';' + b);
            // Typing counts once the field is finished, and setText() does not announce that.
            emit editor.form().grid[0].file->editingFinished();
        } else {
            rig.prompts.files.push_back(a);
            editor.ChooseFile(0);
        }
        // Counts the parts between semicolons: two in all the ways but "one", where the single
        // file must leave the viewer alone.
        QCOMPARE(CountElements(rig.app.current.series[0].file, u';'), way == "one" ? 1 : 2);
        QCOMPARE(rig.app.current.InternAfbeeldingen, notice.isEmpty() ? viewerBefore : 1);
        QCOMPARE(editor.form().status->text(), notice);
    }

    // Switched off again in the options, the viewer stays off until pictures are chosen anew.
    void theViewerSwitchedOffStaysOff()
    {
        EditorRig rig;
        const QString a = rig.touch(QStringLiteral("a.jpg"));
        const QString b = rig.touch(QStringLiteral("b.jpg"));
        CQuorvelDlg &editor = rig.open(rig.writeProject(QStringLiteral("a.vrl"), 2));
        rig.prompts.fileLists.push_back({a, b});
        editor.ChooseFile(0);
        QCOMPARE(rig.app.current.InternAfbeeldingen, 1);
        // Stands for the user switching the viewer off in the options while row 1 still holds two
        // pictures.
        rig.app.current.InternAfbeeldingen = 0;
        editor.form().status->clear();

        // Leaving a field without having changed it must not count as choosing pictures, or merely
        // tabbing through the form would switch the viewer on again.
        for (QLineEdit *field : {editor.form().grid[0].file, editor.form().grid[1].title})
            emit field->editingFinished();
        // A real change, but in another row and to a single file that is no picture. It is stored,
        // and the viewer stays off although row 1 still holds several pictures.
        editor.form().grid[1].file->setText(QStringLiteral("show.pdf"));
        emit editor.form().grid[1].file->editingFinished();
        QCOMPARE(rig.app.current.series[1].file, QStringLiteral("show.pdf"));
        QCOMPARE(rig.app.current.InternAfbeeldingen, 0);
        QVERIFY(editor.form().status->text().isEmpty());
    }

    void presentationClosedWithAutoPresentClosesTheEditor_data()
    {
        QTest::addColumn<int>("autoPresent");
        QTest::newRow("hide") << 0;
        QTest::newRow("close with saving") << 1;
    }

    // With automatic presenting on, the presentation is the program for its user, so ending it
    // also closes the editor. Without it the presentation just hides.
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
            // The hidden presentation must be usable again, not left half closed.
            editor.showPresentation();
            QVERIFY(editor.presentationWindow()->isVisible());
        }
    }

    // The evening is closed from the presentation while its project cannot be written: the
    // editor stays with the change, the presentation goes.
    void aFailedSaveWhenThePresentationClosesKeepsTheEditor()
    {
        EditorRig rig;
        const QString path = rig.writeProject(QStringLiteral("a.vrl"), 1);
        // Made after the project was written, which would fail in a read-only folder.
        const ReadOnlyFolder readOnly(rig.folder.path());
        // The mode of the folder does not stop an existing file from being written in place, so
        // the file is closed to writing as well.
        QVERIFY(chmod(QFile::encodeName(path).constData(), 0444) == 0);
        CQuorvelDlg &editor = rig.open(path);
        rig.app.current.AutoPresent = 1;
        editor.show();
        editor.form().projectTitle->setText(QStringLiteral("Changed"));
        editor.showPresentation();
        {
            // For root, file modes do not count, so the save would succeed. The change of user is
            // kept to this block, and the checks below run as the usual user again.
            const ActingAsNobody nobody;
            QVERIFY(!nobody.failed());
            editor.presentationWindow()->controller().LeaveLevel(-1);
        }
        QCOMPARE(rig.messages.messages,
                 QStringList{Texts::fill(Texts::text(TextId::ProjectCannotBeWritten), {path})});
        // After the message the editor offered Save as, starting at the same file. No name was
        // scripted, so it was given up and the editor had to stay.
        QCOMPARE(rig.prompts.saveInitialPaths, QStringList{path});
        QVERIFY(editor.isVisible());
        QVERIFY(!editor.presentationWindow()->isVisible());
        QCOMPARE(rig.app.current.Titel, QStringLiteral("Changed"));
        QVERIFY(!rig.app.IsUnchanged());
    }

    // Open and Save as start at the project's file; for a project without one, in the home of
    // evenings, or the documents folder while that home is not made yet.
    void fileDialogsStartAtTheProject()
    {
        EditorRig rig;
        const QString home = rig.path(QStringLiteral("Documents/Vorlent"));
        // This folder does not exist at first, which is the case the third dialog below is about.
        rig.app.paths.projectsFolder = home;
        const QString path = rig.writeProject(QStringLiteral("a.vrl"), 1);
        CQuorvelDlg &editor = rig.open(path);
        // No file is scripted anywhere here, so each chooser is abandoned and just records where
        // it started. The first two start at a.vrl. After the new project there is no path: Open
        // then starts in Documents, as Vorlent below it is missing, and the last Save as starts in
        // the folder made just before it.
        editor.openProject();
        editor.saveProjectAs();
        editor.newProject();
        editor.openProject();
        QVERIFY(QDir().mkpath(home));
        editor.saveProjectAs();
        QCOMPARE(rig.prompts.initialPaths,
                 (QStringList{path, rig.path(QStringLiteral("Documents"))}));
        QCOMPARE(rig.prompts.saveInitialPaths, (QStringList{path, home}));
    }

    void nestedEditorOverThePresentation_data()
    {
        QTest::addColumn<bool>("keep");
        QTest::newRow("cancel restores the saved copy") << false;
        QTest::newRow("OK keeps the edit and the editor shows it") << true;
    }

    // The second editor works on the same dataset as the main one. Cancelling must put the project
    // back, OK must keep the edit, and in both cases the main form has to show the result.
    void nestedEditorOverThePresentation()
    {
        QFETCH(bool, keep);
        EditorRig rig;
        CQuorvelDlg &editor = rig.open(rig.writeProject(QStringLiteral("a.vrl"), 2));
        editor.show();
        editor.showPresentation();
        CWndPresentatie *window = editor.presentationWindow();
        // Needed for the cancelled row, where the nested editor has a change and asks before it
        // drops it.
        rig.prompts.answers = {EditorPrompts::Answer::Yes};
        bool nestedSeen = false;
        // The key press below opens a modal dialog and does not return until that is closed. The
        // timer fires inside the dialog's own event loop, which makes it the place to work the
        // nested editor and close it again.
        QTimer::singleShot(0, [&] {
            auto *nested = qobject_cast<CQuorvelDlg *>(QApplication::activeModalWidget());
            if (!nested || nested == &editor)
                return;
            nestedSeen = true;
            // The nested editor loads nothing: it shows the project as the presentation has it.
            QCOMPARE(nested->form().grid[1].title->text(), QStringLiteral("Series 2"));
            nested->form().grid[1].title->setText(QStringLiteral("Edited"));
            if (keep)
                nested->closeWithSaving();
            else
                nested->closeWithoutSaving();
        });
        QTest::keyClick(window, Qt::Key_E, Qt::ControlModifier);
        // Guards against a test that passes because no nested editor ever opened.
        QVERIFY(nestedSeen);
        const QString expected = keep ? QStringLiteral("Edited") : QStringLiteral("Series 2");
        QCOMPARE(rig.app.current.series[1].title, expected);
        QCOMPARE(editor.form().grid[1].title->text(), expected);
        // Unchanged either way: a cancelled edit was taken back, and a kept one was written.
        QVERIFY(rig.app.IsUnchanged());
        // The main editor still watches the series; the presentation stays up.
        QCOMPARE(rig.playback.hosts.editor, static_cast<EditorHost *>(&editor));
        QVERIFY(window->isVisible());
    }

    void gongIconFollowsTheDay_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<EditorIcon>("icon");
        QTest::newRow("ordinary day") << QDate(2024, 3, 5) << EditorIcon::Bell;
        QTest::newRow("25 December") << QDate(2024, 12, 25) << EditorIcon::BellRedBow;
        QTest::newRow("26 December") << QDate(2024, 12, 26) << EditorIcon::BellsGreenBow;
        QTest::newRow("Easter Monday 2025") << QDate(2025, 4, 21) << EditorIcon::EasterEgg;
    }

    // The clock is set before the editor is made, so the icon is chosen for that day. Icons cannot
    // be compared directly, so both are drawn at the same size and their pixels compared.
    void gongIconFollowsTheDay()
    {
        QFETCH(QDate, day);
        QFETCH(EditorIcon, icon);
        EditorRig rig;
        rig.clock.set(QDateTime(day, QTime(20, 0)));
        CQuorvelDlg &editor = rig.open();
        const QSize size(32, 32);
        QCOMPARE(editor.form().gong->icon().pixmap(size).toImage(),
                 editorIcon(icon).pixmap(size).toImage());
    }

    void tooltipsOfTheListedControls()
    {
        EditorRig rig;
        CQuorvelDlg &editor = rig.open();
        EditorForm &form = editor.form();
        const std::vector<std::pair<QWidget *, TextId>> table = {
            {form.projectTitle, TextId::ProjectTitleTip},
            {form.listSwitch, TextId::ListSwitchTip},
            {form.help, TextId::ManualTip},
            {form.open, TextId::OpenProjectTip},
            {form.back, TextId::PreviousProjectTip},
            {form.plus, TextId::AddSeriesTip},
            {form.up, TextId::MoveUpTip},
            {form.down, TextId::MoveDownTip},
            {form.remove, TextId::RemoveSeriesTip},
        };
        for (const auto &[widget, text] : table)
            QCOMPARE(widget->toolTip(), Texts::text(text));
        // The first and the tenth row of the grid and the single row of the list form stand for
        // all rows: they must carry the same tips.
        for (const SeriesRowWidgets &row : {form.grid[0], form.grid[9], form.single}) {
            QCOMPARE(row.title->toolTip(), Texts::text(TextId::SeriesTitleTip));
            QCOMPARE(row.file->toolTip(), Texts::text(TextId::SeriesFileTip));
            QCOMPARE(row.options->toolTip(), Texts::text(TextId::SeriesOptionsTip));
            QCOMPARE(row.choose->toolTip(), Texts::text(TextId::ChooseFileTip));
            QCOMPARE(row.test->toolTip(), Texts::text(TextId::TestShowTip));
            QCOMPARE(row.stop->toolTip(), Texts::text(TextId::StopShowTip));
            QCOMPARE(row.clear->toolTip(), Texts::text(TextId::ClearFileTip));
            QCOMPARE(row.volume->toolTip(), Texts::text(TextId::SeriesVolumeTip));
        }
    }

    void tabOrderRunsTopToBottomLeftToRight_data()
    {
        QTest::addColumn<int>("list");
        QTest::newRow("grid") << 0;
        QTest::newRow("list") << 1;
    }

    // Follows the focus chain once around the form and checks each step from one stop to the next,
    // instead of listing the widgets. A widget added to the form is covered without a change here.
    void tabOrderRunsTopToBottomLeftToRight()
    {
        QFETCH(int, list);
        EditorRig rig;
        CQuorvelDlg &editor =
            rig.open(rig.writeProject(QStringLiteral("a.vrl"), 3,
                                      {QStringLiteral("/a.pdf"), QStringLiteral("/b.pdf")}, list));
        // Switches on the options and volume columns as well, so that they take part in the order.
        rig.app.current.AdvancedOptions = 1;
        rig.app.current.VolumeVeranderenPerSerie = 1;
        editor.reloadFromProject();
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        // The stops that Tab visits: the inner editors of spin boxes belong to their box.
        const auto tabStop = [&editor](QWidget *widget) {
            return widget->window() == &editor && widget->isVisible() && widget->isEnabled() &&
                   (widget->focusPolicy() & Qt::TabFocus) &&
                   !qobject_cast<QAbstractSpinBox *>(widget->parentWidget());
        };
        QList<QWidget *> order;
        QWidget *widget = editor.form().projectTitle;
        // The focus chain is a ring, so the walk ends where it began. The limit of 500 stops it
        // should the chain not lead back to the title field.
        do {
            if (tabStop(widget))
                order.append(widget);
            widget = widget->nextInFocusChain();
        } while (widget != editor.form().projectTitle && order.size() < 500);
        // With an empty or very short list the loop below would find nothing wrong.
        QVERIFY(order.size() > 10);
        const auto rectOf = [&editor](QWidget *w) {
            return QRect(w->mapTo(&editor, QPoint(0, 0)), w->size());
        };
        for (qsizetype i = 1; i < order.size(); ++i) {
            const QRect before = rectOf(order[i - 1]);
            const QRect after = rectOf(order[i]);
            // The middle of the next widget decides, not its top edge, as widgets in one row
            // differ in height. After one from y 40 to 63, a middle at 80 is a lower row; a middle
            // at 52 is the same row and must then lie further right.
            const bool lowerRow = after.center().y() > before.bottom();
            const bool sameRowFurtherRight = after.center().y() >= before.top() &&
                                             after.center().y() <= before.bottom() &&
                                             after.center().x() > before.center().x();
            QVERIFY2(lowerRow || sameRowFurtherRight,
                     qPrintable(QStringLiteral("%1 %2 before %3 %4")
                                    .arg(order[i - 1]->metaObject()->className(),
                                         order[i - 1]->toolTip().left(30),
                                         order[i]->metaObject()->className(),
                                         order[i]->toolTip().left(30))));
        }
    }

    void helpOnlyWithAManual_data()
    {
        QTest::addColumn<bool>("manual");
        QTest::newRow("manual") << true;
        QTest::newRow("no manual") << false;
    }

    // The manual is looked for in the data folders, here just the rig's own, so a manual installed
    // on the machine cannot change the result. Without one the button is hidden and F1 must open
    // nothing.
    void helpOnlyWithAManual()
    {
        QFETCH(bool, manual);
        EditorRig rig;
        rig.app.paths.dataFolders = {rig.folder.path()};
        if (manual)
            rig.touch(QStringLiteral("Vorlent.pdf"));
        CQuorvelDlg &editor = rig.open();
        QCOMPARE(editor.form().help->isVisibleTo(&editor), manual);
        editor.show();
        editor.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&editor));
        QTest::keyClick(&editor, Qt::Key_F1);
        const QStringList opened =
            manual ? QStringList{rig.path(QStringLiteral("Vorlent.pdf"))} : QStringList{};
        QCOMPARE(rig.opener.opened, opened);
        if (manual) {
            editor.form().help->click();
            // The second entry comes from the button, the first from F1: both lead to the same
            // opener.
            QCOMPARE(rig.opener.opened.size(), 2);
        }
    }

    void windowPlacementOnlyForTheSameVersion_data()
    {
        QTest::addColumn<bool>("sameVersion");
        QTest::newRow("same version") << true;
        QTest::newRow("older project") << false;
    }

    // The window's place is kept in the machine's settings and used again if the project was
    // stored by this version. An older project must open with the default placement.
    void windowPlacementOnlyForTheSameVersion()
    {
        QFETCH(bool, sameVersion);
        EditorRig rig;
        const QString path = rig.writeProject(QStringLiteral("a.vrl"), 2);
        if (!sameVersion) {
            QByteArray bytes = bytesOf(path);
            // Turns the file into one of an older version by replacing the version text in its
            // bytes, before an editor reads it.
            bytes.replace(VersionStoredText().toUtf8(), "1.2.0.7");
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        // Wider than the form at its narrowest, with every button of the lower row shown.
        const QRect placed(150, 110, 1100, 700);
        {
            CQuorvelDlg &editor = rig.open(path);
            editor.show();
            QVERIFY(QTest::qWaitForWindowExposed(&editor));
            editor.setGeometry(placed);
            editor.closeWithSaving();
        }
        // The placement was stored in both rows of the table, so the different outcome below comes
        // from the project's version and not from a placement that was never kept.
        QVERIFY(
            !rig.settings.windowGeometry(MachineSettings::Placement::Editor, VersionStoredText())
                 .isEmpty());
        // The first editor is destroyed before the second is made. open() on its own would build
        // the new one while the old one still exists.
        rig.editor.reset();
        CQuorvelDlg &again = rig.open(path);
        again.show();
        QVERIFY(QTest::qWaitForWindowExposed(&again));
        QCOMPARE(again.geometry() == placed, sameVersion);
    }

    void watchShowsAPresentationHiddenDuringTheShow()
    {
        EditorRig rig;
        CQuorvelDlg &editor = rig.open(
            rig.writeProject(QStringLiteral("a.vrl"), 1, {QStringLiteral("/shows/a.pdf")}));
        // Makes the presentation hide itself once a show has started; the editor's watch has to
        // bring it back when the show ends.
        rig.app.current.PresentatieschermVerbergen = 1;
        editor.show();
        editor.showPresentation();
        CWndPresentatie *window = editor.presentationWindow();
        QVERIFY(window->isVisible());
        QVERIFY(window->controller().StartRow(0) != SeriesState::Idle);
        auto *hideTimer = window->controller().findChild<QTimer *>(QStringLiteral("hideTimer"));
        QVERIFY(hideTimer && hideTimer->isActive());
        // Sends the timer's signal by hand, which runs the connected code at once and spares the
        // test the real delay. The same is done with the watch timer below.
        QVERIFY(QMetaObject::invokeMethod(hideTimer, "timeout"));
        QVERIFY(!window->isVisible());

        rig.launcher.endAll();
        auto *watchTimer = rig.playback.watch.findChild<QTimer *>(QStringLiteral("watchTimer"));
        QVERIFY(watchTimer && watchTimer->isActive());
        QVERIFY(QMetaObject::invokeMethod(watchTimer, "timeout"));
        QVERIFY(window->isVisible());
        // With the last show ended there is nothing left to watch.
        QVERIFY(!watchTimer->isActive());
    }

    // The one test here that launches a real program for a show. The script starts a child of its
    // own, and closing the editor must end that child too, not just the process that was launched.
    void closingEndsTheProcessGroupOfARealShow()
    {
        EditorRig rig;
        const QString record = rig.path(QStringLiteral("record"));
        // Set before the start, because the script inherits it: it names the file in which the
        // child's pid is found below.
        qputenv("VORLENT_TEST_RECORD", QFile::encodeName(record));
        SystemProcessLauncher processes;
        // The rig's fakes serve for everything but the launcher, which is the real one.
        const PlaybackServices real{rig.clock,    processes,    rig.audio, rig.effects,
                                    rig.keyboard, rig.messages, nullptr,   {},
                                    {}};
        Playback playback{rig.app, rig.files, real};
        const EditorServices services{rig.app,     playback,   rig.files,   rig.settings,
                                      rig.prompts, rig.opener, rig.messages};
        // Built by hand, since the rig's open() would use the rig's own fake playback. Declared
        // after the services it refers to, so it is destroyed before them.
        CQuorvelDlg editor(
            services, CQuorvelDlg::Mode::Main,
            rig.writeProject(QStringLiteral("a.vrl"), 1,
                             {QStringLiteral(VORLENT_FIXTURES "/playback/with_child.sh")}));
        editor.TestSeries(0);
        QTRY_VERIFY(QFile::exists(record));
        const qint64 child = bytesOf(record).trimmed().toLongLong();
        // Text that is no number converts to 0, and kill() takes 0 to mean the caller's own
        // process group. The pid must therefore be a real one before it is asked about.
        QVERIFY(child > 1);
        QVERIFY(!processGone(child));
        editor.closeWithoutSaving();
        // The group ends some time after it is told to, so the child is polled for.
        QTRY_VERIFY_WITH_TIMEOUT(processGone(child), 10000);
        QVERIFY(!rig.app.current.series[0].isRunning());
    }

    void aFailingSaveKeepsTheOldFileAndTheChanges()
    {
        EditorRig rig;
        const QString path = rig.writeProject(QStringLiteral("a.vrl"), 2);
        const QByteArray before = bytesOf(path);
        CQuorvelDlg &editor = rig.open(path);
        editor.show();
        editor.form().projectTitle->setText(QStringLiteral("Changed"));
        // Yes answers the question of openProject() and leads to the failing save. No is kept for
        // the later attempt to close without saving.
        rig.prompts.answers = {EditorPrompts::Answer::Yes, EditorPrompts::Answer::No};
        // Written here, before the limit is in force, as this file has to be complete.
        rig.prompts.files = {rig.writeProject(QStringLiteral("b.vrl"), 1)};
        {
            // The disk is full: no write goes beyond a few bytes. Save as is offered and
            // given up.
            const FileSizeLimit full(16);
            editor.openProject();
        }
        QCOMPARE(rig.messages.messages.size(), 1);
        QCOMPARE(rig.messages.messages.first(),
                 Texts::fill(Texts::text(TextId::ProjectCannotBeWritten), {path}));
        QCOMPARE(rig.prompts.saveInitialPaths, QStringList{path});
        QCOMPARE(bytesOf(path), before);
        // The open was given up: the changes are still there, unsaved.
        QCOMPARE(rig.app.current.ProjectPath, path);
        QCOMPARE(rig.app.current.Titel, QStringLiteral("Changed"));
        QVERIFY(!rig.app.IsUnchanged());
        // The scripted file is still queued, so the chooser for the other project was not reached
        // after the failed save.
        QCOMPARE(rig.prompts.files.size(), size_t(1));

        // Closing without saving still asks; No keeps the editor open.
        editor.closeWithoutSaving();
        QVERIFY(editor.isVisible());
        {
            const FileSizeLimit full(16);
            QVERIFY(!editor.closeWithSaving());
        }
        // Closing with saving does not close over a failed save: the changes stay.
        QCOMPARE(rig.messages.messages.size(), 2);
        QCOMPARE(bytesOf(path), before);
        QVERIFY(editor.isVisible());
        QCOMPARE(rig.app.current.Titel, QStringLiteral("Changed"));
    }

    // A project in a folder the user cannot write: the save fails, Save as puts the evening
    // elsewhere, and that file becomes the project's own.
    void aProjectThatCannotBeWrittenIsSavedElsewhere()
    {
        EditorRig rig;
        const QString path = rig.writeProject(QStringLiteral("a.vrl"), 2);
        const QString elsewhere = rig.path(QStringLiteral("elsewhere/c.vrl"));
        // The target folder has to be made before the folder above it becomes read-only.
        QVERIFY(QDir().mkpath(QFileInfo(elsewhere).absolutePath()));
        const ReadOnlyFolder readOnly(rig.folder.path());
        QVERIFY(chmod(QFile::encodeName(path).constData(), 0444) == 0);
        // Open to everyone, because the user nobody is to create the new file here. The folder
        // above allows entering but not writing.
        QVERIFY(chmod(QFile::encodeName(QFileInfo(elsewhere).absolutePath()).constData(), 0777) ==
                0);
        const QByteArray before = bytesOf(path);
        CQuorvelDlg &editor = rig.open(path);
        editor.show();
        editor.form().projectTitle->setText(QStringLiteral("Changed"));
        rig.prompts.saveFiles = {elsewhere};
        {
            const ActingAsNobody nobody;
            QVERIFY(!nobody.failed());
            QVERIFY(editor.closeWithSaving());
        }
        QCOMPARE(rig.messages.messages,
                 QStringList{Texts::fill(Texts::text(TextId::ProjectCannotBeWritten), {path})});
        QVERIFY(!editor.isVisible());
        // The unwritable project keeps its old bytes, and the change is found in the new file
        // alone.
        QCOMPARE(bytesOf(path), before);
        QVERIFY(bytesOf(elsewhere).contains("Titel\tChanged\n"));
        QVERIFY(bytesOf(elsewhere).contains("BestandEigenLocatie\t" + elsewhere.toUtf8() + '\n'));
        // Later saves have to go to the file that could be written, so it becomes the project's
        // path and the evening counts as saved.
        QCOMPARE(rig.app.current.ProjectPath, elsewhere);
        QVERIFY(rig.app.IsUnchanged());
    }

    void clearingARowAsksFirst()
    {
        EditorRig rig;
        CQuorvelDlg &editor = rig.open(
            rig.writeProject(QStringLiteral("a.vrl"), 1, {QStringLiteral("/shows/a.pdf")}));
        rig.prompts.answers = {EditorPrompts::Answer::No};
        editor.form().grid[0].clear->click();
        QCOMPARE(rig.app.current.series[0].file, QStringLiteral("/shows/a.pdf"));
        QCOMPARE(rig.prompts.questions.size(), 1);
        // The question names the show by its title, so the user can see which row is about to be
        // cleared.
        QVERIFY(rig.prompts.questions.first().contains(QStringLiteral("\"Series 1\"")));
        rig.prompts.answers = {EditorPrompts::Answer::Yes};
        editor.form().grid[0].clear->click();
        QVERIFY(rig.app.current.series[0].file.isEmpty());
        // Clearing takes the file out of the row and leaves the title.
        QCOMPARE(rig.app.current.series[0].title, QStringLiteral("Series 1"));
    }

    // Stop disables itself; the focus must not pass on to Wis, where the next key clears.
    void stopLeavesTheFocusOnTheRowsTest()
    {
        EditorRig rig;
        CQuorvelDlg &editor = rig.open(
            rig.writeProject(QStringLiteral("a.vrl"), 1, {QStringLiteral("/shows/a.pdf")}));
        editor.show();
        // The focus is checked below, and a widget gets the keyboard focus only in an active
        // window.
        QVERIFY(QTest::qWaitForWindowActive(&editor));
        editor.TestSeries(0);
        const SeriesRowWidgets &row = editor.form().grid[0];
        QVERIFY(row.stop->isEnabled());
        row.stop->setFocus();
        // Space presses the focused button, as a user at the keyboard would.
        QTest::keyClick(row.stop, Qt::Key_Space);
        QVERIFY(!row.stop->isEnabled());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(row.test));
        // Clearing a row asks first, so an empty list shows that the key did not end up there.
        QVERIFY(rig.prompts.questions.isEmpty());
    }

    // The demo has seven series; a title typed into grid row 9 makes the project reach it,
    // so the presentation shows the show and its end is watched.
    void aShowTypedBeyondTheProjectsRowsJoinsIt()
    {
        EditorRig rig;
        CQuorvelDlg &editor = rig.open(rig.writeProject(QStringLiteral("a.vrl"), 7));
        QCOMPARE(rig.app.current.shownSeriesCount(), 7);
        editor.form().projectTitle->setText(QStringLiteral("Other"));
        emit editor.form().projectTitle->editingFinished();
        // Finishing the project's title must not draw the empty rows 8 to 10 of the grid into the
        // project.
        QCOMPARE(rig.app.current.shownSeriesCount(), 7);

        editor.form().grid[8].title->setText(QStringLiteral("Late show"));
        emit editor.form().grid[8].title->editingFinished();
        // Index 8 is row 9, so the count goes from 7 to 9 and the empty row 8 is included. The
        // file chosen at index 9 then takes it to 10.
        QCOMPARE(rig.app.current.shownSeriesCount(), 9);
        rig.prompts.files.push_back(QStringLiteral("/shows/last.pdf"));
        editor.ChooseFile(9);
        QCOMPARE(rig.app.current.shownSeriesCount(), 10);
    }

    // At home the laptop has one monitor; the projector chosen at the club stays chosen.
    void theChosenProjectorSurvivesALaptopAtHome()
    {
        EditorRig rig;
        const QString path = rig.writeProject(QStringLiteral("a.vrl"), 2);
        VorlentDataset machine;
        // Monitor numbers count from 0 in the settings and from 1 on the form, so 1 is shown as
        // "Monitor 2". The test expects to run with a single screen.
        machine.MonitorID = 1;
        rig.settings.writeFromProject(machine);
        {
            CQuorvelDlg &editor = rig.open(path);
            // The number comes from the machine's settings on opening, not from the project file,
            // and is kept although no such monitor is connected.
            QCOMPARE(rig.app.current.MonitorID, 1);
            QCOMPARE(editor.form().monitor->currentText(),
                     QStringLiteral("Monitor 2 (not connected)"));
            QVERIFY(!editor.form().monitor->isEnabled());
            // Nothing was changed: nothing to ask.
            editor.closeWithoutSaving();
            QVERIFY(rig.prompts.questions.isEmpty());
            QCOMPARE(editor.result(), int(QDialog::Rejected));
        }
        CQuorvelDlg &editor = rig.open(path);
        editor.form().projectTitle->setText(QStringLiteral("Changed"));
        QVERIFY(editor.closeWithSaving());
        // A real save writes the settings too, and it must write back the absent monitor instead
        // of the one that happens to be connected.
        QCOMPARE(rig.settings.monitorId(), 1);
    }

    void theNestedEditorKeepsTheMainEditorsUnsavedEdits_data()
    {
        QTest::addColumn<bool>("keep");
        QTest::newRow("nested editor cancelled") << false;
        QTest::newRow("nested editor closed with saving") << true;
    }

    // Like the test of the nested editor above, but here the edit was made in the main editor and
    // not saved. It must outlast the nested editor whichever way that is closed.
    void theNestedEditorKeepsTheMainEditorsUnsavedEdits()
    {
        QFETCH(bool, keep);
        EditorRig rig;
        const QString path = rig.writeProject(QStringLiteral("a.vrl"), 2);
        CQuorvelDlg &editor = rig.open(path);
        editor.show();
        // Typed but not finished, so opening the presentation has to take it from the form into
        // the dataset.
        editor.form().grid[0].title->setText(QStringLiteral("Main edit"));
        editor.showPresentation();
        // Runs inside the nested dialog's event loop, for the key press below returns only when
        // the dialog is closed.
        QTimer::singleShot(0, [&] {
            auto *nested = qobject_cast<CQuorvelDlg *>(QApplication::activeModalWidget());
            if (!nested || nested == &editor)
                return;
            if (keep)
                nested->closeWithSaving();
            else
                nested->closeWithoutSaving();
        });
        QTest::keyClick(editor.presentationWindow(), Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(rig.app.current.series[0].title, QStringLiteral("Main edit"));
        // The nested editor made no change of its own, so it asked nothing.
        QVERIFY(rig.prompts.questions.isEmpty());
        // Saving from the nested editor writes the whole project, the main editor's edit included.
        // After a cancel the edit is still in memory, unsaved, and the project counts as changed.
        QCOMPARE(bytesOf(path).contains("Main edit"), keep);
        QCOMPARE(rig.app.IsUnchanged(), keep);
        QVERIFY(editor.closeWithSaving());
        // Whichever way the nested editor ended, after the main editor's own save the title is in
        // the file as a whole field between tabs.
        QVERIFY(bytesOf(path).contains("\tMain edit\t"));
    }

    // A selection made on the presentation must move the editor's current row, so that both point
    // at the same show.
    void presentationSelectionMovesTheCurrentRow()
    {
        EditorRig rig;
        CQuorvelDlg &editor = rig.open(rig.writeProject(
            QStringLiteral("a.vrl"), 3,
            {QStringLiteral("/a.pdf"), QStringLiteral("/b.pdf"), QStringLiteral("/c.pdf")}, 1));
        editor.showPresentation();
        editor.presentationWindow()->controller().MoveSelection(false);
        // Two moves end at index 1, not 2, since the first one only selects the first row.
        editor.presentationWindow()->controller().MoveSelection(false);
        QCOMPARE(editor.currentRow(), 1);
        QCOMPARE(editor.form().list->currentItem(), editor.form().list->topLevelItem(1));
    }
};

// The dialog needs a full QApplication, which this macro creates before it runs the slots.
QTEST_MAIN(TestCQuorvelDlg)
#include "tst_cquorveldlg.moc"

// The menu of a row's folder button: several files at once, a folder of pictures, and the
// commands without typing them.
#include "editor/editorform.h"
#include "editor/editorrig.h"
#include "editor/seriesfilemenu.h"
#include "project/filedialogfilters.h"
#include "project/texts.h"
#include "project/uitranslation.h"

#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

// Both enums are columns in the data tables below, which carry their values by metatype.
Q_DECLARE_METATYPE(SeriesFileChoice)
Q_DECLARE_METATYPE(UiLanguage)

class TestEditorFileMenu : public QObject
{
    Q_OBJECT

private slots:
    void commandsFromTheMenu_data()
    {
        QTest::addColumn<SeriesFileChoice>("choice");
        QTest::addColumn<QString>("file");
        QTest::newRow("gong") << SeriesFileChoice::Gong << "@gong";
        QTest::newRow("one level back") << SeriesFileChoice::Back << "@back";
        QTest::newRow("end of the evening") << SeriesFileChoice::Exit << "@exit";
    }

    void commandsFromTheMenu()
    {
        QFETCH(SeriesFileChoice, choice);
        QFETCH(QString, file);
        EditorRig rig;
        CQuorvelDlg &editor = rig.open(
            rig.writeProject(QStringLiteral("a.vrl"), 3, {rig.path(QStringLiteral("old.pdf"))}));
        // The answer must be queued before the click: mouseClick handles the whole choice before
        // it returns, and the checks read the result right after it.
        rig.prompts.fileChoices.push_back(choice);
        QTest::mouseClick(editor.form().grid[0].choose, Qt::LeftButton);
        const SeriesEntry &entry = rig.app.current.series[0];
        QCOMPARE(entry.file, file);
        QCOMPARE(entry.title, QStringLiteral("Series 1"));
        QCOMPARE(editor.form().grid[0].file->text(), file);
        // Exactly one menu was offered for the click.
        QCOMPARE(rig.prompts.menusOffered, QList<bool>{false});
        // A command is no file: no dialog was shown.
        QVERIFY(rig.prompts.initialPaths.isEmpty());
    }

    void openAProjectFromTheMenu()
    {
        EditorRig rig;
        const QString other = rig.writeProject(QStringLiteral("other.vrl"), 1);
        CQuorvelDlg &editor = rig.open(rig.writeProject(QStringLiteral("a.vrl"), 2));
        // The setting is changed in the project behind the form's back, so the form has to be
        // reloaded before the options field follows it. The menu enables opening a project only
        // with the advanced options on.
        rig.app.current.AdvancedOptions = 1;
        editor.reloadFromProject();
        rig.prompts.fileChoices.push_back(SeriesFileChoice::OpenProject);
        // This choice asks twice, first in the menu and then in a file dialog, so both answers are
        // queued.
        rig.prompts.files.push_back(other);
        QTest::mouseClick(editor.form().grid[1].choose, Qt::LeftButton);
        const SeriesEntry &entry = rig.app.current.series[1];
        // The row's file becomes the command, and the chosen project goes into the arguments.
        QCOMPARE(entry.file, QStringLiteral("@open"));
        // Beside the project it is kept relative, as a chosen file is.
        QCOMPARE(entry.arguments, QStringLiteral("other.vrl"));
        QCOMPARE(editor.form().grid[1].file->text(), QStringLiteral("@open"));
        QCOMPARE(editor.form().grid[1].options->text(), QStringLiteral("other.vrl"));
        QCOMPARE(rig.prompts.filters.last(),
                 qtFileDialogFilter(Texts::text(TextId::ProjectFilter)));
        QVERIFY(entry.FileFound);
    }

    void aClosedMenuOrDialogChangesNothing()
    {
        EditorRig rig;
        const QString old = rig.path(QStringLiteral("old.pdf"));
        CQuorvelDlg &editor = rig.open(rig.writeProject(QStringLiteral("a.vrl"), 1, {old}));
        rig.app.current.AdvancedOptions = 1;
        // The first choice is empty, for a menu closed without choosing. The other three pick an
        // entry, but no file or folder is queued for the dialog that follows, so it ends without a
        // result.
        for (const std::optional<SeriesFileChoice> choice :
             {std::optional<SeriesFileChoice>(), std::optional(SeriesFileChoice::OpenProject),
              std::optional(SeriesFileChoice::PictureFolder),
              std::optional(SeriesFileChoice::Files)})
            rig.prompts.fileChoices.push_back(choice);
        // One call for each queued choice; the count must follow the list above.
        for (int i = 0; i < 4; ++i)
            editor.ChooseFile(0);
        QCOMPARE(rig.app.current.series[0].file, old);
        QVERIFY(rig.app.current.series[0].arguments.isEmpty());
        QVERIFY(rig.prompts.stops.isEmpty());
    }

    void severalFilesAtOnce_data()
    {
        QTest::addColumn<bool>("ctrl");
        QTest::addColumn<QStringList>("chosen");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("refused");
        // Chosen out of order, to show that the row is filled in name order and not in the order
        // of the dialog.
        const QStringList three{"b.jpg", "A.jpg", "c.jpg"};
        QTest::newRow("in name order") << false << three << "A.jpg;b.jpg;c.jpg" << false;
        QTest::newRow("ctrl adds them") << true << three << "old.pdf;A.jpg;b.jpg;c.jpg" << false;
        // The semicolon separates the files of a row, so a name that contains one could not be
        // read back. The whole choice is refused, including a.jpg, and the old file stays.
        QTest::newRow("one with ;")
            << false << QStringList{"a.jpg", "b;c.jpg"} << "old.pdf" << true;
        QStringList many;
        // Padded numbers, p00 to p49, make the order in which the names are built their name order
        // too.
        for (int i = 0; i < 50; ++i)
            many.append(QStringLiteral("p%1.jpg").arg(i, 2, 10, QLatin1Char('0')));
        QTest::newRow("fifty") << false << many << many.join(u';') << false;
        // Fifty files fit, but with Ctrl they join old.pdf and make fifty-one. Nothing is added
        // then, not even the part that would fit.
        QTest::newRow("fifty and the old one") << true << many << "old.pdf" << true;
    }

    void severalFilesAtOnce()
    {
        QFETCH(bool, ctrl);
        QFETCH(QStringList, chosen);
        QFETCH(QString, after);
        QFETCH(bool, refused);
        EditorRig rig;
        CQuorvelDlg &editor =
            rig.open(rig.writeProject(QStringLiteral("a.vrl"), 1, {QStringLiteral("old.pdf")}));
        QStringList paths;
        // The dialog gives full paths, while the expected texts are bare names: files beside the
        // project are kept relative to it.
        for (const QString &name : chosen)
            paths.append(rig.path(name));
        rig.prompts.fileLists.push_back(paths);
        QTest::mouseClick(editor.form().grid[0].choose, Qt::LeftButton,
                          ctrl ? Qt::ControlModifier : Qt::NoModifier);
        QCOMPARE(rig.app.current.series[0].file, after);
        // A refusal shows one message, and an accepted choice shows none.
        QCOMPARE(rig.prompts.stops.size(), refused ? 1 : 0);
        QCOMPARE(editor.form().grid[0].file->text(), rig.app.current.series[0].DisplayFile);
    }

    void aFolderOfPictures()
    {
        EditorRig rig;
        // This makes pics and, inside it, a folder with the name of a picture. It must not end up
        // in the row, so an ending alone is not enough.
        QVERIFY(QDir(rig.folder.path()).mkpath(QStringLiteral("pics/inner.jpg")));
        // A.JPG shows that an ending in capitals counts as a picture, and notes.txt that other
        // files are left out.
        for (const char *name : {"pics/b.jpg", "pics/A.JPG", "pics/c.bmp", "pics/notes.txt"})
            rig.touch(QString::fromLatin1(name));
        QVERIFY(QDir(rig.folder.path()).mkpath(QStringLiteral("empty")));
        CQuorvelDlg &editor = rig.open(rig.writeProject(QStringLiteral("a.vrl"), 2));
        // Choices and folders are used up in order: the first call gets pics, the second the empty
        // folder.
        rig.prompts.fileChoices = {SeriesFileChoice::PictureFolder,
                                   SeriesFileChoice::PictureFolder};
        rig.prompts.folders = {rig.path(QStringLiteral("pics")), rig.path(QStringLiteral("empty"))};
        editor.ChooseFile(1);
        QCOMPARE(rig.app.current.series[1].file,
                 QStringLiteral("pics/A.JPG;pics/b.jpg;pics/c.bmp"));
        QCOMPARE(editor.form().grid[1].file->text(), rig.app.current.series[1].DisplayFile);
        // The dialog starts at the project's folder, then at the row's pictures.
        QCOMPARE(rig.prompts.folderInitialPaths.first(), rig.folder.path());

        // A folder without pictures gives one message and leaves the row's earlier pictures in
        // place.
        editor.ChooseFile(1);
        QCOMPARE(rig.prompts.folderInitialPaths.last(), rig.path(QStringLiteral("pics")));
        QCOMPARE(rig.app.current.series[1].file,
                 QStringLiteral("pics/A.JPG;pics/b.jpg;pics/c.bmp"));
        QCOMPARE(rig.prompts.stops.size(), 1);
    }

    void menuEntriesHaveAltKeysOfTheirOwn_data()
    {
        QTest::addColumn<UiLanguage>("language");
        QTest::newRow("en") << UiLanguage::English;
        QTest::newRow("nl") << UiLanguage::Dutch;
        QTest::newRow("de") << UiLanguage::German;
    }

    void menuEntriesHaveAltKeysOfTheirOwn()
    {
        QFETCH(UiLanguage, language);
        // Must exist before the menus are filled, as their texts are looked up at that moment, and
        // it stays for both rounds.
        const UiTranslation translation(language);
        for (const bool advanced : {false, true}) {
            QMenu menu;
            FillSeriesFileMenu(menu, advanced);
            QSet<QChar> keys;
            QSet<int> choices;
            for (const QAction *action : menu.actions()) {
                if (action->isSeparator())
                    continue;
                const QString text = action->text();
                // Finds the ampersand that marks the Alt key: in "A &file…" it is at index 2, so
                // the key is f.
                const qsizetype amp = text.indexOf(QRegularExpression(QStringLiteral("&[^&]")));
                QVERIFY2(amp >= 0, qPrintable(text));
                // Keys are compared in lower case, because Alt+F and Alt+f are the same key to the
                // user.
                QVERIFY2(!keys.contains(text.at(amp + 1).toLower()), qPrintable(text));
                keys.insert(text.at(amp + 1).toLower());
                const auto choice = SeriesFileChoice(action->data().toInt());
                choices.insert(int(choice));
                // Opening a project is the one entry that depends on the advanced options; it is
                // disabled without them, not left out.
                QCOMPARE(action->isEnabled(), advanced || choice != SeriesFileChoice::OpenProject);
            }
            // A set drops duplicates, so six means that six different choices are present in both
            // rounds.
            QCOMPARE(choices.size(), 6);
            // Without this, a translation that failed to load would go unnoticed: the English
            // texts would pass the key checks for Dutch and German too.
            if (language != UiLanguage::English)
                QVERIFY(menu.actions().first()->text() != QStringLiteral("A &file…"));
        }
    }
};

QTEST_MAIN(TestEditorFileMenu)
#include "tst_editorfilemenu.moc"

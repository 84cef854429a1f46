/*
 * Drives the editor's two buttons for taking an evening along, the check and the packing, by
 * clicking them on a real form over project files on disk. The rig stands in for the user: answers
 * and folders are queued in rig.prompts before a click, and the questions and reports that the
 * click raised are read back from it afterwards. Those lists keep growing during a test, so a
 * second click is judged by the new total. The outcome is also read from the packed folder itself.
 */
#include "editorrig.h"
#include "editor/editorform.h"

#include <QtTest>

class TestEveningTools : public QObject
{
    Q_OBJECT

    // A show that runs directly: no desktop needs to know it.
    static QString writeShow(EditorRig &rig, const QString &name)
    {
        // Opening creates the file but not its folder, so a name with a subfolder needs that
        // folder made first. On failure the result is an empty string.
        QFile show(rig.path(name));
        if (!show.open(QIODevice::WriteOnly))
            return {};
        show.write("#!/bin/sh\nexit 0\n");
        show.close();
        // A newly written file isn't executable. The bit has to be set here for the packing test
        // to see that it survives the copy.
        show.setPermissions(show.permissions() | QFileDevice::ExeOwner);
        return show.fileName();
    }

private slots:
    void checkShowsTheReport()
    {
        EditorRig rig;
        writeShow(rig, "show.sh");
        // The second row names weg.sh, which is not written, so exactly one problem is expected.
        CQuorvelDlg &editor = rig.open(rig.writeProject("avond.vrl", 2, {"show.sh", "weg.sh"}));
        editor.form().checkEvening->click();
        QCOMPARE(rig.prompts.reports.size(), 1);
        const QString report = rig.prompts.reports.first();
        QVERIFY2(report.contains("missing: ") && report.contains("weg.sh") &&
                     report.contains("Problems found: 1."),
                 qPrintable(report));
    }

    // The editor converted its own project's pixel margins as it opened it; the projects the
    // evening opens from its rows still hold theirs, and only they are noted.
    void checkNotesThePixelMarginsStillToConvert()
    {
        EditorRig rig;
        // The file is closed when the lambda ends, so its text is on disk before the editor opens
        // it. QVERIFY leaves with a plain return, so the lambda has to return void.
        const auto write = [&rig](const QString &name, const QByteArray &text) {
            QFile file(rig.path(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(text);
        };
        const QByteArray old = "BestandVersie\t001.000.020.000\nMarge\t40\n";
        // The outer project is the old text plus a row that points to genest.vrl, so both files
        // start with the same pixel margin.
        write("avond.vrl", old + "InterneVRL\t1\n0\tGenest\tgenest.vrl\t\t0\n");
        write("genest.vrl", old);
        CQuorvelDlg &editor = rig.open(rig.path("avond.vrl"));
        QCOMPARE(rig.app.current.Marge, 2); // 40 of 1920 pixels
        editor.form().checkEvening->click();
        QCOMPARE(rig.prompts.reports.size(), 1);
        const QString report = rig.prompts.reports.first();
        // A count of 1 shows that the outer project isn't noted as well; the next check shows that
        // the one noted is genest.vrl.
        QCOMPARE(report.count("holds its margins in pixels"), 1);
        QVERIFY2(report.contains("genest.vrl holds its margins in pixels") &&
                     report.contains("Everything the evening needs is there. Notes: 1."),
                 qPrintable(report));
    }

    // Changes not saved are saved first: the file is what is taken along.
    void packingSavesFirstAndChecksTheCopy()
    {
        EditorRig rig;
        writeShow(rig, "show.sh");
        CQuorvelDlg &editor = rig.open(rig.writeProject("avond.vrl", 1, {"show.sh"}));
        editor.form().projectTitle->setText(QStringLiteral("Meegenomen"));
        // The Yes is for saving the changed title; the folder is where the copy goes.
        rig.prompts.answers.push_back(EditorPrompts::Answer::Yes);
        rig.prompts.folders.push_back(rig.path("stick"));
        editor.form().packEvening->click();

        // The target is still empty and the show lies beside the project, so saving is the one
        // thing asked.
        QCOMPARE(rig.prompts.questions.size(), 1);
        QVERIFY(rig.app.IsUnchanged());
        QVERIFY(QFileInfo(rig.path("stick/show.sh")).isExecutable());
        QFile copy(rig.path("stick/avond.vrl"));
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QVERIFY(copy.readAll().contains("Titel\tMeegenomen\n"));
        QCOMPARE(rig.prompts.reports.size(), 1);
        QVERIFY2(rig.prompts.reports.first().contains("Everything the evening needs is there."),
                 qPrintable(rig.prompts.reports.first()));

        // Again: the files in the way are replaced only when the user says so.
        rig.prompts.answers.push_back(EditorPrompts::Answer::No);
        rig.prompts.folders.push_back(rig.path("stick"));
        editor.form().packEvening->click();
        // The project is saved by now, so the one question added is about replacing files.
        QCOMPARE(rig.prompts.questions.size(), 2);
        QVERIFY(rig.prompts.questions.last().contains("would be replaced"));
        // Still the first report: after No the packing stops before it checks a copy.
        QCOMPARE(rig.prompts.reports.size(), 1);
    }

    // A file from outside the evening's folder is named in the question before anything is
    // copied; No copies nothing, Yes copies it.
    void packingAsksForFilesFromOutside()
    {
        EditorRig rig;
        QVERIFY(QDir().mkpath(rig.path("club")));
        QVERIFY(QDir().mkpath(rig.path("elders")));
        const QString show = writeShow(rig, "club/show.sh");
        const QString outside = writeShow(rig, "elders/ander.sh");
        // The project lies in club, which makes club the evening's folder. The first show is named
        // relative to it, the second by its full path in the neighbouring elders.
        CQuorvelDlg &editor =
            rig.open(rig.writeProject("club/avond.vrl", 2, {"show.sh", outside}));
        rig.prompts.answers.push_back(EditorPrompts::Answer::No);
        rig.prompts.folders.push_back(rig.path("stick"));
        editor.form().packEvening->click();
        QCOMPARE(rig.prompts.questions.size(), 1);
        const QString question = rig.prompts.questions.first();
        QVERIFY2(question.contains("outside the evening's folder") && question.contains(outside) &&
                     !question.contains(show),
                 qPrintable(question));
        QVERIFY(rig.prompts.reports.isEmpty());
        // After No the target may be absent or exist without contents; both mean that nothing was
        // copied.
        QVERIFY(!QFileInfo::exists(rig.path("stick")) || QDir(rig.path("stick")).isEmpty());

        rig.prompts.answers.push_back(EditorPrompts::Answer::Yes);
        rig.prompts.folders.push_back(rig.path("stick"));
        editor.form().packEvening->click();
        QCOMPARE(rig.prompts.questions.size(), 2);
        // A file from outside has no place relative to the project, so it lands in a folder named
        // after its row, here the second.
        QVERIFY(QFileInfo::exists(rig.path("stick/02 Series 2/ander.sh")));
        QCOMPARE(rig.prompts.reports.size(), 1);
    }
};

QTEST_MAIN(TestEveningTools)
#include "tst_eveningtools.moc"

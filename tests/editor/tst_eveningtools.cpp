/*
 * Drives the evening check and the packing through the editor's own buttons, with a rig that
 * answers the prompts in the user's place. A test writes a project into the rig's folder, opens
 * it, clicks, and then reads the questions and reports the rig has recorded. Answers and folders
 * must be queued before the click, because the prompts come up while the click is being handled.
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
        QFile show(rig.path(name));
        if (!show.open(QIODevice::WriteOnly))
            return {};
        show.write("#!/bin/sh\nexit 0\n");
        show.close();
        // QFile creates a file without the execute bit. The packing test later looks for this bit
        // on the copy.
        show.setPermissions(show.permissions() | QFileDevice::ExeOwner);
        return show.fileName();
    }

private slots:
    void checkShowsTheReport()
    {
        EditorRig rig;
        writeShow(rig, "show.sh");
        // Only show.sh exists, so weg.sh must be the one problem the report counts.
        CQuorvelDlg &editor = rig.open(rig.writeProject("avond.vrl", 2, {"show.sh", "weg.sh"}));
        editor.form().checkEvening->click();
        QCOMPARE(rig.prompts.reports.size(), 1);
        const QString report = rig.prompts.reports.first();
        QVERIFY2(report.contains("missing: ") && report.contains("weg.sh") &&
                     report.contains("Problems found: 1."),
                 qPrintable(report));
    }

    // Changes not saved are saved first: the file is what is taken along.
    void packingSavesFirstAndChecksTheCopy()
    {
        EditorRig rig;
        writeShow(rig, "show.sh");
        CQuorvelDlg &editor = rig.open(rig.writeProject("avond.vrl", 1, {"show.sh"}));
        // This leaves the project changed, so the click has to ask about saving; the Yes below
        // answers that.
        editor.form().projectTitle->setText(QStringLiteral("Meegenomen"));
        rig.prompts.answers.push_back(EditorPrompts::Answer::Yes);
        rig.prompts.folders.push_back(rig.path("stick"));
        editor.form().packEvening->click();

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
        // The project is unchanged by now, so the one new question is about replacing files. After
        // No there is no new report and the count stays at 1.
        editor.form().packEvening->click();
        QCOMPARE(rig.prompts.questions.size(), 2);
        QVERIFY(rig.prompts.questions.last().contains("would be replaced"));
        QCOMPARE(rig.prompts.reports.size(), 1);
    }
};

QTEST_MAIN(TestEveningTools)
#include "tst_eveningtools.moc"

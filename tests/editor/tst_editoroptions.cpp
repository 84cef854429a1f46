// The editor's Options button: the dialog over the editor, what OK does to the start arguments,
// and the visible presentation repainted as options are applied.
#include "editorrig.h"
#include "options/optionsform.h"
#include "options/optionsrig.h"
#include "presentation/cwndpresentatie.h"
#include "support/paintcounter.h"

#include "editor/editorform.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Runs what on the options dialog once it is open.
void whenOptionsOpen(std::function<void(CDlg_Opties &)> what)
{
    // Has to be called before the click that opens the dialog. The click does not return until the
    // dialog closes, and the zero timer fires inside the dialog's own event loop. The function is
    // captured by value because the parameter is gone by then.
    QTimer::singleShot(0, [what] {
        auto *options = qobject_cast<CDlg_Opties *>(QApplication::activeModalWidget());
        // Inside the lambda a failing QVERIFY returns from the lambda only: it marks the test as
        // failed, but the test function itself runs on.
        QVERIFY(options);
        what(*options);
    });
}

} // namespace

class TestEditorOptions : public QObject
{
    Q_OBJECT

private slots:
    void advancedOffWithOkEmptiesTheArguments_data();
    void advancedOffWithOkEmptiesTheArguments();
    void applyAtOnceRepaintsThePresentation();
};

void TestEditorOptions::advancedOffWithOkEmptiesTheArguments_data()
{
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK") << true;
    QTest::newRow("Cancel") << false;
}

void TestEditorOptions::advancedOffWithOkEmptiesTheArguments()
{
    QFETCH(bool, ok);
    EditorRig rig;
    const QString project = rig.writeProject(QStringLiteral("club.vrl"), 12);
    CQuorvelDlg &editor = rig.open(project);
    ScriptedOptionsPrompts prompts;
    prompts.answers = {true};
    editor.setOptionsPrompts(prompts);
    VorlentDataset &current = rig.app.current;
    // Starts with the advanced options on, so the single click on the check box in the dialog
    // turns them off.
    current.AdvancedOptions = 1;
    current.series[1].arguments = QStringLiteral("-a");
    // Index 11 is the last of the twelve rows, so the check covers the end of the series as well
    // as its beginning.
    current.series[11].arguments = QStringLiteral("-b");
    editor.reloadFromProject();
    // The editor is never shown in this test, so isVisible() would be false for its children.
    // isVisibleTo asks whether they would appear if it were.
    QVERIFY(editor.form().options->isVisibleTo(&editor));
    QVERIFY(editor.form().optionsHead->isVisibleTo(&editor));

    whenOptionsOpen([ok](CDlg_Opties &options) {
        QTest::mouseClick(options.form().advanced, Qt::LeftButton);
        QTest::mouseClick(ok ? options.form().ok : options.form().cancel, Qt::LeftButton);
    });
    QTest::mouseClick(editor.form().options, Qt::LeftButton);

    QCOMPARE(current.AdvancedOptions, ok ? 0 : 1);
    // The scripted question comes with OK only. Cancel must leave the option and both arguments as
    // they were without asking.
    QCOMPARE(prompts.questions.size(), ok ? 1 : 0);
    QCOMPARE(current.series[1].arguments, ok ? QString() : QStringLiteral("-a"));
    QCOMPARE(current.series[11].arguments, ok ? QString() : QStringLiteral("-b"));
    QCOMPARE(editor.form().optionsHead->isVisibleTo(&editor), !ok);
}

void TestEditorOptions::applyAtOnceRepaintsThePresentation()
{
    EditorRig rig;
    CQuorvelDlg &editor = rig.open();
    ScriptedOptionsPrompts prompts;
    editor.setOptionsPrompts(prompts);
    rig.app.current.AutomatischToepassen = 1;
    editor.showPresentation();
    QWidget *screen = editor.presentationWindow();
    QVERIFY(screen && screen->isVisible());
    PaintCounter counter;
    screen->installEventFilter(&counter);
    // Handles the paints of the showing first, so that they are not counted as an effect of the
    // options.
    QCoreApplication::processEvents();

    // Stays at -1 if the lambda never gets to measure, so the last check fails then as well.
    int paintsAfterBold = -1;
    whenOptionsOpen([&](CDlg_Opties &options) {
        // The dialog's own showing may still bring one paint of the screen below it.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        // Counting runs from just before the click to just before OK, so a repaint brought by
        // closing the dialog cannot pass for one brought by the bold option.
        const int before = counter.paints;
        QTest::mouseClick(options.form().titleBold, Qt::LeftButton);
        QCoreApplication::processEvents();
        paintsAfterBold = counter.paints - before;
        QTest::mouseClick(options.form().ok, Qt::LeftButton);
    });
    QTest::mouseClick(editor.form().options, Qt::LeftButton);
    QCOMPARE(rig.app.current.TitelVet, 1);
    QVERIFY(paintsAfterBold > 0);
}

QTEST_MAIN(TestEditorOptions)
#include "tst_editoroptions.moc"

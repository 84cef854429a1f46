// The presentation-only way with Ctrl+E: the editor opens over the running presentation, on the
// other monitor where there are two, out of the audience's sight.
#include "app/presentationonlyway.h"
#include "editor/editorform.h"
#include "editor/editorrig.h"
#include "presentation/cwndpresentatie.h"
#include "support/screenconfiguration.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Gives null when no presentation is on screen, before it opens or after it has closed, so callers
// test the result.
CWndPresentatie *shownPresentation()
{
    // The presentation window is made by the code under test, so it can only be found among the
    // application's top-level windows.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *window = qobject_cast<CWndPresentatie *>(widget);
        if (window && window->isVisible())
            return window;
    }
    return nullptr;
}

} // namespace

class TestPresentationOnlyWay : public QObject
{
    Q_OBJECT

private slots:
    // The editor must appear on the screen the presentation does not use: monitor 1 leaves the
    // laptop, monitor 0 the projector.
    void controlEOpensTheEditorOverThePresentation_data()
    {
        QTest::addColumn<bool>("keep");
        QTest::addColumn<int>("presentationMonitor");
        QTest::addColumn<QString>("editorScreen");
        QTest::newRow("cancel restores the saved copy") << false << 1 << "laptop";
        QTest::newRow("OK keeps the edit") << true << 1 << "laptop";
        QTest::newRow("presenting on the primary monitor") << false << 0 << "projector";
    }

    void controlEOpensTheEditorOverThePresentation()
    {
        QFETCH(bool, keep);
        QFETCH(int, presentationMonitor);
        QFETCH(QString, editorScreen);
        EditorRig rig;
        const QString path = rig.writeProject(QStringLiteral("a.vrl"), 2);
        rig.app.current.ProjectPath = path;
        QVERIFY(LoadProject(rig.app.current.ProjectPath, rig.app.current, rig.app.saved, true, rig.files));
        rig.app.current.MonitorID = presentationMonitor;
        // Both copies get the same monitor. With a difference here the project would already count
        // as changed before the editor opens.
        rig.app.saved.MonitorID = presentationMonitor;
        // Closing without saving a changed project asks first: yes, close.
        rig.prompts.answers = {EditorPrompts::Answer::Yes};

        bool editorSeen = false;
        bool presentationControlsHidden = false;
        QString editorShownOn;
        bool editorWithinItsScreen = false;
        QString titleAfterEditor;
        // RunPresentationOnlyWithEditor returns only after the presentation ends, so the steps are
        // queued beforehand and run in its event loop. A failed QVERIFY would leave just the
        // lambda, so the findings go into variables that are checked afterwards.
        QTimer::singleShot(0, [&] {
            CWndPresentatie *window = shownPresentation();
            if (!window)
                return;
            // Queued before the key press because the modal editor holds up keyClick until it
            // closes. This inner step runs in the editor's own event loop and closes it.
            QTimer::singleShot(0, [&] {
                auto *editor = qobject_cast<CQuorvelDlg *>(QApplication::activeModalWidget());
                if (!editor)
                    return;
                editorSeen = true;
                editorShownOn = editor->screen()->name();
                editorWithinItsScreen =
                    editor->screen()->availableGeometry().contains(editor->geometry());
                // isVisibleTo tells whether a control was itself hidden within the editor,
                // whatever the state of the editor window.
                presentationControlsHidden = !editor->form().show->isVisibleTo(editor) &&
                                             !editor->form().hide->isVisibleTo(editor) &&
                                             !editor->form().monitor->isVisibleTo(editor);
                editor->form().projectTitle->setText(QStringLiteral("Changed"));
                if (keep)
                    editor->closeWithSaving();
                else
                    editor->closeWithoutSaving();
            });
            QTest::keyClick(window, Qt::Key_E, Qt::ControlModifier);
            // Read between the closing of the editor and the end of the presentation, so it shows
            // what the running presentation continues with.
            titleAfterEditor = rig.app.current.Titel;
            window->controller().LeaveLevel(-1);
        });
        // Ends a run that hangs. The modal window goes first, since its event loop lies inside
        // that of the presentation.
        QTimer guard;
        guard.setSingleShot(true);
        bool timedOut = false;
        QObject::connect(&guard, &QTimer::timeout, [&timedOut] {
            timedOut = true;
            if (QWidget *modal = QApplication::activeModalWidget())
                modal->hide();
            if (CWndPresentatie *window = shownPresentation())
                window->controller().LeaveLevel(-1);
        });
        guard.start(10000);

        RunPresentationOnlyWithEditor(rig.services, path);
        QVERIFY(!timedOut);
        QVERIFY(editorSeen);
        QVERIFY(presentationControlsHidden);
        QCOMPARE(editorShownOn, editorScreen);
        QVERIFY(editorWithinItsScreen);
        // "Evening a.vrl" is the title the project had on disk. After Cancel it must be back in
        // the current copy, and after OK the new title must be in the saved copy too.
        const QString expected = keep ? QStringLiteral("Changed") : QStringLiteral("Evening a.vrl");
        QCOMPARE(titleAfterEditor, expected);
        QCOMPARE(rig.app.saved.Titel, expected);
        QVERIFY(rig.app.IsUnchanged());
    }
};

// The screen names in the test table, laptop and projector, must exist in this configuration.
VORLENT_TEST_MAIN_WITH_SCREENS(TestPresentationOnlyWay, "laptop-and-projector.json")
#include "tst_presentationonlyway.moc"

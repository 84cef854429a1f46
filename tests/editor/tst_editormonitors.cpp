// The editor's monitor list over a laptop and a projector: choosing the other monitor moves a
// presentation that is on the screen.
#include "editor/editorform.h"
#include "editor/editorrig.h"
#include "presentation/cwndpresentatie.h"
#include "support/screenconfiguration.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

class TestEditorMonitors : public QObject
{
    Q_OBJECT

private slots:
    void choosingAnotherMonitorMovesTheShownPresentation()
    {
        EditorRig rig;
        CQuorvelDlg &editor = rig.open(rig.writeProject(QStringLiteral("a.vrl"), 2));
        QComboBox *monitors = editor.form().monitor;
        QVERIFY(monitors->isEnabled());
        QVERIFY(monitors->count() >= 2);
        editor.show();
        editor.showPresentation();
        CWndPresentatie *window = editor.presentationWindow();
        QVERIFY(window->isVisible());
        const QRect before = window->geometry();

        // The list holds the default first, then every monitor; the projector comes last.
        const int projector = monitors->count() - 1;
        monitors->setCurrentIndex(projector);
        emit monitors->activated(projector);
        QCOMPARE(rig.app.current.MonitorID, monitors->itemData(projector).toInt());
        QVERIFY(window->isVisible());
        QVERIFY(window->geometry() != before);
        QCOMPARE(window->geometry(), QGuiApplication::screens().constLast()->geometry());
    }
};

VORLENT_TEST_MAIN_WITH_SCREENS(TestEditorMonitors, "laptop-and-projector.json")
#include "tst_editormonitors.moc"

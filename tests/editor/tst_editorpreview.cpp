/*
 * Opens real editors over a rig and drives the preview through buttons, keys and direct calls,
 * then looks at which windows are visible, how often they paint and what reaches the project file.
 * The preview and the presentation exclude each other, and hidePresentation hides whichever of
 * them is up. Tests that count paints first let the window be exposed and its pending events run,
 * otherwise the paint of the showing would be counted. The placement test runs two editors one
 * after the other over the same rig, whose settings carry the geometry from the first to the
 * second.
 */
#include "editor/editorform.h"
#include "editor/editorrig.h"
#include "presentation/cdialoogoverzicht.h"
#include "presentation/cwndpresentatie.h"
#include "project/version.h"
#include "support/paintcounter.h"
#include "support/screenconfiguration.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// Half of the laptop, the primary monitor of the screen fixture.
const QRect kDefaultPlace(0, 0, 683, 384);

// A file that cannot be opened gives empty bytes, so a search in the result simply finds nothing.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void makeOlder(const QString &path)
{
    // The content is read completely before the file is opened again, because opening with
    // WriteOnly empties it. Only the stored version text is replaced; the rest of the project
    // stays byte for byte the same.
    QByteArray bytes = bytesOf(path);
    bytes.replace(VersionStoredText().toUtf8(), "1.2.0.7");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot rewrite the project");
}

} // namespace

/** The editor's side of the preview: its button, hiding, closing and the stored place. */
class TestEditorPreview : public QObject
{
    Q_OBJECT

private:
    // The rig keeps the editor, so the reference is valid until rig.editor is reset or the rig
    // goes. As the function returns a value, QVERIFY with its plain return cannot be used here,
    // and qFatal ends the run instead.
    static CQuorvelDlg &openShown(EditorRig &rig, const QString &path = QString())
    {
        CQuorvelDlg &editor = rig.open(path);
        editor.show();
        if (!QTest::qWaitForWindowExposed(&editor))
            qFatal("the editor did not show");
        return editor;
    }

private slots:
    void previewButtonShowsItAndHideHidesIt()
    {
        EditorRig rig;
        CQuorvelDlg &editor = openShown(rig);
        EditorForm &form = editor.form();
        QVERIFY(form.preview->isVisible());
        QVERIFY(form.preview->isEnabled());

        form.preview->click();
        CDialoogOverzicht *preview = editor.previewWindow();
        QVERIFY(preview && preview->isVisible());
        QCOMPARE(preview->geometry(), kDefaultPlace);
        QVERIFY(!form.preview->isEnabled());
        // While the preview is up both ways of showing something are disabled and only hiding is
        // left; after hiding it is the other way round.
        QVERIFY(!form.show->isEnabled());
        QVERIFY(form.hide->isEnabled());

        form.hide->click();
        QVERIFY(!preview->isVisible());
        QVERIFY(form.preview->isEnabled());
        QVERIFY(form.show->isEnabled());
        QVERIFY(!form.hide->isEnabled());
    }

    void noPreviewButtonInTheEditorOverThePresentation()
    {
        EditorRig rig;
        // Declared before the nested editor, which receives a pointer to it, so the presentation
        // is destroyed last.
        CWndPresentatie presentation(rig.app.current, rig.playback);
        CQuorvelDlg nested(rig.services, CQuorvelDlg::Mode::OverPresentation, QString(),
                           &presentation);
        nested.show();
        QVERIFY(QTest::qWaitForWindowExposed(&nested));
        QVERIFY(!nested.form().preview->isVisible());
        // Calling the method directly must have no effect either: the guard is not only the hidden
        // button, and no preview window is created.
        nested.showPreview();
        QVERIFY(!nested.previewWindow());
    }

    void thePreviewAndThePresentationTakeTurns()
    {
        EditorRig rig;
        CQuorvelDlg &editor = openShown(rig);
        editor.showPreview();
        editor.showPresentation();
        QVERIFY(!editor.previewWindow()->isVisible());
        QVERIFY(editor.presentationWindow()->isVisible());
        editor.showPreview();
        QVERIFY(editor.previewWindow()->isVisible());
        QVERIFY(!editor.presentationWindow()->isVisible());
        // The answer has to be ready before eraseAll asks its question. Erasing then takes the
        // visible preview away.
        rig.prompts.answers = {EditorPrompts::Answer::Yes};
        editor.eraseAll();
        QVERIFY(!editor.previewWindow()->isVisible());
    }

    // B in the preview: the editor hides it, or, when it runs the evening by itself, closes
    // with saving.
    void closingThePreview_data()
    {
        QTest::addColumn<int>("autoPresent");
        QTest::newRow("hides") << 0;
        QTest::newRow("closes the editor with saving") << 1;
    }

    void closingThePreview()
    {
        QFETCH(int, autoPresent);
        EditorRig rig;
        const QString path = rig.writeProject(QStringLiteral("a.vrl"), 2);
        CQuorvelDlg &editor = openShown(rig, path);
        rig.app.current.AutoPresent = autoPresent;
        // This word is the trace of saving: it must be in the file after the run that closes the
        // editor, and absent when B merely hides the preview.
        editor.form().projectTitle->setText(QStringLiteral("Changed"));
        editor.showPreview();
        CDialoogOverzicht *preview = editor.previewWindow();
        QTest::keyClick(preview, Qt::Key_B);
        QVERIFY(!preview->isVisible());
        QCOMPARE(editor.isVisible(), autoPresent == 0);
        QCOMPARE(bytesOf(path).contains("Changed"), autoPresent == 1);
    }

    void theEditorRepaintsTheVisiblePreview()
    {
        EditorRig rig;
        CQuorvelDlg &editor = openShown(rig);
        editor.showPreview();
        CDialoogOverzicht *preview = editor.previewWindow();
        QVERIFY(QTest::qWaitForWindowExposed(preview));
        QCoreApplication::processEvents(); // the paint of the showing
        // grab() paints the widget through a paint event that the counter would see. It is
        // therefore called before the filter is installed, and again only after the filter is
        // removed.
        const QImage before = preview->grab().toImage();
        PaintCounter repaints;
        preview->installEventFilter(&repaints);
        editor.form().projectTitle->setText(QStringLiteral("Reisavond in Noorwegen"));
        // setText does not emit editingFinished, so the signal is sent by name to stand for the
        // user finishing the edit.
        QMetaObject::invokeMethod(editor.form().projectTitle, "editingFinished");
        QTRY_VERIFY(repaints.paints > 0);
        preview->removeEventFilter(&repaints);
        QVERIFY(preview->grab().toImage() != before);

        // This hides the preview too. Refreshing the controls must then cause no paint of the
        // hidden window.
        editor.hidePresentation();
        PaintCounter counter;
        preview->installEventFilter(&counter);
        editor.RefreshControls();
        QCoreApplication::processEvents();
        QCOMPARE(counter.paints, 0);
        preview->removeEventFilter(&counter);
    }

    void thePortableSwitchLoadsTheBackgroundAnew()
    {
        EditorRig rig;
        CQuorvelDlg &editor = openShown(rig);
        // The file does not exist yet. The preview tries it, remembers the path as handled and has
        // no picture loaded.
        rig.app.current.Achtergrond = rig.path(QStringLiteral("later.png"));
        editor.showPreview();
        CDialoogOverzicht *preview = editor.previewWindow();
        QVERIFY(QTest::qWaitForWindowExposed(preview));
        QTRY_COMPARE(preview->renderer().background().LoadedBackground(),
                     rig.app.current.Achtergrond);
        QImage picture(QSize(32, 18), QImage::Format_RGB32);
        picture.fill(Qt::green);
        QVERIFY(picture.save(rig.path(QStringLiteral("later.png"))));
        // The picture is on disk now, but the path is unchanged, so an ordinary refresh does not
        // try again. Only the portable switch below makes it load anew.
        editor.RefreshControls();
        QCoreApplication::processEvents();
        QVERIFY(!preview->renderer().background().IsLoaded());

        editor.form().portable->click();
        QTRY_VERIFY(preview->renderer().background().IsLoaded());
    }

    // The place of a preview shown at closing returns with the same project of this version;
    // a hidden one, or an older project, opens it in the default place.
    void placeKeptForTheNextRun_data()
    {
        QTest::addColumn<bool>("visibleAtClose");
        QTest::addColumn<bool>("sameVersion");
        QTest::addColumn<bool>("returns");
        QTest::newRow("shown at closing") << true << true << true;
        QTest::newRow("hidden at closing") << false << true << false;
        QTest::newRow("an older project") << true << false << false;
    }

    void placeKeptForTheNextRun()
    {
        QFETCH(bool, visibleAtClose);
        QFETCH(bool, sameVersion);
        QFETCH(bool, returns);
        EditorRig rig;
        const QString path = rig.writeProject(QStringLiteral("a.vrl"), 2);
        if (!sameVersion)
            makeOlder(path);
        // The size equals that of the default place and only the position differs, so the final
        // comparison turns on the position.
        const QRect moved(200, 120, 683, 384);
        {
            CQuorvelDlg &editor = openShown(rig, path);
            editor.showPreview();
            editor.previewWindow()->setGeometry(moved);
            if (!visibleAtClose)
                editor.hidePresentation();
            editor.closeWithSaving();
        }
        // A geometry is stored whenever the preview was visible at closing, also for the older
        // project. That project still opens its preview in the default place, so a stored geometry
        // alone is not enough for it to return.
        QCOMPARE(
            rig.settings.windowGeometry(MachineSettings::Placement::Preview, VersionStoredText())
                .isEmpty(),
            !visibleAtClose);
        // Destroys the first editor while the rig and its settings live on, so the second one can
        // know the place only from what was stored.
        rig.editor.reset();

        CQuorvelDlg &again = openShown(rig, path);
        again.showPreview();
        QCOMPARE(again.previewWindow()->geometry(), returns ? moved : kDefaultPlace);
    }
};

VORLENT_TEST_MAIN_WITH_SCREENS(TestEditorPreview, "laptop-and-projector.json")
#include "tst_editorpreview.moc"

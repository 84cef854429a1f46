// The editor laid out in each language, in both forms: every text fits its control, no control
// lies on another, and the dialog fits a laptop screen. Set VORLENT_GRAB_DIR to keep pictures.
#include "editor/editorform.h"
#include "editor/editorrig.h"
#include "project/uitranslation.h"
#include "support/screenconfiguration.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>

// QTest columns and QFETCH pass their values through QVariant, which needs the enum known to the
// metatype system.
Q_DECLARE_METATYPE(UiLanguage)

class TestEditorLayout : public QObject
{
    Q_OBJECT

private slots:
    void textsFitAndNothingOverlaps_data()
    {
        QTest::addColumn<UiLanguage>("language");
        QTest::addColumn<int>("list");
        for (const auto &[name, language] :
             {std::pair{"en", UiLanguage::English}, std::pair{"nl", UiLanguage::Dutch},
              std::pair{"de", UiLanguage::German}}) {
            // The row name becomes the data tag, so "en grid" and "en list" tell the two forms of
            // one language apart in a failure. The last value goes to writeProject, where 0 gives
            // the grid and 1 the list.
            QTest::addRow("%s grid", name) << language << 0;
            QTest::addRow("%s list", name) << language << 1;
        }
    }

    void textsFitAndNothingOverlaps()
    {
        QFETCH(UiLanguage, language);
        QFETCH(int, list);
        // Constructed before the rig, so the language is in place when the editor builds its
        // texts, and destroyed after it, since locals go in reverse order.
        const UiTranslation translation(language);
        EditorRig rig;
        rig.app.paths.dataFolders = {rig.folder.path()};
        rig.touch(QStringLiteral("Vorlent.pdf")); // so that Help is there too
        QStringList files;
        for (int i = 0; i < 12; ++i)
            files.append(QStringLiteral("/shows/evening/show %1.pdf").arg(i + 1));
        const QString path = rig.writeProject(QStringLiteral("a.vrl"), 12, files, list);
        rig.app.history = {path};
        CQuorvelDlg &editor = rig.open(path);
        // Both options are set in the open project, after loading, to bring up the extra controls.
        // The form learns of them through reloadFromProject, so that call has to come after these
        // lines and before the editor is measured.
        rig.app.current.AdvancedOptions = 1;
        rig.app.current.VolumeVeranderenPerSerie = 1;
        editor.reloadFromProject();
        rig.playback.notices.musicThroughDesktop(); // the longest notice of the status
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));

        // The picture is taken before the checks, because a failing QVERIFY2 leaves the function
        // and the faulty layout would then not be saved. Spaces in the tag become dashes: "nl
        // list" is saved as "nl-list.png".
        const QByteArray grabs = qgetenv("VORLENT_GRAB_DIR");
        if (!grabs.isEmpty()) {
            editor.grab().save(
                QDir(QString::fromLocal8Bit(grabs))
                    .filePath(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-') +
                              QStringLiteral(".png")));
        }

        const QRect screen = editor.screen()->availableGeometry();
        QVERIFY2(editor.width() <= screen.width() && editor.height() <= screen.height(),
                 qPrintable(QStringLiteral("%1x%2").arg(editor.width()).arg(editor.height())));

        QList<QWidget *> shown;
        // geometry() is relative to the parent, so only siblings can be compared with one another;
        // deeper children would use other coordinates. For the same reason child windows are left
        // out below, as their place is given on the screen.
        for (QWidget *widget : editor.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (widget->isVisible() && !widget->isWindow())
                shown.append(widget);
        }
        for (QWidget *widget : shown) {
            const QString name = widget->metaObject()->className() + QStringLiteral(" ") +
                                 widget->property("text").toString();
            if (qobject_cast<QLabel *>(widget) || qobject_cast<QAbstractButton *>(widget)) {
                // For a label or button the minimum size hint is taken as the room its text needs
                // in this language. Other controls, such as line edits, can scroll their content
                // and are only checked for overlap.
                const QSize needed = widget->minimumSizeHint();
                QVERIFY2(widget->width() >= needed.width() && widget->height() >= needed.height(),
                         qPrintable(name + QStringLiteral(" is cut off")));
            }
            for (QWidget *other : shown) {
                // Neighbours that merely touch pass: with x from 0 to 9 in one and from 10 in the
                // next, the rectangles share no pixel.
                if (other != widget && widget->geometry().intersects(other->geometry()))
                    QFAIL(qPrintable(name + QStringLiteral(" lies on ") +
                                     other->metaObject()->className() + QStringLiteral(" ") +
                                     other->property("text").toString()));
            }
        }
    }

    // New and Save as came after the rest: their Alt keys must reach them and nothing else.
    void newAndSaveAsHaveAltKeysOfTheirOwn_data()
    {
        QTest::addColumn<UiLanguage>("language");
        QTest::newRow("en") << UiLanguage::English;
        QTest::newRow("nl") << UiLanguage::Dutch;
        QTest::newRow("de") << UiLanguage::German;
    }

    void newAndSaveAsHaveAltKeysOfTheirOwn()
    {
        QFETCH(UiLanguage, language);
        const UiTranslation translation(language);
        EditorRig rig;
        CQuorvelDlg &editor = rig.open();
        // A multimap keeps every text filed under a letter, so a shared key shows up as two or
        // more entries instead of one replacing the other.
        QMultiMap<QChar, QString> owners;
        // Searches through nested children as well, and hidden widgets are included, so a clash
        // with a control of the form not now in view counts too.
        for (QWidget *widget : editor.findChildren<QWidget *>()) {
            const QString text = widget->property("text").toString();
            // Finds an ampersand with another character after it. A text without one gives -1 and
            // is not filed. The letter is lowered, so "&Open" and "Save &over" would both land
            // under "o".
            const qsizetype amp = text.indexOf(QRegularExpression(QStringLiteral("&[^&]")));
            if (amp >= 0)
                owners.insert(text.at(amp + 1).toLower(), text);
        }
        for (const QAbstractButton *button : {editor.form().newProject, editor.form().saveAs}) {
            const QString text = button->text();
            const qsizetype amp = text.indexOf(u'&');
            QVERIFY2(amp >= 0, qPrintable(text));
            // The button itself was filed in the loop above, so one entry means that nobody shares
            // its key. On failure the message lists the texts that compete for it.
            const QStringList sharing = owners.values(text.at(amp + 1).toLower());
            QVERIFY2(sharing.size() == 1, qPrintable(sharing.join(QStringLiteral(" | "))));
        }
    }
};

VORLENT_TEST_MAIN_WITH_SCREENS(TestEditorLayout, "laptop-and-projector.json")
#include "tst_editorlayout.moc"

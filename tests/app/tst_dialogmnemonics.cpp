// Every dialog in every language: an Alt+letter reaches one control. Two controls with one letter
// make the key only move the focus between them, so the user's Alt+letter does nothing at first.
#include "editor/editorrig.h"
#include "options/cdlgeigentoetsen.h"
#include "options/optionsrig.h"
#include "project/uitranslation.h"

#include <QAbstractButton>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QTabBar>
#include <QTest>

#include <memory>

Q_DECLARE_METATYPE(UiLanguage)

namespace {

// The letter after a single '&', upper case; none when the text has no mnemonic.
QChar mnemonicOf(const QString &text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != u'&')
            continue;
        if (text.at(i + 1) != u'&')
            return text.at(i + 1).toUpper();
        ++i; // "&&" is a literal ampersand
    }
    return {};
}

// Who answers which Alt key in a shown window: buttons, check boxes, labels that lead to their
// field, group boxes and tabs. A disabled control counts too: it is enabled by a choice in the
// same window, and its letter must then be its own.
QMultiMap<QChar, QString> mnemonicOwners(const QWidget &window)
{
    QMultiMap<QChar, QString> owners;
    const auto add = [&owners](const QString &text) {
        const QChar letter = mnemonicOf(text);
        if (!letter.isNull())
            owners.insert(letter, QString(text).replace(u'\n', u' '));
    };
    for (const QWidget *widget : window.findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(&window))
            continue;
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            add(button->text());
        else if (const auto *label = qobject_cast<const QLabel *>(widget); label && label->buddy())
            add(label->text());
        else if (const auto *group = qobject_cast<const QGroupBox *>(widget))
            add(group->title());
        else if (const auto *tabs = qobject_cast<const QTabBar *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                add(tabs->tabText(i));
        }
    }
    return owners;
}

enum class Window
{
    EditorGrid,
    EditorList,
    Options,
    OwnKeys
};

} // namespace

Q_DECLARE_METATYPE(Window)

class TestDialogMnemonics : public QObject
{
    Q_OBJECT

private slots:
    void noTwoControlsShareAnAltKey_data()
    {
        QTest::addColumn<UiLanguage>("language");
        QTest::addColumn<Window>("window");
        for (const auto &[name, language] :
             {std::pair{"en", UiLanguage::English}, std::pair{"nl", UiLanguage::Dutch},
              std::pair{"de", UiLanguage::German}}) {
            QTest::addRow("%s editor grid", name) << language << Window::EditorGrid;
            QTest::addRow("%s editor list", name) << language << Window::EditorList;
            QTest::addRow("%s options", name) << language << Window::Options;
            QTest::addRow("%s own keys", name) << language << Window::OwnKeys;
        }
    }

    void noTwoControlsShareAnAltKey()
    {
        QFETCH(UiLanguage, language);
        QFETCH(Window, window);
        const UiTranslation translation(language);

        // Every rig lives until the end of the check; the one used shows its window.
        EditorRig editorRig;
        OptionsRig optionsRig;
        CWndToetsTester capturePanel;
        std::unique_ptr<CDlgEigenToetsen> ownKeys;
        QWidget *shown = nullptr;
        switch (window) {
        case Window::EditorGrid:
        case Window::EditorList: {
            editorRig.app.paths.dataFolders = {editorRig.folder.path()};
            editorRig.touch(QStringLiteral("Vorlent.pdf")); // so that Help is there too
            const QString path = editorRig.writeProject(QStringLiteral("a.vrl"), 12, {},
                                                        window == Window::EditorList ? 1 : 0);
            CQuorvelDlg &editor = editorRig.open(path);
            // The most there is: per-series volume shows a field per row.
            editorRig.app.current.AdvancedOptions = 1;
            editorRig.app.current.VolumeVeranderenPerSerie = 1;
            editor.reloadFromProject();
            editor.show();
            shown = &editor;
            break;
        }
        case Window::Options: {
            QFile manual(optionsRig.path(QStringLiteral("Vorlent.pdf")));
            QVERIFY(manual.open(QIODevice::WriteOnly));
            optionsRig.paths.dataFolders = {optionsRig.folder.path()};
            shown = &optionsRig.open();
            break;
        }
        case Window::OwnKeys:
            ownKeys = std::make_unique<CDlgEigenToetsen>(capturePanel);
            ownKeys->show();
            shown = ownKeys.get();
            break;
        }
        QVERIFY(QTest::qWaitForWindowExposed(shown));

        const QMultiMap<QChar, QString> owners = mnemonicOwners(*shown);
        if (window != Window::OwnKeys) // its lines are reached by Tab only
            QVERIFY(!owners.isEmpty());
        QStringList clashes;
        for (const QChar letter : owners.uniqueKeys()) {
            QStringList sharing = owners.values(letter);
            if (sharing.size() < 2)
                continue;
            clashes.append(QString(letter) + QStringLiteral(": ") +
                           sharing.join(QStringLiteral(" | ")));
        }
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(TestDialogMnemonics)
#include "tst_dialogmnemonics.moc"

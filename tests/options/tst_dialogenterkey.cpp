// Enter in the options and own-keys dialogs: on a focused button it presses that button, in a
// field it means OK. Cancel under Enter once applied the changes and closed the dialog.
#include "options/cdlgeigentoetsen.h"
#include "options/optionsform.h"
#include "options/optionsrig.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {

// Opens each dialog for real, gives one of its widgets the focus, presses Return there and sorts
// what follows into one of three outcomes. Both tests send the key through pressEnterOn and derive
// the outcome from the dialog's visibility first and its result second. Side effects are checked
// as well: whether an edited text reached the project and how many files were asked for, or
// whether the capture panel opened.
enum class Outcome
{
    Accepted, // closed with OK
    Rejected, // closed without applying
    StaysOpen // the focused button did its own job
};

using OptionsControl = std::function<QWidget *(const OptionsForm &)>;

// Returns the first button whose text or object name matches, so "Cancel" is found by its label
// and "capture5" by its name. The result is null when nothing matches, and the caller must check
// it.
QPushButton *ownKeysButton(const QDialog &dialog, const QString &text)
{
    for (QPushButton *button : dialog.findChildren<QPushButton *>()) {
        if (button->text() == text || button->objectName() == text)
            return button;
    }
    return nullptr;
}

// Returns false when the window does not become active or the widget refuses the focus, so a key
// that would land elsewhere is not sent. Activation comes first because hasFocus() is true only in
// the active window.
bool pressEnterOn(QWidget *window, QWidget *focused)
{
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        return false;
    focused->setFocus(Qt::TabFocusReason);
    if (!focused->hasFocus())
        return false;
    QTest::keyClick(focused, Qt::Key_Return);
    return true;
}

} // namespace

// QTest stores column values as meta-types, so both types must be declared, at global scope,
// before the test class uses them in addColumn and QFETCH.
Q_DECLARE_METATYPE(Outcome)
Q_DECLARE_METATYPE(OptionsControl)

class TestDialogEnterKey : public QObject
{
    Q_OBJECT

private slots:
    void enterInTheOptions_data()
    {
        // A function rather than a widget pointer, because the rows are built before any dialog
        // exists. The test calls it on the open form.
        QTest::addColumn<OptionsControl>("focused");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<bool>("applied");
        QTest::addColumn<int>("filesAskedFor");
        QTest::newRow("text field: OK")
            << OptionsControl([](const OptionsForm &f) { return f.statusLeft; })
            << Outcome::Accepted << true << 0;
        QTest::newRow("check box: OK")
            << OptionsControl([](const OptionsForm &f) { return f.titleBold; }) << Outcome::Accepted
            << true << 0;
        QTest::newRow("OK") << OptionsControl([](const OptionsForm &f) { return f.ok; })
                            << Outcome::Accepted << true << 0;
        QTest::newRow("Cancel") << OptionsControl([](const OptionsForm &f) { return f.cancel; })
                                << Outcome::Rejected << false << 0;
        QTest::newRow("Apply") << OptionsControl([](const OptionsForm &f) { return f.apply; })
                               << Outcome::StaysOpen << true << 0;
        // The button asks for one file, and the pending text edit must stay out of the project.
        QTest::newRow("Choose picture")
            << OptionsControl([](const OptionsForm &f) { return f.choosePicture; })
            << Outcome::StaysOpen << false << 1;
    }

    void enterInTheOptions()
    {
        QFETCH(OptionsControl, focused);
        QFETCH(Outcome, outcome);
        QFETCH(bool, applied);
        QFETCH(int, filesAskedFor);
        OptionsRig rig;
        CDlg_Opties &dialog = rig.open();
        const OptionsForm &form = dialog.form();
        // Leaves an unapplied edit behind. Finding this text in the project afterwards is the
        // proof that Enter applied the options.
        form.statusLeft->setText(QStringLiteral("Changed"));

        QVERIFY(pressEnterOn(&dialog, focused(form)));

        // Visibility is tested first because result() tells accept from reject only once the
        // dialog has closed. Apply, for example, leaves it open with no verdict yet.
        const Outcome seen = dialog.isVisible()                     ? Outcome::StaysOpen
                             : dialog.result() == QDialog::Accepted ? Outcome::Accepted
                                                                    : Outcome::Rejected;
        QCOMPARE(seen, outcome);
        QCOMPARE(rig.project.StatusLinks == QStringLiteral("Changed"), applied);
        QCOMPARE(rig.prompts.initialPaths.size(), filesAskedFor);
    }

    void enterInTheOwnKeys_data()
    {
        QTest::addColumn<QString>("focused"); // a button's text or object name; "" a key field
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<bool>("capturing");
        QTest::newRow("key field: OK") << QString() << Outcome::Accepted << false;
        QTest::newRow("OK") << "OK" << Outcome::Accepted << false;
        QTest::newRow("Cancel") << "Cancel" << Outcome::Rejected << false;
        QTest::newRow("capture +") << "capture5" << Outcome::StaysOpen << true;
        QTest::newRow("clear x") << "clear5" << Outcome::StaysOpen << false;
    }

    void enterInTheOwnKeys()
    {
        QFETCH(QString, focused);
        QFETCH(Outcome, outcome);
        QFETCH(bool, capturing);
        // The dialog works with this same panel, so the panel is declared first and is destroyed
        // after the dialog.
        CWndToetsTester panel;
        CDlgEigenToetsen dialog(panel);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The cast gives both branches a common type, as QLineEdit and QPushButton pointers do not
        // convert to each other. An empty name selects the key field numbered 5, next to the
        // buttons capture5 and clear5.
        QWidget *target =
            focused.isEmpty()
                ? static_cast<QWidget *>(dialog.findChild<QLineEdit *>(QStringLiteral("keyText5")))
                : ownKeysButton(dialog, focused);
        QVERIFY(target);

        QVERIFY(pressEnterOn(&dialog, target));

        const Outcome seen = dialog.isVisible()                     ? Outcome::StaysOpen
                             : dialog.result() == QDialog::Accepted ? Outcome::Accepted
                                                                    : Outcome::Rejected;
        QCOMPARE(seen, outcome);
        // Distinguishes the two buttons that keep the dialog open: capture must show the panel,
        // clear must not.
        QCOMPARE(panel.isVisible(), capturing);
    }
};

QTEST_MAIN(TestDialogEnterKey)
#include "tst_dialogenterkey.moc"

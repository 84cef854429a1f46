#include "app/immediatemnemonics.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A dialog as the program's dialogs are: choices with mnemonics and OK as the default button.
struct ChoiceDialog
{
    ChoiceDialog()
    {
        auto *layout = new QVBoxLayout(&dialog);
        mouse = new QCheckBox(QStringLiteral("&Muis"), &dialog);
        defaults = new QPushButton(QStringLiteral("&Standaard"), &dialog);
        defaults->setAutoDefault(false);
        auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &dialog);
        layout->addWidget(mouse);
        layout->addWidget(defaults);
        layout->addWidget(buttons);
        QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [this] {
            mouseCheckedAtOk = mouse->isChecked();
            dialog.accept();
        });
    }

    bool showActive()
    {
        dialog.show();
        dialog.activateWindow();
        return QTest::qWaitForWindowActive(&dialog);
    }

    QDialog dialog;
    QCheckBox *mouse;
    QPushButton *defaults;
    bool mouseCheckedAtOk = false;
};

} // namespace

class TestImmediateMnemonics : public QObject
{
    Q_OBJECT

private slots:
    void init() { qApp->installEventFilter(&m_filter); }
    void cleanup() { qApp->removeEventFilter(&m_filter); }

    // Keys typed faster than a tenth of a second apart: the choice made by Alt+M is there when
    // Enter closes the dialog.
    void aChoiceByMnemonicHoldsWhenEnterFollowsAtOnce()
    {
        ChoiceDialog choice;
        QVERIFY(choice.showActive());
        QTest::keyClick(&choice.dialog, Qt::Key_M, Qt::AltModifier);
        QTest::keyClick(choice.mouse, Qt::Key_Return);
        QCOMPARE(choice.dialog.result(), int(QDialog::Accepted));
        QVERIFY(choice.mouseCheckedAtOk);
        QCOMPARE(choice.mouse->focusWidget(), choice.mouse);
    }

    void aPushButtonIsClickedOnceAndAtOnce()
    {
        ChoiceDialog choice;
        QVERIFY(choice.showActive());
        QSignalSpy clicked(choice.defaults, &QPushButton::clicked);
        QTest::keyClick(&choice.dialog, Qt::Key_S, Qt::AltModifier);
        QCOMPARE(clicked.count(), 1);
    }

    // Two controls with the same letter: the key moves the focus between them and clicks none.
    void anAmbiguousMnemonicOnlyMovesTheFocus()
    {
        ChoiceDialog choice;
        auto *map = new QCheckBox(QStringLiteral("&Map"), &choice.dialog);
        choice.dialog.layout()->addWidget(map);
        QVERIFY(choice.showActive());
        QTest::keyClick(&choice.dialog, Qt::Key_M, Qt::AltModifier);
        QVERIFY(!choice.mouse->isChecked());
        QVERIFY(!map->isChecked());
        QVERIFY(choice.mouse->hasFocus() || map->hasFocus());
    }

    // Alt+J aimed at a "Ja" that is not there once typed "j" into the field with the focus.
    void anAltLetterOfNoControlTypesNothing_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QString>("typed");
        QTest::newRow("Alt+J, no owner")
            << int(Qt::Key_J) << Qt::KeyboardModifiers(Qt::AltModifier) << QString();
        QTest::newRow("Alt+Shift+J")
            << int(Qt::Key_J) << Qt::KeyboardModifiers(Qt::AltModifier | Qt::ShiftModifier)
            << QString();
        QTest::newRow("Alt+5") << int(Qt::Key_5) << Qt::KeyboardModifiers(Qt::AltModifier)
                               << QString();
        QTest::newRow("J alone types") << int(Qt::Key_J) << Qt::KeyboardModifiers() << "j";
        QTest::newRow("Ctrl+Alt types")
            << int(Qt::Key_J) << Qt::KeyboardModifiers(Qt::AltModifier | Qt::ControlModifier)
            << "j";
    }

    void anAltLetterOfNoControlTypesNothing()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QString, typed);
        ChoiceDialog choice;
        auto *field = new QLineEdit(&choice.dialog);
        choice.dialog.layout()->addWidget(field);
        QVERIFY(choice.showActive());
        field->setFocus();
        // As a keyboard sends it: the letter's text comes with the modifiers.
        QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(QChar(key).toLower()));
        QApplication::sendEvent(field, &press);
        QCOMPARE(field->text(), typed);
        QVERIFY(!choice.mouse->isChecked());
    }

private:
    ImmediateMnemonics m_filter;
};

QTEST_MAIN(TestImmediateMnemonics)
#include "tst_immediatemnemonics.moc"

#include "app/immediatemnemonics.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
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

private:
    ImmediateMnemonics m_filter;
};

QTEST_MAIN(TestImmediateMnemonics)
#include "tst_immediatemnemonics.moc"

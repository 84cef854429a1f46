// The own-keys dialog: capturing, clearing and showing own keys, and the round trip from a key
// pressed in the capture panel to the command the presentation runs for it.
#include "options/cdlgeigentoetsen.h"
#include "options/cwndtoetstester.h"
#include "options/ownkeytext.h"
#include "platform/virtualkeymapping.h"
#include "presentation/presentationkeys.h"
#include "project/texts.h"
#include "project/uitranslation.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// Drives a dialog and its capture panel with synthetic mouse and key events, then checks the code
// stored per command slot and the text shown for it. A capture takes three steps in order: start
// it for a slot, give the panel a key, a click or a close, then run the dialog's tick, which takes
// over the outcome. The tests call that tick directly, so they need not wait for the timer. The
// last test feeds the stored codes to the presentation's key lookup. The metatype declaration lets
// its expected command travel as a test data column.
Q_DECLARE_METATYPE(PresentationCommand)

namespace {

// X11 and Wayland report the evdev code + 8.
constexpr quint32 native(int evdev)
{
    // The Q key has evdev code 16, so the tests send 24 for it.
    return quint32(evdev + 8);
}

// Builds a press with a scan code, which QTest::keyClick cannot supply. The native virtual key and
// modifiers stay 0, so a translation has only the Qt key, the scan code and the text to go by.
QKeyEvent keyPress(int key, quint32 nativeCode, const QString &text = {})
{
    return QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, nativeCode, 0, 0, text);
}

} // namespace

// Qt Test runs a slot ending in _data first and then the slot of the same name once per row. Each
// test declares the panel before the dialog that takes it by reference, so the panel is destroyed
// last.
class TestCDlgEigenToetsen : public QObject
{
    Q_OBJECT

private:
    // Gives null when the slot has no line; everyCommandHasALineAndSlotZeroNone relies on that for
    // slot 0.
    static QLineEdit *keyEdit(CDlgEigenToetsen &dialog, int slot)
    {
        return dialog.findChild<QLineEdit *>(QStringLiteral("keyText%1").arg(slot));
    }
    static QPushButton *button(CDlgEigenToetsen &dialog, const QString &name)
    {
        return dialog.findChild<QPushButton *>(name);
    }
    static QTimer *captureTimer(CDlgEigenToetsen &dialog)
    {
        return dialog.findChild<QTimer *>(QStringLiteral("captureTimer"));
    }

    // Presses the capture button of a command, the key in the panel, and lets timer 100 tick.
    static void capture(CDlgEigenToetsen &dialog, CWndToetsTester &panel, int slot, int key)
    {
        QTest::mouseClick(button(dialog, QStringLiteral("capture%1").arg(slot)), Qt::LeftButton);
        // The key goes to the panel, not to the dialog; the dialog learns of it in the tick that
        // follows.
        QTest::keyClick(&panel, Qt::Key(key));
        dialog.onCaptureTick();
    }

private slots:
    // The text is the code in lower-case hex without padding, then the Windows-1252 character of
    // its low byte. F5 has code 116, which is 0x74, so it shows "t" and not a key name; 0x1A5
    // keeps all its digits but takes its character from 0xA5, the yen sign. Code 0 gives no text,
    // and a control character leaves the parentheses empty.
    void keyTexts_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("no key") << 0 << QString();
        QTest::newRow("A") << 65 << QStringLiteral("41 (A)");
        QTest::newRow("F5") << 116 << QStringLiteral("74 (t)");
        QTest::newRow("page down") << 34 << QStringLiteral("22 (\")");
        QTest::newRow("enter, a control character") << 13 << QStringLiteral("d ()");
        QTest::newRow("play/pause") << 179 << QStringLiteral("b3 (\u00B3)");
        QTest::newRow("low byte 0x80 of Windows-1252") << 0x80 << QStringLiteral("80 (\u20AC)");
        QTest::newRow("above one byte") << 0x1A5 << QStringLiteral("1a5 (\u00A5)");
    }

    void keyTexts()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        QCOMPARE(OwnKeyText(code), text);
    }

    void textsInTheUsersLanguage_data()
    {
        QTest::addColumn<UiLanguage>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("clearAll");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<QString>("label18");
        QTest::newRow("Dutch") << UiLanguage::Dutch << "Persoonlijke toetsen"
                               << "Eigen invoer wissen"
                               << "Annuleren"
                               << "Venster sluiten";
        QTest::newRow("German") << UiLanguage::German << QString::fromUtf8("Persönliche Tasten")
                                << QString::fromUtf8("Eigene Eingaben löschen") << "Abbrechen"
                                << QString::fromUtf8("Fenster schließen");
        QTest::newRow("English") << UiLanguage::English << "Personal keys"
                                 << "Clear own keys"
                                 << "Cancel"
                                 << "Close window";
    }

    void textsInTheUsersLanguage()
    {
        QFETCH(UiLanguage, language);
        QFETCH(QString, title);
        QFETCH(QString, clearAll);
        QFETCH(QString, cancel);
        QFETCH(QString, label18);

        // Set up before the dialog, whose captions are compared as they stand after construction.
        // The expected tooltips are looked up under the same language.
        const UiTranslation translation(language);
        CWndToetsTester panel;
        CDlgEigenToetsen dialog(panel);
        QCOMPARE(dialog.windowTitle(), title);
        QCOMPARE(button(dialog, QStringLiteral("clearAll"))->text(), clearAll);
        QCOMPARE(button(dialog, QStringLiteral("clearAll"))->toolTip(),
                 Texts::text(TextId::ClearAllKeysTip));
        QCOMPARE(button(dialog, QStringLiteral("capture18"))->toolTip(),
                 Texts::text(TextId::CaptureKeyTip));
        QCOMPARE(button(dialog, QStringLiteral("clear7"))->toolTip(),
                 Texts::text(TextId::ClearKeyTip));
        // Without this, the tooltip comparison above would also pass if both sides were empty.
        QVERIFY(!Texts::text(TextId::CaptureKeyTip).isEmpty());
        QCOMPARE(keyEdit(dialog, 18)->accessibleName(), label18);

        // The cancel button is looked for by its caption among all buttons, since no object name
        // is relied on here.
        QStringList buttonTexts;
        for (const QPushButton *b : dialog.findChildren<QPushButton *>())
            buttonTexts << b->text();
        QVERIFY(buttonTexts.contains(cancel));

        int boldHeads = 0;
        // Only weights above QFont::Bold count, so a label in ordinary bold is not taken for a
        // head.
        for (const QLabel *label : dialog.findChildren<QLabel *>())
            boldHeads += label->font().weight() > QFont::Bold ? 1 : 0;
        QCOMPARE(boldHeads, 3);
    }

    void everyCommandHasALineAndSlotZeroNone()
    {
        CWndToetsTester panel;
        CDlgEigenToetsen dialog(panel);
        for (int slot = 0; slot < 20; ++slot) {
            const bool line = slot >= 1 && slot <= 19;
            // QCOMPARE leaves the test on a mismatch, so a missing line is reported here and the
            // null pointer is not dereferenced below.
            QCOMPARE(keyEdit(dialog, slot) != nullptr, line);
            if (!line)
                continue;
            QVERIFY(keyEdit(dialog, slot)->isReadOnly());
            QCOMPARE(keyEdit(dialog, slot)->alignment(), Qt::AlignCenter);
            QVERIFY(!button(dialog, QStringLiteral("capture%1").arg(slot))->icon().isNull());
            QVERIFY(!button(dialog, QStringLiteral("clear%1").arg(slot))->icon().isNull());
        }
    }

    // The expected codes are Windows virtual key codes: a letter has the code of its capital, so A
    // is 65, and page down is 34. QTest::keyClick passes no scan code, so these keys must be
    // recognised without one.
    void capturedKeyIsShownAndKept_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("A for the gong") << 5 << int(Qt::Key_A) << 65 << "41 (A)";
        QTest::newRow("F5 for start serie 1") << 8 << int(Qt::Key_F5) << 116 << "74 (t)";
        QTest::newRow("page down to close") << 18 << int(Qt::Key_PageDown) << 34 << "22 (\")";
        QTest::newRow("B for black") << 19 << int(Qt::Key_B) << 66 << "42 (B)";
    }

    void capturedKeyIsShownAndKept()
    {
        QFETCH(int, slot);
        QFETCH(int, key);
        QFETCH(int, code);
        QFETCH(QString, text);

        CWndToetsTester panel;
        CDlgEigenToetsen dialog(panel);
        // Slot 0 has no line in the dialog. This marker shows that capturing and clearing another
        // slot leave it alone.
        dialog.KeyCodes[0] = 0x71;
        dialog.show();
        QTest::mouseClick(button(dialog, QStringLiteral("capture%1").arg(slot)), Qt::LeftButton);
        QCOMPARE(dialog.captureCommand(), slot);
        // The panel must cover the whole dialog, window frame included.
        QCOMPARE(panel.geometry(), dialog.frameGeometry());
        QVERIFY(captureTimer(dialog)->isActive());
        QCOMPARE(captureTimer(dialog)->interval(), 100);

        dialog.onCaptureTick(); // still waiting: nothing happens
        QVERIFY(captureTimer(dialog)->isActive());
        QCOMPARE(dialog.KeyCodes[size_t(slot)], 0);

        QTest::keyClick(&panel, Qt::Key(key));
        dialog.onCaptureTick();
        QVERIFY(!captureTimer(dialog)->isActive());
        // Command 0 means that no capture is running, which fits slot 0 having no line of its own.
        QCOMPARE(dialog.captureCommand(), 0);
        QCOMPARE(keyEdit(dialog, slot)->text(), text);
        QCOMPARE(dialog.KeyCodes[size_t(slot)], code);
        QCOMPARE(dialog.KeyCodes[0], 0x71);

        QTest::mouseClick(button(dialog, QStringLiteral("clear%1").arg(slot)), Qt::LeftButton);
        QCOMPARE(keyEdit(dialog, slot)->text(), QString());
        QCOMPARE(dialog.KeyCodes[size_t(slot)], 0);
        QCOMPARE(dialog.KeyCodes[0], 0x71);
    }

    void clickInThePanelKeepsTheOldKey_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("left") << Qt::LeftButton;
        QTest::newRow("right") << Qt::RightButton;
    }

    void clickInThePanelKeepsTheOldKey()
    {
        QFETCH(Qt::MouseButton, button);
        CWndToetsTester panel;
        CDlgEigenToetsen dialog(panel);
        // Written before show(), because showing the dialog is what must bring the stored code
        // into the line: 66 is 0x42, so "42 (B)".
        dialog.KeyCodes[2] = 66;
        dialog.show();
        QCOMPARE(keyEdit(dialog, 2)->text(), QStringLiteral("42 (B)"));
        dialog.startCapture(2);
        // A click with either button ends the capture like a cancel: the tick stops the timer, and
        // the old code and its text remain.
        QTest::mouseClick(&panel, button, {}, QPoint(20, 20));
        dialog.onCaptureTick();
        QVERIFY(!captureTimer(dialog)->isActive());
        QCOMPARE(keyEdit(dialog, 2)->text(), QStringLiteral("42 (B)"));
        QCOMPARE(dialog.KeyCodes[2], 66);
    }

    void panelClosedFromOutsideIsACancel()
    {
        CWndToetsTester panel;
        CDlgEigenToetsen dialog(panel);
        dialog.show();
        dialog.startCapture(3);
        panel.close();
        dialog.onCaptureTick();
        QCOMPARE(dialog.KeyCodes[3], 0);
        // A second capture of the same slot shows that the closed panel can be used again and that
        // the cancel left nothing behind; N is stored as 78.
        capture(dialog, panel, 3, Qt::Key_N);
        QCOMPARE(dialog.KeyCodes[3], 78);
    }

    void clearAllEmptiesEverySlot()
    {
        CWndToetsTester panel;
        CDlgEigenToetsen dialog(panel);
        // Every slot gets a different non-zero code, 65 for slot 0 and 66 for slot 1, so a slot
        // that is skipped when clearing shows up.
        for (size_t slot = 0; slot < dialog.KeyCodes.size(); ++slot)
            dialog.KeyCodes[slot] = int(65 + slot);
        dialog.show();
        QCOMPARE(keyEdit(dialog, 1)->text(), QStringLiteral("42 (B)"));
        QTest::mouseClick(button(dialog, QStringLiteral("clearAll")), Qt::LeftButton);
        // Slot 0 is included: clearing all empties it too, while the clear button of a single line
        // leaves it as it was.
        for (size_t slot = 0; slot < dialog.KeyCodes.size(); ++slot)
            QCOMPARE(dialog.KeyCodes[slot], 0);
        QCOMPARE(keyEdit(dialog, 1)->text(), QString());
        QCOMPARE(keyEdit(dialog, 18)->text(), QString());
    }

    // What the panel captures is what the presentation recognises: the code stored for a
    // command makes the same key, pressed on the presentation screen, run that command.
    void capturedKeyRunsTheBoundCommand_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<quint32>("nativeCode");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("code");
        QTest::addColumn<PresentationCommand>("command");
        QTest::addColumn<int>("row");

        using C = PresentationCommand;
        QTest::newRow("letter q: start serie 3")
            << int(Qt::Key_Q) << native(16) << "q" << 10 << 81 << C::StartRow << 2;
        QTest::newRow("grey page down: start show")
            << int(Qt::Key_PageDown) << native(109) << "" << 1 << 34 << C::StartSelected << -1;
        QTest::newRow("arrow left: capture mode")
            << int(Qt::Key_Left) << native(105) << "" << 6 << 37 << C::SwitchCaptureMode << -1;
        QTest::newRow("play/pause: next show") << int(Qt::Key_MediaTogglePlayPause) << native(164)
                                               << "" << 3 << 179 << C::SelectNext << -1;
        // On a Russian layout the key of Q gives a Cyrillic letter; its place names it.
        QTest::newRow("cyrillic short i: one level back")
            << 0x0419 << native(16) << QString::fromUtf8("й") << 4 << 81 << C::LevelBack << -1;
    }

    void capturedKeyRunsTheBoundCommand()
    {
        QFETCH(int, key);
        QFETCH(quint32, nativeCode);
        QFETCH(QString, text);
        QFETCH(int, slot);
        QFETCH(int, code);
        QFETCH(PresentationCommand, command);
        QFETCH(int, row);

        CWndToetsTester panel;
        CDlgEigenToetsen dialog(panel);
        dialog.show();
        dialog.startCapture(slot);
        QKeyEvent pressed = keyPress(key, nativeCode, text);
        // sendEvent delivers at once and does not take ownership, so the event on the stack can be
        // translated again below. Both sides thus see the same key, scan code and text.
        QApplication::sendEvent(&panel, &pressed);
        dialog.onCaptureTick();
        QCOMPARE(dialog.KeyCodes[size_t(slot)], code);

        PresentationKeySettings settings;
        // The whole array is handed over with its index as the command's slot; this test has
        // filled only the captured one.
        settings.ownKeys = dialog.KeyCodes;
        settings.remoteAllowed = true;
        // The press is translated afresh instead of reusing the stored code, so a difference
        // between the panel's code and the screen's would make the lookup fail.
        const WindowsKeyPress onScreen = TranslateToWindowsKey(NativeKeyPress::fromEvent(pressed));
        const PresentationAction action =
            PresentationActionForKey(onScreen.virtualKey, onScreen.flags, false, false, settings);
        QCOMPARE(action.command, command);
        QCOMPARE(action.row, row);
    }
};

// Creates the application object that widgets need and runs the private slots. The moc file is
// included after it because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestCDlgEigenToetsen)
#include "tst_cdlgeigentoetsen.moc"

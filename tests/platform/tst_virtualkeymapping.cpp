/*
 * Checks the translation of a key press into a Windows virtual key and a flags number. Two tables
 * drive it: one gives presses as Qt reports them, the other as an X key code with its keysym, and
 * Qt Test runs the slot of the same name once per row of its _data slot. Both end in
 * TranslateToWindowsKey, so a number expected in one table should agree with the same key in the
 * other. The last slot checks the step before it, the reading of a QKeyEvent into a
 * NativeKeyPress.
 */
#include "platform/virtualkeymapping.h"

#include <QKeyEvent>
#include <QTest>

namespace {

// X11 and Wayland report the evdev code + 8.
constexpr quint32 native(int evdev)
{
    // Escape, evdev 1, becomes 9. Rows for a press without a native code write 0u instead, since
    // native(0) would be 8.
    return quint32(evdev + 8);
}

} // namespace

class TestVirtualKeyMapping : public QObject
{
    Q_OBJECT

private slots:
    void translates_data()
    {
        // The values of a row must follow this order and match these types exactly, which is why
        // the Qt::Key enumerators below are cast to int.
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<quint32>("nativeCode");
        QTest::addColumn<bool>("autoRepeat");
        QTest::addColumn<int>("virtualKey");
        QTest::addColumn<int>("flags");

        // Typed as the flags type on purpose: a bare Qt::ShiftModifier is a plain enumerator and
        // would not match the column's type.
        const Qt::KeyboardModifiers none = Qt::NoModifier;
        const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
        const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
        // The key flags the Maxxter / Action rules test: Escape 1, F5 63, play/pause 256.
        QTest::newRow("escape") << int(Qt::Key_Escape) << none << native(1) << false << 27 << 1;
        QTest::newRow("f5") << int(Qt::Key_F5) << none << native(63) << false << 116 << 63;
        QTest::newRow("play/pause from a keyboard")
            << int(Qt::Key_MediaPlay) << none << native(164) << false << 179 << 0x100;
        // The same result as the row above without a native code, so the Qt key alone has to be
        // enough here.
        QTest::newRow("toggle play/pause, no native code")
            << int(Qt::Key_MediaTogglePlayPause) << none << 0u << false << 179 << 0x100;
        // Auto-repeat adds 0x4000 to the flags: 0x4000 + 1 for Escape. The virtual key stays the
        // same.
        QTest::newRow("held escape")
            << int(Qt::Key_Escape) << none << native(1) << true << 27 << 0x4001;

        QTest::newRow("letter") << int(Qt::Key_A) << none << native(30) << false << 65 << 30;
        QTest::newRow("b") << int(Qt::Key_B) << shift << native(48) << false << 66 << 48;
        QTest::newRow("digit") << int(Qt::Key_1) << none << native(2) << false << 49 << 2;
        QTest::newRow("zero") << int(Qt::Key_0) << none << native(11) << false << 48 << 11;
        // Qt reports the exclamation mark, but the key is the one that types 1, so its place
        // (evdev 2) must decide: 49, as for the plain digit.
        QTest::newRow("shifted digit (US)")
            << int(Qt::Key_Exclam) << shift << native(2) << false << 49 << 2;
        QTest::newRow("digit row on AZERTY")
            << int(Qt::Key_Ampersand) << none << native(2) << false << 49 << 2;
        QTest::newRow("letter of a Cyrillic layout") // И on the B key
            << 0x0418 << none << native(48) << false << 66 << 48;
        // Qt's key is the underscore, yet 189 is expected, the same as for Key_Minus without a
        // native code below.
        QTest::newRow("minus by its place")
            << int(Qt::Key_Underscore) << shift << native(12) << false << 189 << 12;
        // The black-screen key of the remotes.
        QTest::newRow("period") << int(Qt::Key_Period) << none << native(52) << false << 190 << 52;
        QTest::newRow("period key on AZERTY")
            << int(Qt::Key_Colon) << none << native(52) << false << 190 << 52;
        // With no place to go by, the Qt key gives the virtual key and the flags stay 0, as there
        // is no scan code to put in them.
        QTest::newRow("period without native code")
            << int(Qt::Key_Period) << none << 0u << false << 190 << 0;
        QTest::newRow("minus without native code")
            << int(Qt::Key_Minus) << none << 0u << false << 189 << 0;

        // The keypad modifier makes the difference: Key_1 without it is 49 in the digit row, with
        // it 97.
        QTest::newRow("keypad digit")
            << int(Qt::Key_1) << keypad << native(79) << false << 97 << 79;
        QTest::newRow("keypad zero") << int(Qt::Key_0) << keypad << native(82) << false << 96 << 82;
        // The virtual key is that of the up arrow, 38, but the flags are a plain 72 where the
        // arrow key below has 0x148, which is 0x100 + 72.
        QTest::newRow("keypad 8 without num lock")
            << int(Qt::Key_Up) << keypad << native(72) << false << 38 << 72;
        // Shares virtual key 13 with Return; the flags tell them apart. 0x11C is 0x100 plus 28,
        // Return's own code, and not the evdev code 96.
        QTest::newRow("keypad enter")
            << int(Qt::Key_Enter) << keypad << native(96) << false << 13 << 0x11C;
        QTest::newRow("keypad divide")
            << int(Qt::Key_Slash) << keypad << native(98) << false << 111 << 0x135;
        QTest::newRow("return") << int(Qt::Key_Return) << none << native(28) << false << 13 << 28;

        // For these keys the evdev code is not the scan code in the flags: 104 has to become
        // 0x149, which is 0x100 + 73.
        QTest::newRow("page up") << int(Qt::Key_PageUp) << none << native(104) << false << 33
                                 << 0x149;
        QTest::newRow("page down")
            << int(Qt::Key_PageDown) << none << native(109) << false << 34 << 0x151;
        QTest::newRow("left") << int(Qt::Key_Left) << none << native(105) << false << 37 << 0x14B;
        QTest::newRow("up") << int(Qt::Key_Up) << none << native(103) << false << 38 << 0x148;
        QTest::newRow("right") << int(Qt::Key_Right) << none << native(106) << false << 39 << 0x14D;
        QTest::newRow("down") << int(Qt::Key_Down) << none << native(108) << false << 40 << 0x150;
        // The 0x100 remains although the scan code is unknown, unlike the period without a native
        // code, which gets 0.
        QTest::newRow("page down without native code")
            << int(Qt::Key_PageDown) << none << 0u << false << 34 << 0x100;

        QTest::newRow("tab") << int(Qt::Key_Tab) << none << native(15) << false << 9 << 15;
        // Qt turns Shift+Tab into a key of its own, Key_Backtab; it must come back as the Tab key,
        // 9.
        QTest::newRow("shift+tab")
            << int(Qt::Key_Backtab) << shift << native(15) << false << 9 << 15;
        QTest::newRow("space") << int(Qt::Key_Space) << none << native(57) << false << 32 << 57;
        QTest::newRow("backspace")
            << int(Qt::Key_Backspace) << none << native(14) << false << 8 << 14;
        QTest::newRow("f1") << int(Qt::Key_F1) << none << native(59) << false << 112 << 59;
        QTest::newRow("f12") << int(Qt::Key_F12) << none << native(88) << false << 123 << 88;
        QTest::newRow("left control")
            << int(Qt::Key_Control) << none << native(29) << false << 17 << 29;
        // Left and right share virtual key 17; the right one is 0x100 + 29, the left one's code
        // with the extended mark.
        QTest::newRow("right control")
            << int(Qt::Key_Control) << none << native(97) << false << 17 << 0x11D;
        QTest::newRow("unknown key") << int(Qt::Key_unknown) << none << 0u << false << 0 << 0;
    }

    void translates()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(quint32, nativeCode);
        QFETCH(bool, autoRepeat);
        QFETCH(int, virtualKey);
        QFETCH(int, flags);

        // The braces fill the press by position: key, modifiers, native code, auto-repeat.
        const WindowsKeyPress translated =
            TranslateToWindowsKey({key, modifiers, nativeCode, autoRepeat});
        QCOMPARE(translated.virtualKey, virtualKey);
        QCOMPARE(translated.flags, flags);
    }

    // A key taken from another program comes as an X key code and the keysym the keyboard map
    // gives it; it must be the virtual key our own window would see for the same press.
    void namesAnX11KeyAsOurWindowWould_data()
    {
        QTest::addColumn<quint32>("keysym");
        QTest::addColumn<int>("evdev");
        QTest::addColumn<int>("virtualKey");

        QTest::newRow("b") << 0x62u << 48 << 66;
        QTest::newRow("B") << 0x42u << 48 << 66;
        // A Latin letter wins over its place: the key at evdev 49 types b here, so 66 is expected.
        // The Cyrillic row below has no Latin letter to offer and falls back on the place.
        QTest::newRow("b of a Dvorak layout") << 0x62u << 49 << 66;
        QTest::newRow("Cyrillic letter on the B key") << 0x6c9u << 48 << 66;
        QTest::newRow("escape") << 0xff1bu << 1 << 27;
        QTest::newRow("period") << 0x2eu << 52 << 190;
        QTest::newRow("colon on the period key (AZERTY)") << 0x3au << 52 << 190;
        QTest::newRow("page up") << 0xff55u << 104 << 33;
        QTest::newRow("page down") << 0xff56u << 109 << 34;
        QTest::newRow("f5") << 0xffc2u << 63 << 116;
        QTest::newRow("f24") << 0xffd5u << 194 << 135;
        QTest::newRow("return") << 0xff0du << 28 << 13;
        QTest::newRow("space") << 0x20u << 57 << 32;
        QTest::newRow("digit") << 0x31u << 2 << 49;
        QTest::newRow("digit row on AZERTY") << 0x26u << 2 << 49;
        QTest::newRow("keypad 1 with num lock") << 0xffb1u << 79 << 97;
        // Same key as the row above, evdev 79; the keysym alone tells whether it is the digit (97)
        // or End (35).
        QTest::newRow("keypad 1 without num lock") << 0xff9cu << 79 << 35;
        QTest::newRow("keypad decimal") << 0xffaeu << 83 << 110;
        QTest::newRow("play/pause") << 0x1008ff14u << 164 << 179;
        QTest::newRow("next track") << 0x1008ff17u << 163 << 176;
        QTest::newRow("unknown keysym") << 0x1008ffb2u << 200 << 0;
    }

    void namesAnX11KeyAsOurWindowWould()
    {
        QFETCH(quint32, keysym);
        QFETCH(int, evdev);
        QFETCH(int, virtualKey);

        // Rows hold evdev codes, so native() adds the 8 that an X key code carries. The flags are
        // not compared here.
        QCOMPARE(
            TranslateToWindowsKey(NativeKeyPress::fromX11Keysym(keysym, native(evdev))).virtualKey,
            virtualKey);
    }

    void readsTheEvent()
    {
        // After the scan code come the native virtual key and native modifiers, both 0, then the
        // text; the final true marks an auto-repeat.
        const QKeyEvent event(QEvent::KeyPress, Qt::Key_F5, Qt::ShiftModifier, native(63), 0, 0,
                              QString(), true);
        const NativeKeyPress press = NativeKeyPress::fromEvent(event);
        QCOMPARE(press.key, int(Qt::Key_F5));
        QCOMPARE(press.modifiers, Qt::KeyboardModifiers(Qt::ShiftModifier));
        // The code is kept as the event had it, 71 for F5; the 8 is not taken off at this step.
        QCOMPARE(press.nativeScanCode, native(63));
        QVERIFY(press.autoRepeat);
    }
};

QTEST_GUILESS_MAIN(TestVirtualKeyMapping)
#include "tst_virtualkeymapping.moc"

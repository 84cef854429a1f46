#include "presentation/presentationkeys.h"

#include <QTest>

// Lets the tables carry a command column. Command below is an alias of the same type, so this one
// declaration serves both tables.
Q_DECLARE_METATYPE(PresentationCommand)

namespace {

using Command = PresentationCommand;
namespace Key = VirtualKey;

// These are values for the flags argument, laid out like the upper word of a Windows key message:
// the low eight bits hold the scan code and 0x100 marks an extended key.
constexpr int kEscapeOfKeyboard = 1;    // scan code 1
constexpr int kF5OfKeyboard = 63;       // scan code 63
constexpr int kMediaOfRemote = 0x100;   // no scan code, extended
// 0x100 + 0x22. The scan code is the one difference from the play/pause of the remote, so this
// pair checks that the two devices are told apart.
constexpr int kMediaOfKeyboard = 0x122; // scan code 0x22, extended
// Scan code 1 plus 0x4000, the bit Windows sets when the key was already down, as happens with
// auto-repeat.
constexpr int kHeldEscape = 0x4001;

// "slot=code,slot=code"
OwnKeyCodes ownKeys(const QString &bindings)
{
    // Slots that are not named stay 0. "1=119,3=87" gives codes[1] = 119 and codes[3] = 87.
    OwnKeyCodes codes{};
    // SkipEmptyParts makes an empty text give no bindings. Without it one empty piece would
    // remain, and parts[1] would not exist.
    for (const QString &binding : bindings.split(u',', Qt::SkipEmptyParts)) {
        const QStringList parts = binding.split(u'=');
        // A binding must have its '=' and a slot that fits OwnKeyCodes, as neither is checked
        // here. When a slot is named twice, the last code stays.
        codes[size_t(parts[0].toInt())] = parts[1].toInt();
    }
    return codes;
}

// The tables rely on the order of the members: {113, 0, true} is code 113 with Shift and without
// flags. Members left out mean no flags and no modifier.
struct Press
{
    int key;
    int flags = 0;
    bool shift = false;
    bool ctrl = false;
};

// Flags stay 0 here; a press that needs both flags and Shift is written out in braces.
Press shifted(int key)
{
    return {key, 0, true, false};
}

Press withCtrl(int key)
{
    return {key, 0, false, true};
}

} // namespace

class TestPresentationKeys : public QObject
{
    Q_OBJECT

private:
    // The values go in by position, with the press spread over four columns, so this order must
    // follow the addColumn calls in actionForKey_data. The default row of -1 suits commands other
    // than StartRow, for which the row is not compared.
    static void addRow(const char *name, bool allowed, int type, const QString &bindings,
                       const Press &press, Command command, int row = -1)
    {
        QTest::newRow(name) << allowed << type << bindings << press.key << press.flags
                            << press.shift << press.ctrl << command << row;
    }
    // With the presenter allowed, the first remote type and no own keys.
    static void addFixed(const char *name, const Press &press, Command command, int row = -1)
    {
        addRow(name, true, 0, QString(), press, command, row);
    }
    static void addRemote(const char *name, int type, const Press &press, Command command)
    {
        addRow(name, true, type, QString(), press, command);
    }

private slots:
    void actionForKey_data()
    {
        QTest::addColumn<bool>("remoteAllowed");
        QTest::addColumn<int>("remoteType");
        QTest::addColumn<QString>("bindings");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("flags");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<bool>("ctrl");
        QTest::addColumn<Command>("command");
        QTest::addColumn<int>("row");

        addFixed("1 starts the first row", {Key::Digit1}, Command::StartRow, 0);
        addFixed("9 starts the ninth row", {Key::Digit1 + 8}, Command::StartRow, 8);
        addFixed("0 starts the tenth row", {Key::Digit0}, Command::StartRow, 9);
        addFixed("keypad 1", {Key::Numpad0 + 1}, Command::StartRow, 0);
        addFixed("keypad 9", {Key::Numpad0 + 9}, Command::StartRow, 8);
        addFixed("keypad 0", {Key::Numpad0}, Command::StartRow, 9);
        addFixed("ctrl+digit still starts", withCtrl(Key::Digit1 + 2), Command::StartRow, 2);
        addFixed("enter", {Key::Enter}, Command::StartSelected);
        addFixed("space", {Key::Space}, Command::StartSelected);
        addFixed("f5", {Key::F5}, Command::StartSelected);
        addFixed("page down", {Key::PageDown}, Command::SelectNext);
        addFixed("right", {Key::Right}, Command::SelectNext);
        addFixed("down", {Key::Down}, Command::SelectNext);
        addFixed("n", {Key::letter('N')}, Command::SelectNext);
        addFixed("ctrl+n", withCtrl(Key::letter('N')), Command::SelectNext);
        addFixed("backspace", {Key::Backspace}, Command::SelectPrevious);
        addFixed("page up", {Key::PageUp}, Command::SelectPrevious);
        addFixed("left", {Key::Left}, Command::SelectPrevious);
        addFixed("up", {Key::Up}, Command::SelectPrevious);
        addFixed("p", {Key::letter('P')}, Command::SelectPrevious);
        addFixed("ctrl+p pauses the sound", withCtrl(Key::letter('P')), Command::PauseAudio);
        addFixed("ctrl+l loops the sound", withCtrl(Key::letter('L')), Command::LoopAudio);
        addFixed("l alone", {Key::letter('L')}, Command::None);
        addFixed("ctrl+s stops the sound", withCtrl(Key::letter('S')), Command::StopAudio);
        addFixed("s alone", {Key::letter('S')}, Command::None);
        addFixed("g", {Key::letter('G')}, Command::Gong);
        addFixed("shift+g is the built-in gong", shifted(Key::letter('G')), Command::GongBuiltIn);
        addFixed("b", {Key::letter('B')}, Command::LevelBack);
        addFixed("x", {Key::letter('X')}, Command::Close);
        addFixed("c", {Key::letter('C')}, Command::SwitchCaptureMode);
        addFixed("ctrl+c", withCtrl(Key::letter('C')), Command::SwitchCaptureMode);
        addFixed("r", {Key::letter('R')}, Command::SwitchRowMode);
        addFixed("shift+r skips", shifted(Key::letter('R')), Command::SwitchRowModeSkipping);
        addFixed("ctrl+e", withCtrl(Key::letter('E')), Command::OpenEditor);
        addFixed("e alone", {Key::letter('E')}, Command::None);
        addFixed("another letter", {Key::letter('A')}, Command::None);
        addFixed("tab without maxxter", {Key::Tab}, Command::None);
        addFixed("period blanks", {Key::Period}, Command::BlackScreen);
        addFixed("keypad period blanks", {Key::NumpadDecimal}, Command::BlackScreen);

        // With the presenter option off only C, R and Ctrl+E work.
        addRow("off: digit", false, 0, {}, {Key::Digit1}, Command::None);
        addRow("off: enter", false, 0, {}, {Key::Enter}, Command::None);
        addRow("off: down", false, 0, {}, {Key::Down}, Command::None);
        addRow("off: b", false, 0, {}, {Key::letter('B')}, Command::None);
        addRow("off: x", false, 0, {}, {Key::letter('X')}, Command::None);
        addRow("off: c", false, 0, {}, {Key::letter('C')}, Command::SwitchCaptureMode);
        addRow("off: r", false, 0, {}, {Key::letter('R')}, Command::SwitchRowMode);
        addRow("off: ctrl+e", false, 0, {}, withCtrl(Key::letter('E')), Command::OpenEditor);
        addRow("off: period", false, 0, {}, {Key::Period}, Command::BlackScreen);

        addRemote("logitech full: escape starts", 0, {Key::Escape}, Command::StartSelected);
        addRemote("logitech safe: escape does nothing", 1, {Key::Escape}, Command::None);
        addRemote("logitech safe: f5 starts", 1, {Key::F5}, Command::StartSelected);
        addRemote("kensington: b starts", 2, {Key::letter('B')}, Command::StartSelected);
        addRemote("kensington: shift+b goes back", 2, shifted(Key::letter('B')),
                  Command::LevelBack);
        addRemote("kensington: escape does nothing", 2, {Key::Escape}, Command::None);
        addRemote("maxxter: tab starts", 3, {Key::Tab}, Command::StartSelected);
        addRemote("maxxter: its escape sounds the gong", 3, {Key::Escape, kEscapeOfKeyboard},
                  Command::Gong);
        addRemote("maxxter: shift+escape, the built-in gong", 3,
                  {Key::Escape, kEscapeOfKeyboard, true}, Command::GongBuiltIn);
        addRemote("maxxter: a held escape", 3, {Key::Escape, kHeldEscape}, Command::None);
        addRemote("maxxter: escape without scan code", 3, {Key::Escape, 0}, Command::None);
        addRemote("maxxter: f5 with flags 63 sounds the gong", 3, {Key::F5, kF5OfKeyboard},
                  Command::Gong);
        addRemote("maxxter: any other f5 starts", 3, {Key::F5, 0x3F | 0x100},
                  Command::StartSelected);
        addRemote("maxxter: its play/pause sounds the gong", 3,
                  {Key::MediaPlayPause, kMediaOfRemote}, Command::Gong);
        addRemote("maxxter: play/pause of a keyboard", 3, {Key::MediaPlayPause, kMediaOfKeyboard},
                  Command::None);
        addRemote("maxxter: p still moves up", 3, {Key::letter('P')}, Command::SelectPrevious);
        addRemote("unknown type: escape", 7, {Key::Escape}, Command::None);
        addRemote("unknown type: n moves down", 7, {Key::letter('N')}, Command::SelectNext);

        addRow("own key starts", true, 0, QStringLiteral("1=119"), {119}, Command::StartSelected);
        addRow("own key for the previous series acts as p", true, 0, QStringLiteral("2=81"), {81},
               Command::SelectPrevious);
        addRow("own key for the next series acts as n", true, 0, QStringLiteral("3=87"), {87},
               Command::SelectNext);
        addRow("the lower slot wins", true, 0, QStringLiteral("2=49,8=49"), {Key::Digit1},
               Command::SelectPrevious);
        addRow("own key for series 10", true, 0, QStringLiteral("17=77"), {77}, Command::StartRow,
               9);
        addRow("own close key", true, 0, QStringLiteral("18=90"), {90}, Command::Close);
        addRow("the fixed key beside an own key", true, 0, QStringLiteral("18=90"),
               {Key::letter('X')}, Command::Close);
        addRow("own capture key works with the presenter off", false, 0, QStringLiteral("6=75"),
               {75}, Command::SwitchCaptureMode);
        addRow("own black-screen key", true, 0, QStringLiteral("19=75"), {75}, Command::BlackScreen);
        addRow("own black-screen key with the presenter off", false, 0, QStringLiteral("19=75"),
               {75}, Command::BlackScreen);
        addRow("own key for the gong with shift", true, 0, QStringLiteral("5=113"), {113, 0, true},
               Command::GongBuiltIn);
    }

    void actionForKey()
    {
        QFETCH(bool, remoteAllowed);
        QFETCH(int, remoteType);
        QFETCH(QString, bindings);
        QFETCH(int, key);
        QFETCH(int, flags);
        QFETCH(bool, shift);
        QFETCH(bool, ctrl);
        QFETCH(Command, command);
        QFETCH(int, row);

        const PresentationKeySettings settings{ownKeys(bindings), remoteAllowed, remoteType};
        const PresentationAction action =
            PresentationActionForKey(key, flags, shift, ctrl, settings);
        // Compared as int so that a failure prints both numbers.
        QCOMPARE(int(action.command), int(command));
        // The row has a meaning for StartRow alone. The -1 in the other table rows is a filler and
        // says nothing about action.row.
        if (command == Command::StartRow)
            QCOMPARE(action.row, row);
    }

    // The preview: the same remotes, own keys up to the tenth series, P and N direct, and
    // nothing at all without the presenter option.
    void previewActionForKey_data()
    {
        // There is no ctrl column, because PreviewActionForKey takes no Ctrl state.
        QTest::addColumn<bool>("remoteAllowed");
        QTest::addColumn<int>("remoteType");
        QTest::addColumn<QString>("bindings");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("flags");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<Command>("command");
        QTest::addColumn<int>("row");
        // addRow cannot be used here: it also streams a ctrl value, which would land in the
        // command column and shift the rest by one place.
        const auto add = [](const char *name, bool allowed, int type, const QString &bindings,
                            const Press &press, Command command, int row = -1) {
            QTest::newRow(name) << allowed << type << bindings << press.key << press.flags
                                << press.shift << command << row;
        };

        add("1 starts the first row", true, 0, {}, {Key::Digit1}, Command::StartRow, 0);
        add("keypad 9", true, 0, {}, {Key::Numpad0 + 9}, Command::StartRow, 8);
        add("0 starts the tenth row", true, 0, {}, {Key::Digit0}, Command::StartRow, 9);
        add("enter", true, 0, {}, {Key::Enter}, Command::StartSelected);
        add("space", true, 0, {}, {Key::Space}, Command::StartSelected);
        add("f5 of type 1", true, 1, {}, {Key::F5}, Command::StartSelected);
        add("down", true, 0, {}, {Key::Down}, Command::SelectNext);
        add("page down", true, 0, {}, {Key::PageDown}, Command::SelectNext);
        add("n", true, 0, {}, {Key::letter('N')}, Command::SelectNext);
        add("up", true, 0, {}, {Key::Up}, Command::SelectPrevious);
        add("backspace", true, 0, {}, {Key::Backspace}, Command::SelectPrevious);
        add("p", true, 0, {}, {Key::letter('P')}, Command::SelectPrevious);
        add("g", true, 0, {}, {Key::letter('G')}, Command::Gong);
        // In the presentation the same press gives GongBuiltIn; the preview ignores Shift for G
        // but still heeds it for R.
        add("shift+g is the ordinary gong", true, 0, {}, shifted(Key::letter('G')), Command::Gong);
        // B takes over closing here, where the presentation goes back a level, and X, which closes
        // the presentation, has no effect.
        add("b ends the preview", true, 0, {}, {Key::letter('B')}, Command::Close);
        add("x does nothing", true, 0, {}, {Key::letter('X')}, Command::None);
        // In the presentation L and E act together with Ctrl. The preview is not told about Ctrl,
        // so both must stay without effect.
        add("l does nothing", true, 0, {}, {Key::letter('L')}, Command::None);
        add("e does nothing", true, 0, {}, {Key::letter('E')}, Command::None);
        add("c", true, 0, {}, {Key::letter('C')}, Command::SwitchCaptureMode);
        add("r", true, 0, {}, {Key::letter('R')}, Command::SwitchRowMode);
        add("shift+r skips", true, 0, {}, shifted(Key::letter('R')),
            Command::SwitchRowModeSkipping);

        add("off: digit", false, 0, {}, {Key::Digit1}, Command::None);
        add("off: enter", false, 0, {}, {Key::Enter}, Command::None);
        // Unlike in the presentation, C and R fall silent too when the option is off, and so does
        // an own key in slot 6.
        add("off: c", false, 0, {}, {Key::letter('C')}, Command::None);
        add("off: r", false, 0, {}, {Key::letter('R')}, Command::None);
        add("off: own capture key", false, 0, QStringLiteral("6=75"), {75}, Command::None);

        add("logitech full: escape starts", true, 0, {}, {Key::Escape}, Command::StartSelected);
        add("kensington: b starts", true, 2, {}, {Key::letter('B')}, Command::StartSelected);
        // Type 2 uses the plain B for starting, so Shift+B takes over what B does for type 0 in
        // the preview, which is Close and not LevelBack.
        add("kensington: shift+b ends", true, 2, {}, shifted(Key::letter('B')), Command::Close);
        add("maxxter: tab starts", true, 3, {}, {Key::Tab}, Command::StartSelected);
        // The flags count in the preview as well: 0x100 marks the play/pause of the remote, and 63
        // the F5 that sounds the gong.
        add("maxxter: its play/pause sounds the gong", true, 3, {},
            {Key::MediaPlayPause, kMediaOfRemote}, Command::Gong);
        add("maxxter: f5 with flags 63 sounds the gong", true, 3, {}, {Key::F5, kF5OfKeyboard},
            Command::Gong);

        add("own start key", true, 0, QStringLiteral("1=119"), {119}, Command::StartSelected);
        add("own next key", true, 0, QStringLiteral("3=87"), {87}, Command::SelectNext);
        // Slot 17 is the last one the preview takes into account; it gives row 17 - 8 = 9.
        add("own key for series 10", true, 0, QStringLiteral("17=77"), {77}, Command::StartRow, 9);
        // 13 is the code of Enter, so the two meanings compete. If slot 18 were honoured before
        // the fixed keys, the result would be Close; StartSelected shows that the slot is passed
        // over.
        add("own close key is not honoured", true, 0, QStringLiteral("18=13"), {Key::Enter},
            Command::StartSelected);
    }

    void previewActionForKey()
    {
        QFETCH(bool, remoteAllowed);
        QFETCH(int, remoteType);
        QFETCH(QString, bindings);
        QFETCH(int, key);
        QFETCH(int, flags);
        QFETCH(bool, shift);
        QFETCH(Command, command);
        QFETCH(int, row);

        const PresentationKeySettings settings{ownKeys(bindings), remoteAllowed, remoteType};
        const PresentationAction action = PreviewActionForKey(key, flags, shift, settings);
        QCOMPARE(int(action.command), int(command));
        if (command == Command::StartRow)
            QCOMPARE(action.row, row);
    }
};

// The key codes are plain integers and no window receives events, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestPresentationKeys)
#include "tst_presentationkeys.moc"

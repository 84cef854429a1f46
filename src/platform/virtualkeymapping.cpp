/*
 * Turns a key press, taken from a Qt event or an X keysym, into a Windows virtual-key code and
 * flags by means of constant tables. Both sources fill the same NativeKeyPress, so the translation
 * takes one path for either. It tries media keys first, then keypad digits and function keys, then
 * the keypad or named table, then Latin letters and digits, then the place on the keyboard and
 * last the punctuation. The order matters, because a key can match more than one step.
 */
#include "platform/virtualkeymapping.h"

#include <QKeyEvent>

#include <array>
#include <span>
#include <utility>

namespace {

constexpr quint32 kEvdevOffset = 8;    // X11 and Wayland key codes are the evdev codes + 8
constexpr int kLastMainBlockCode = 88; // F12: up to here evdev and set-1 codes agree
// The virtual key of keypad 0; the keypad digits follow in order up to 105 for 9.
constexpr int kFirstNumpadKey = 96;
constexpr int kFirstFunctionKey = 112; // F1 to F24 follow

// The virtual key alone does not tell a grey key from its keypad twin: Home is 36 in both
// kNamedKeys and kKeypadKeys, with extended true in the first and false in the second.
struct KeyEntry
{
    int qtKey;
    int virtualKey;
    bool extended;
};

// Keys outside the keypad, by the key Qt reports.
constexpr std::array kNamedKeys{
    KeyEntry{Qt::Key_Backspace, 8, false},    KeyEntry{Qt::Key_Tab, 9, false},
    KeyEntry{Qt::Key_Backtab, 9, false},      KeyEntry{Qt::Key_Clear, 12, false},
    KeyEntry{Qt::Key_Return, 13, false},      KeyEntry{Qt::Key_Enter, 13, true},
    KeyEntry{Qt::Key_Shift, 16, false},       KeyEntry{Qt::Key_Control, 17, false},
    KeyEntry{Qt::Key_Alt, 18, false},         KeyEntry{Qt::Key_AltGr, 18, true},
    KeyEntry{Qt::Key_Pause, 19, false},       KeyEntry{Qt::Key_CapsLock, 20, false},
    KeyEntry{Qt::Key_Escape, 27, false},      KeyEntry{Qt::Key_Space, 32, false},
    KeyEntry{Qt::Key_PageUp, 33, true},       KeyEntry{Qt::Key_PageDown, 34, true},
    KeyEntry{Qt::Key_End, 35, true},          KeyEntry{Qt::Key_Home, 36, true},
    KeyEntry{Qt::Key_Left, 37, true},         KeyEntry{Qt::Key_Up, 38, true},
    KeyEntry{Qt::Key_Right, 39, true},        KeyEntry{Qt::Key_Down, 40, true},
    KeyEntry{Qt::Key_Print, 44, true},        KeyEntry{Qt::Key_Insert, 45, true},
    KeyEntry{Qt::Key_Delete, 46, true},       KeyEntry{Qt::Key_Meta, 91, true},
    KeyEntry{Qt::Key_Super_L, 91, true},      KeyEntry{Qt::Key_Super_R, 92, true},
    KeyEntry{Qt::Key_Menu, 93, true},         KeyEntry{Qt::Key_NumLock, 144, true},
    KeyEntry{Qt::Key_ScrollLock, 145, false},
};

// Media and browser keys: as a consumer-control device sends them, without a scan code.
constexpr std::array kMediaKeys{
    std::pair{Qt::Key_Back, 166},       std::pair{Qt::Key_Forward, 167},
    std::pair{Qt::Key_Refresh, 168},    std::pair{Qt::Key_Stop, 169},
    std::pair{Qt::Key_Search, 170},     std::pair{Qt::Key_Favorites, 171},
    std::pair{Qt::Key_HomePage, 172},   std::pair{Qt::Key_VolumeMute, 173},
    std::pair{Qt::Key_VolumeDown, 174}, std::pair{Qt::Key_VolumeUp, 175},
    std::pair{Qt::Key_MediaNext, 176},  std::pair{Qt::Key_MediaPrevious, 177},
    std::pair{Qt::Key_MediaStop, 178},  std::pair{Qt::Key_MediaPlay, 179},
    std::pair{Qt::Key_MediaPause, 179}, std::pair{Qt::Key_MediaTogglePlayPause, 179},
    std::pair{Qt::Key_LaunchMail, 180},
};

// The keypad with Num Lock on; with it off Qt reports the arrows and the like with the keypad
// modifier, and those are not extended keys.
constexpr std::array kKeypadKeys{
    KeyEntry{Qt::Key_Asterisk, 106, false}, KeyEntry{Qt::Key_Plus, 107, false},
    KeyEntry{Qt::Key_Minus, 109, false},    KeyEntry{Qt::Key_Period, 110, false},
    KeyEntry{Qt::Key_Comma, 110, false},    KeyEntry{Qt::Key_Slash, 111, true},
    KeyEntry{Qt::Key_Enter, 13, true},      KeyEntry{Qt::Key_Return, 13, true},
    KeyEntry{Qt::Key_Home, 36, false},      KeyEntry{Qt::Key_End, 35, false},
    KeyEntry{Qt::Key_PageUp, 33, false},    KeyEntry{Qt::Key_PageDown, 34, false},
    KeyEntry{Qt::Key_Left, 37, false},      KeyEntry{Qt::Key_Up, 38, false},
    KeyEntry{Qt::Key_Right, 39, false},     KeyEntry{Qt::Key_Down, 40, false},
    KeyEntry{Qt::Key_Insert, 45, false},    KeyEntry{Qt::Key_Delete, 46, false},
    KeyEntry{Qt::Key_Clear, 12, false},
};

// The punctuation keys of a US keyboard, for events without a native code.
constexpr std::array kPunctuationKeys{
    std::pair{Qt::Key_Semicolon, 186},  std::pair{Qt::Key_Equal, 187},
    std::pair{Qt::Key_Comma, 188},      std::pair{Qt::Key_Minus, 189},
    std::pair{Qt::Key_Period, 190},     std::pair{Qt::Key_Slash, 191},
    std::pair{Qt::Key_QuoteLeft, 192},  std::pair{Qt::Key_BracketLeft, 219},
    std::pair{Qt::Key_Backslash, 220},  std::pair{Qt::Key_BracketRight, 221},
    std::pair{Qt::Key_Apostrophe, 222},
};

// The character keys by their place on the keyboard (evdev code), as a US layout names them.
constexpr std::array kKeysByPlace{
    std::pair{2, int('1')},  std::pair{3, int('2')},  std::pair{4, int('3')},
    std::pair{5, int('4')},  std::pair{6, int('5')},  std::pair{7, int('6')},
    std::pair{8, int('7')},  std::pair{9, int('8')},  std::pair{10, int('9')},
    std::pair{11, int('0')}, std::pair{12, 189},      std::pair{13, 187},
    std::pair{16, int('Q')}, std::pair{17, int('W')}, std::pair{18, int('E')},
    std::pair{19, int('R')}, std::pair{20, int('T')}, std::pair{21, int('Y')},
    std::pair{22, int('U')}, std::pair{23, int('I')}, std::pair{24, int('O')},
    std::pair{25, int('P')}, std::pair{26, 219},      std::pair{27, 221},
    std::pair{30, int('A')}, std::pair{31, int('S')}, std::pair{32, int('D')},
    std::pair{33, int('F')}, std::pair{34, int('G')}, std::pair{35, int('H')},
    std::pair{36, int('J')}, std::pair{37, int('K')}, std::pair{38, int('L')},
    std::pair{39, 186},      std::pair{40, 222},      std::pair{41, 192},
    std::pair{43, 220},      std::pair{44, int('Z')}, std::pair{45, int('X')},
    std::pair{46, int('C')}, std::pair{47, int('V')}, std::pair{48, int('B')},
    std::pair{49, int('N')}, std::pair{50, int('M')}, std::pair{51, 188},
    std::pair{52, 190},      std::pair{53, 191},      std::pair{86, 226},
};

// The grey keys, whose evdev codes differ from their set-1 scan codes.
constexpr std::array kExtendedScanCodes{
    std::pair{96, 0x1C},  std::pair{97, 0x1D},  std::pair{98, 0x35},  std::pair{99, 0x37},
    std::pair{100, 0x38}, std::pair{102, 0x47}, std::pair{103, 0x48}, std::pair{104, 0x49},
    std::pair{105, 0x4B}, std::pair{106, 0x4D}, std::pair{107, 0x4F}, std::pair{108, 0x50},
    std::pair{109, 0x51}, std::pair{110, 0x52}, std::pair{111, 0x53}, std::pair{119, 0x45},
    std::pair{125, 0x5B}, std::pair{126, 0x5C}, std::pair{127, 0x5D},
};

// The X keysyms of the keys above, as Qt names them. Keysyms of the printable ASCII characters
// are those characters, and F1 to F24 follow each other.
constexpr quint32 kFirstAsciiKeysym = 0x20;
constexpr quint32 kLastAsciiKeysym = 0x7e;
constexpr quint32 kF1Keysym = 0xffbe;
// 0xffd5 - 0xffbe = 23, so the range holds exactly the 24 function keys.
constexpr quint32 kF24Keysym = 0xffd5;
// Left and right Shift, Control and Alt each share one Qt key here, so the side survives only in
// the key code: right Control at key code 105 is evdev 97.
constexpr std::array kKeysymKeys{
    std::pair{0xff08u, Qt::Key_Backspace},
    std::pair{0xff09u, Qt::Key_Tab},
    std::pair{0xfe20u, Qt::Key_Backtab},
    std::pair{0xff0bu, Qt::Key_Clear},
    std::pair{0xff0du, Qt::Key_Return},
    std::pair{0xffe1u, Qt::Key_Shift},
    std::pair{0xffe2u, Qt::Key_Shift},
    std::pair{0xffe3u, Qt::Key_Control},
    std::pair{0xffe4u, Qt::Key_Control},
    std::pair{0xffe9u, Qt::Key_Alt},
    std::pair{0xffeau, Qt::Key_Alt},
    std::pair{0xfe03u, Qt::Key_AltGr},
    std::pair{0xff13u, Qt::Key_Pause},
    std::pair{0xffe5u, Qt::Key_CapsLock},
    std::pair{0xff1bu, Qt::Key_Escape},
    std::pair{0xff55u, Qt::Key_PageUp},
    std::pair{0xff56u, Qt::Key_PageDown},
    std::pair{0xff57u, Qt::Key_End},
    std::pair{0xff50u, Qt::Key_Home},
    std::pair{0xff51u, Qt::Key_Left},
    std::pair{0xff52u, Qt::Key_Up},
    std::pair{0xff53u, Qt::Key_Right},
    std::pair{0xff54u, Qt::Key_Down},
    std::pair{0xff61u, Qt::Key_Print},
    std::pair{0xff63u, Qt::Key_Insert},
    std::pair{0xffffu, Qt::Key_Delete},
    std::pair{0xffebu, Qt::Key_Super_L},
    std::pair{0xffecu, Qt::Key_Super_R},
    std::pair{0xff67u, Qt::Key_Menu},
    std::pair{0xff7fu, Qt::Key_NumLock},
    std::pair{0xff14u, Qt::Key_ScrollLock},
    std::pair{0x1008ff26u, Qt::Key_Back},
    std::pair{0x1008ff27u, Qt::Key_Forward},
    std::pair{0x1008ff29u, Qt::Key_Refresh},
    std::pair{0x1008ff28u, Qt::Key_Stop},
    std::pair{0x1008ff1bu, Qt::Key_Search},
    std::pair{0x1008ff30u, Qt::Key_Favorites},
    std::pair{0x1008ff18u, Qt::Key_HomePage},
    std::pair{0x1008ff12u, Qt::Key_VolumeMute},
    std::pair{0x1008ff11u, Qt::Key_VolumeDown},
    std::pair{0x1008ff13u, Qt::Key_VolumeUp},
    std::pair{0x1008ff17u, Qt::Key_MediaNext},
    std::pair{0x1008ff16u, Qt::Key_MediaPrevious},
    std::pair{0x1008ff15u, Qt::Key_MediaStop},
    std::pair{0x1008ff14u, Qt::Key_MediaPlay},
    std::pair{0x1008ff31u, Qt::Key_MediaPause},
    std::pair{0x1008ff19u, Qt::Key_LaunchMail},
};

// The keypad's keysyms, which Qt reports with the keypad modifier.
constexpr std::array kKeypadKeysyms{
    std::pair{0xffb0u, Qt::Key_0},        std::pair{0xffb1u, Qt::Key_1},
    std::pair{0xffb2u, Qt::Key_2},        std::pair{0xffb3u, Qt::Key_3},
    std::pair{0xffb4u, Qt::Key_4},        std::pair{0xffb5u, Qt::Key_5},
    std::pair{0xffb6u, Qt::Key_6},        std::pair{0xffb7u, Qt::Key_7},
    std::pair{0xffb8u, Qt::Key_8},        std::pair{0xffb9u, Qt::Key_9},
    std::pair{0xffaau, Qt::Key_Asterisk}, std::pair{0xffabu, Qt::Key_Plus},
    std::pair{0xffacu, Qt::Key_Comma},    std::pair{0xffadu, Qt::Key_Minus},
    std::pair{0xffaeu, Qt::Key_Period},   std::pair{0xffafu, Qt::Key_Slash},
    std::pair{0xff8du, Qt::Key_Enter},    std::pair{0xff95u, Qt::Key_Home},
    std::pair{0xff96u, Qt::Key_Left},     std::pair{0xff97u, Qt::Key_Up},
    std::pair{0xff98u, Qt::Key_Right},    std::pair{0xff99u, Qt::Key_Down},
    std::pair{0xff9au, Qt::Key_PageUp},   std::pair{0xff9bu, Qt::Key_PageDown},
    std::pair{0xff9cu, Qt::Key_End},      std::pair{0xff9du, Qt::Key_Clear},
    std::pair{0xff9eu, Qt::Key_Insert},   std::pair{0xff9fu, Qt::Key_Delete},
};

// These two have the low scan code byte of their left twins (0x1D is evdev 29, 0x38 is evdev 56),
// so ExtendedKey is what sets them apart in the flags.
constexpr int kEvdevRightControl = 97;
constexpr int kEvdevRightAlt = 100;

// Takes a span so that one search serves both KeyEntry tables, whatever their length. The result
// points into a constant table and stays valid; it is null when the key has no row.
const KeyEntry *findKey(std::span<const KeyEntry> table, int qtKey)
{
    for (const KeyEntry &entry : table) {
        if (entry.qtKey == qtKey)
            return &entry;
    }
    return nullptr;
}

// A template because the tables differ in length and in the types of their pairs; the cast lets Qt
// keys, keysyms and evdev codes be compared alike. 0 means not found, so no table may hold 0 as a
// value.
template <typename Table> int lookUp(const Table &table, int key)
{
    for (const auto &[from, to] : table) {
        if (int(from) == key)
            return to;
    }
    return 0;
}

// Gives the low byte only; whether the key is extended is decided by the caller. Codes above the
// main block that are not in the table give 0, as an unknown key does.
int scanCodeFor(int evdev)
{
    if (evdev <= 0)
        return 0;
    // Pause (evdev 119) gets 0x45 here, the same byte as Num Lock (evdev 69) below; the extended
    // flag of kNamedKeys separates them.
    if (const int extended = lookUp(kExtendedScanCodes, evdev))
        return extended;
    return evdev <= kLastMainBlockCode ? evdev : 0;
}

} // namespace

NativeKeyPress NativeKeyPress::fromEvent(const QKeyEvent &event)
{
    // The values follow the order of NativeKeyPress's members, so a member added or moved there
    // must be matched here.
    return {event.key(), event.modifiers(), event.nativeScanCode(), event.isAutoRepeat()};
}

NativeKeyPress NativeKeyPress::fromX11Keysym(quint32 keysym, quint32 keyCode)
{
    // autoRepeat stays false, and the modifiers stay empty except for a keypad key.
    NativeKeyPress press;
    press.nativeScanCode = keyCode;
    // For example 0x61 ('a') becomes 0x41, which is Qt::Key_A; digits and signs have no upper case
    // and pass unchanged.
    if (keysym >= kFirstAsciiKeysym && keysym <= kLastAsciiKeysym) {
        press.key = QChar::toUpper(char16_t(keysym)); // Qt names letter keys in upper case
    } else if (keysym >= kF1Keysym && keysym <= kF24Keysym) {
        // 0xffc1 is 3 after F1 and so gives Qt::Key_F4.
        press.key = Qt::Key_F1 + int(keysym - kF1Keysym);
    } else if (const int keypad = lookUp(kKeypadKeysyms, int(keysym))) {
        press.key = keypad;
        // Without this modifier the translation would take keypad 7 for the 7 of the main row and
        // keypad Home for the grey one.
        press.modifiers = Qt::KeypadModifier;
    } else {
        // Any other character (a Cyrillic letter, an umlaut) gets no Qt key here: the
        // translation knows it by its place, as it knows the key of an event without a Latin key.
        press.key = lookUp(kKeysymKeys, int(keysym));
    }
    return press;
}

WindowsKeyPress TranslateToWindowsKey(const NativeKeyPress &press)
{
    // The native code is unsigned, so subtracting 8 from an unknown code of 0 would wrap around.
    // Codes up to 8 give 0, which matches no place and no scan code; 38 gives 30, the place of A.
    const int evdev =
        press.nativeScanCode > kEvdevOffset ? int(press.nativeScanCode - kEvdevOffset) : 0;
    const int repeat = press.autoRepeat ? KeyFlags::RepeatedKey : 0;

    // Returns before any scan code is worked out, so that the low byte stays 0 even when the
    // native code is known. Back held down gives 166 with flags 0x4100.
    if (const int media = lookUp(kMediaKeys, press.key))
        return {media, KeyFlags::ExtendedKey | repeat};

    // Stays 0 when no step below knows the key; the flags are still filled in then.
    int virtualKey = 0;
    bool extended = false;
    const bool keypad = press.modifiers.testFlag(Qt::KeypadModifier);
    // Must come before the plain digits below, which have the same Qt keys: keypad 7 is 96 + 7 =
    // 103, while 7 in the main row is 55.
    if (keypad && press.key >= Qt::Key_0 && press.key <= Qt::Key_9) {
        virtualKey = kFirstNumpadKey + (press.key - Qt::Key_0);
    } else if (press.key >= Qt::Key_F1 && press.key <= Qt::Key_F24) {
        virtualKey = kFirstFunctionKey + (press.key - Qt::Key_F1);
    } else if (const KeyEntry *entry = findKey(keypad ? std::span<const KeyEntry>(kKeypadKeys)
                                                      : std::span<const KeyEntry>(kNamedKeys),
                                               press.key)) {
        virtualKey = entry->virtualKey;
        extended = entry->extended;
    } else if ((press.key >= Qt::Key_A && press.key <= Qt::Key_Z) ||
               (press.key >= Qt::Key_0 && press.key <= Qt::Key_9)) {
        // Qt's codes for these keys equal the virtual keys. The layout wins over the place here:
        // an A typed at evdev 16 gives 'A', although kKeysByPlace has 'Q' there.
        virtualKey = press.key;
    } else if (const int byPlace = lookUp(kKeysByPlace, evdev)) {
        // A Cyrillic letter at evdev 30 gives 'A', and '!' at evdev 2 gives '1'. Punctuation with
        // a known place also ends here, so a minus at evdev 53 gives 191, not 189.
        virtualKey = byPlace;
    } else {
        // Reached when the place is unknown or not in the table: a semicolon without a native code
        // gives 186.
        virtualKey = lookUp(kPunctuationKeys, press.key);
    }
    // Qt names both Control keys alike; only the place tells the right one.
    if (evdev == kEvdevRightControl || evdev == kEvdevRightAlt)
        extended = true;

    const int scanCode = scanCodeFor(evdev) & 0xFF;
    // The three parts use separate bits and can be joined freely. Grey Home, native code 110, is
    // evdev 102 and scan code 0x47, which gives flags 0x147; keypad Home, native code 79, gives
    // 0x47.
    return {virtualKey, scanCode | (extended ? KeyFlags::ExtendedKey : 0) | repeat};
}

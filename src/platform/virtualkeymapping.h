#pragma once

#include <Qt>
#include <QtGlobal>

class QKeyEvent;

/** A key press as this desktop reports it. */
struct NativeKeyPress
{
    int key = 0; // Qt::Key
    Qt::KeyboardModifiers modifiers;
    quint32 nativeScanCode = 0; // the X11/Wayland key code: the evdev code + 8; 0 when unknown
    bool autoRepeat = false;

    static NativeKeyPress fromEvent(const QKeyEvent &event);
    // The press of an X key code with the keysym the keyboard map gives it, named as Qt would
    // name it in a key event: for keys pressed while another program has the focus.
    static NativeKeyPress fromX11Keysym(quint32 keysym, quint32 keyCode);
};

/** A key press as project files store keys and as the presenter remotes are told apart. */
struct WindowsKeyPress
{
    int virtualKey = 0; // 0 when the key has no virtual-key code
    // The scan code in the low byte, ExtendedKey for the keys of the grey block and the arrows,
    // RepeatedKey while the key is held down.
    int flags = 0;

    friend bool operator==(const WindowsKeyPress &, const WindowsKeyPress &) = default;
};

namespace KeyFlags {
constexpr int ExtendedKey = 0x100;
constexpr int RepeatedKey = 0x4000;
} // namespace KeyFlags

// The scan code is the evdev code (native code - 8), which equals the PC keyboard's set-1 scan
// code for the main block; the grey keys and the arrows get their set-1 code with
// ExtendedKey. Media keys carry scan code 0 with ExtendedKey, as a consumer-control remote
// sends them. Without a native code (synthesised events) the scan code is 0. A digit or letter
// key is known by its place on the keyboard when the layout gives it no Latin character, so
// that own keys keep working on every layout. The native virtual key (the X keysym) is not
// used: it tells nothing that Qt's key does not.
WindowsKeyPress TranslateToWindowsKey(const NativeKeyPress &press);

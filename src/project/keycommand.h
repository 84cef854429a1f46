#pragma once

#include "project/limits.h"

#include <QList>
#include <QString>

#include <array>
#include <span>

/** The presenter commands to which an own key can be bound; the value is the key slot. */
enum class KeyCommand : int {
    CmdStartSeries = 1,
    CmdPreviousSeries = 2,
    CmdNextSeries = 3,
    CmdLevelUp = 4,
    CmdGong = 5,
    CmdCaptureMode = 6,
    CmdRowMode = 7,
    CmdStartSeries1 = 8,
    CmdStartSeries10 = 17,
    CmdCloseWindow = 18,
    // A slot the Windows program stores but never binds: its files keep working there.
    CmdBlackScreen = 19,
};

/** Virtual-key codes, as project files and machine settings store keys. */
namespace VirtualKey {
constexpr int Backspace = 8;
constexpr int Tab = 9;
constexpr int Enter = 13;
constexpr int Shift = 16;
constexpr int Control = 17;
constexpr int Escape = 27;
constexpr int Space = 32;
constexpr int PageUp = 33;
constexpr int PageDown = 34;
constexpr int Left = 37;
constexpr int Up = 38;
constexpr int Right = 39;
constexpr int Down = 40;
constexpr int Digit0 = 48;
constexpr int Digit1 = 49;
constexpr int Numpad0 = 96;
constexpr int F1 = 112;
constexpr int F5 = 116;
constexpr int MediaPlayPause = 179;
constexpr int Period = 190;        // the main keyboard's '.', which remotes send for black
constexpr int NumpadDecimal = 110; // the keypad's '.'
constexpr int letter(char upperCase) { return upperCase; }
} // namespace VirtualKey

struct KeyCommandInfo
{
    KeyCommand command;
    int standsForKey; // the fixed key that an own key of this command acts as
    QString label;    // as the own-keys dialog names the command
    QString fixedKeys;
};

using OwnKeyCodes = std::array<int, Limits::kKeySlotCount>;

constexpr int kLastCommandSlot = int(KeyCommand::CmdBlackScreen);

// The commands in slot order, from slot 1.
std::array<KeyCommandInfo, kLastCommandSlot> keyCommandTable();

// The keys that reach us while a show of another program has the keyboard: the one-level-back
// key B and Escape, which end the show, when a presenter is allowed, and the black screen's
// keys always; each with its own key where one is bound.
QList<int> KeysTakenFromShows(const OwnKeyCodes &codes, bool presenterAllowed);
// What is taken besides from a show whose process is stopped, which answers none of its own
// keys: X and the keys that step or start rows, each of which then ends the show.
QList<int> KeysTakenFromStoppedShows();

// The key that a pressed key acts as: the fixed key of the first slot 1 to lastSlot bound to
// it, else the key itself. A lower slot wins when two slots hold the same code.
int ResolveOwnKey(const OwnKeyCodes &codes, int key, int lastSlot = kLastCommandSlot);

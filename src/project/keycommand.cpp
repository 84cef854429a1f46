/*
 * Ties the numbered command slots to virtual-key codes. One slot-to-key mapping serves both the
 * command table and the lookup of a pressed key, so the two cannot disagree. Two further functions
 * build lists of key codes to take from a show, adding own keys bound to black screen or one level
 * back.
 */
#include "project/keycommand.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("KeyCommand", text);
}

// Expects a slot from 1 to 19; any number without a case of its own falls into the digit formula,
// so slot 16 gives 49 + 8 = 57, the 9 key.
int standsForKey(int slot)
{
    switch (slot) {
    case 1:
        return VirtualKey::Enter;
    case 2:
        return VirtualKey::letter('P');
    case 3:
        return VirtualKey::letter('N');
    case 4:
        return VirtualKey::letter('B');
    case 5:
        return VirtualKey::letter('G');
    case 6:
        return VirtualKey::letter('C');
    case 7:
        return VirtualKey::letter('R');
    case 17:
        return VirtualKey::Digit0;
    case 18:
        return VirtualKey::letter('X');
    case 19:
        return VirtualKey::Period;
    default: // 8 to 16: the digits 1 to 9
        return VirtualKey::Digit1 + (slot - 8);
    }
}

} // namespace

// Built anew on each call, so the labels follow the translation installed at that moment.
std::array<KeyCommandInfo, kLastCommandSlot> keyCommandTable()
{
    std::array<KeyCommandInfo, kLastCommandSlot> table{{
        {KeyCommand::CmdStartSeries, 0, tr("Start show"), tr("Enter, F5, space bar")},
        {KeyCommand::CmdPreviousSeries, 0, tr("Select previous show"),
         tr("P, up, left, backspace, PgUp")},
        {KeyCommand::CmdNextSeries, 0, tr("Select next show"), tr("N, down, right, PgDn")},
        {KeyCommand::CmdLevelUp, 0, tr("One level back"), QStringLiteral("B")},
        {KeyCommand::CmdGong, 0, tr("Gong"), QStringLiteral("G")},
        {KeyCommand::CmdCaptureMode, 0, tr("Capture mode"), QStringLiteral("C")},
        {KeyCommand::CmdRowMode, 0, tr("Row mode"), QStringLiteral("R")},
    }};
    for (int n = 1; n <= 10; ++n) {
        // An entry sits one below its slot: n = 10 fills index 16 with slot 17, and 10 % 10 shows
        // its key as 0.
        table[6 + n] = {KeyCommand(7 + n), 0, tr("Start show %1").arg(n), QString::number(n % 10)};
    }
    table[17] = {KeyCommand::CmdCloseWindow, 0, tr("Close window"), QStringLiteral("X")};
    table[18] = {KeyCommand::CmdBlackScreen, 0, tr("Black screen"), QStringLiteral(".")};
    for (KeyCommandInfo &info : table)
        info.standsForKey = standsForKey(int(info.command));
    return table;
}

int ResolveOwnKey(const OwnKeyCodes &codes, int key, int lastSlot)
{
    for (int slot = 1; slot <= std::min(lastSlot, kLastCommandSlot); ++slot) {
        // Zero marks an unbound slot; without the first test, key 0 would match such a slot and
        // come back as a command's key.
        if (codes[slot] != 0 && codes[slot] == key)
            return standsForKey(slot);
    }
    return key;
}

QList<int> KeysTakenFromStoppedShows()
{
    using namespace VirtualKey;
    return {letter('X'), PageDown, PageUp, Right, Left, Down, Up, Enter, Space};
}

QList<int> KeysTakenFromShows(const OwnKeyCodes &codes, bool presenterAllowed)
{
    QList<int> keys{VirtualKey::Period, VirtualKey::NumpadDecimal};
    // The own key is added as its raw code, so one equal to a fixed key appears twice in the list.
    if (const int own = codes[size_t(KeyCommand::CmdBlackScreen)])
        keys.append(own);
    if (!presenterAllowed)
        return keys;
    keys.append({VirtualKey::letter('B'), VirtualKey::Escape});
    if (const int own = codes[size_t(KeyCommand::CmdLevelUp)])
        keys.append(own);
    return keys;
}

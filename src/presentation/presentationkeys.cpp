#include "presentation/presentationkeys.h"

#include "project/vorlentdataset.h"

namespace {

using namespace VirtualKey;

// The key flags by which the Maxxter / Action remote tells its gong button from the keys of a
// keyboard.
constexpr int kMaxxterEscapeFlags = 1;
constexpr int kMaxxterF5Flags = 63;
constexpr int kMaxxterPlayPauseFlags = 256;

constexpr int kLastNumpadDigit = Numpad0 + 9;

// Returns the key unchanged when the remote gives it no special meaning, which also covers a
// stored type outside the known four.
int remoteKey(int key, int flags, bool shift, RemoteType type)
{
    switch (type) {
    case RemoteType::LogitechFull:
        if (key == Escape || key == F5)
            return Enter;
        break;
    case RemoteType::LogitechSafe:
        if (key == F5)
            return Enter;
        break;
    case RemoteType::Kensington:
        // B without Shift starts the selected row on this remote, so going back a level takes
        // Shift+B.
        if (key == letter('B') && !shift)
            return Enter;
        break;
    case RemoteType::MaxxterAction:
        // The flags have to match as well: an F5 with other flags is left alone and starts the
        // selected row through the fixed table.
        if ((key == Escape && flags == kMaxxterEscapeFlags) ||
            (key == F5 && flags == kMaxxterF5Flags) ||
            (key == MediaPlayPause && flags == kMaxxterPlayPauseFlags))
            return letter('G');
        if (key == Tab)
            return Enter;
        break;
    }
    return key;
}

PresentationAction dispatch(int key, bool shift, bool ctrl)
{
    using Command = PresentationCommand;
    // Rows count from zero, so the 5 key gives row 4; the 0 key stands for the tenth series, row
    // 9.
    if (key >= Digit1 && key <= Digit1 + 8)
        return {Command::StartRow, key - Digit1};
    if (key >= Numpad0 + 1 && key <= kLastNumpadDigit)
        return {Command::StartRow, key - Numpad0 - 1};
    if (key == Digit0 || key == Numpad0)
        return {Command::StartRow, 9};
    switch (key) {
    case Enter:
    case Space:
    case F5:
        return {Command::StartSelected};
    case PageDown:
    case Right:
    case Down:
        return {Command::SelectNext};
    case Backspace:
    case PageUp:
    case Left:
    case Up:
        return {Command::SelectPrevious};
    case letter('G'):
        return {shift ? Command::GongBuiltIn : Command::Gong};
    case letter('P'): // only with Ctrl: without, it became Page Up
        return {Command::PauseAudio};
    case letter('L'):
        return {ctrl ? Command::LoopAudio : Command::None};
    case letter('S'):
        return {ctrl ? Command::StopAudio : Command::None};
    case letter('B'):
        return {Command::LevelBack};
    case letter('X'):
        return {Command::Close};
    default:
        return {};
    }
}

} // namespace

PresentationKeySettings PresentationKeySettings::from(const VorlentDataset &project)
{
    return {project.PresenterEigenToetsen, project.SerieRemoteToestaan != 0,
            project.SerieRemoteType};
}

PresentationAction PresentationActionForKey(int virtualKey, int keyFlags, bool shift, bool ctrl,
                                            const PresentationKeySettings &settings)
{
    const int key = ResolveOwnKey(settings.ownKeys, virtualKey);
    if (ctrl && key == letter('E'))
        return {PresentationCommand::OpenEditor};
    if (key == letter('C'))
        return {PresentationCommand::SwitchCaptureMode};
    if (key == letter('R'))
        return {shift ? PresentationCommand::SwitchRowModeSkipping
                      : PresentationCommand::SwitchRowMode};
    // A remote's blank button is harmless on any machine, so it needs no presenter allowed.
    if (key == Period || key == NumpadDecimal)
        return {PresentationCommand::BlackScreen};
    if (!settings.remoteAllowed)
        return {};

    int mapped = remoteKey(key, keyFlags, shift, RemoteType(settings.remoteType));
    if (mapped == key) {
        if (key == letter('P') && !ctrl)
            mapped = PageUp;
        else if (key == letter('N'))
            mapped = PageDown;
    }
    return dispatch(mapped, shift, ctrl);
}

PresentationAction PreviewActionForKey(int virtualKey, int keyFlags, bool shift,
                                       const PresentationKeySettings &settings)
{
    using Command = PresentationCommand;
    // Stands ahead of C and R here, so without a presenter even the mode switches do nothing in
    // the preview.
    if (!settings.remoteAllowed)
        return {};
    const int key = ResolveOwnKey(settings.ownKeys, virtualKey, int(KeyCommand::CmdStartSeries10));
    if (key == letter('C'))
        return {Command::SwitchCaptureMode};
    if (key == letter('R'))
        return {shift ? Command::SwitchRowModeSkipping : Command::SwitchRowMode};

    const int mapped = remoteKey(key, keyFlags, shift, RemoteType(settings.remoteType));
    // Has to be caught before the table, which would answer P with the audio pause.
    if (mapped == letter('P'))
        return {Command::SelectPrevious};
    if (mapped == letter('N'))
        return {Command::SelectNext};
    // Without Ctrl the fixed table holds no Ctrl command; Shift only picks the built-in gong,
    // which the preview does not sound.
    const PresentationAction action = dispatch(mapped, false, false);
    // Back closes the preview; the close key of the screen is not the preview's.
    if (action.command == Command::LevelBack)
        return {Command::Close};
    // Only X still arrives here as Close, because Back has already returned.
    if (action.command == Command::Close)
        return {};
    return action;
}

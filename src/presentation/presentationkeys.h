#pragma once

#include "project/keycommand.h"

class VorlentDataset;

/** The presenter remotes that the options know by "SerieRemoteType". */
enum class RemoteType : int
{
    LogitechFull = 0,
    LogitechSafe = 1,
    Kensington = 2,
    MaxxterAction = 3,
};

/** What a key does on the presentation screen. */
enum class PresentationCommand
{
    None,
    OpenEditor,
    SwitchCaptureMode,
    SwitchRowMode,         // on without skipping, or off
    SwitchRowModeSkipping, // on skipping empty rows and commands, or off
    StartRow,              // the row of PresentationAction::row
    StartSelected,
    Gong,
    GongBuiltIn,
    PauseAudio, // after a beep
    LoopAudio,
    StopAudio,
    LevelBack,
    Close,
    SelectNext,
    SelectPrevious,
    BlackScreen, // the projector goes black until the next key
};

struct PresentationAction
{
    PresentationCommand command = PresentationCommand::None;
    int row = -1;

    friend bool operator==(const PresentationAction &, const PresentationAction &) = default;
};

/** The project's settings that decide what a key does. */
struct PresentationKeySettings
{
    OwnKeyCodes ownKeys{};
    bool remoteAllowed = false; // SerieRemoteToestaan
    int remoteType = 0;         // SerieRemoteType

    static PresentationKeySettings from(const VorlentDataset &project);
};

// A key press on the presentation screen: the virtual-key code and key flags of the key,
// whether Shift and Ctrl are held. Own keys act as the keys they stand for; C, R, Ctrl+E and
// the black screen (either '.') always work; everything else only while a presenter is allowed,
// after the remote's keys are mapped onto the fixed ones.
PresentationAction PresentationActionForKey(int virtualKey, int keyFlags, bool shift, bool ctrl,
                                            const PresentationKeySettings &settings);

// A key press in the preview: own keys up to the tenth series (the close-window key is not
// honoured), and nothing at all unless a presenter is allowed. P and N move the selection with
// or without Ctrl; the audio and editor keys with Ctrl, X and Shift+G do nothing; B (Close)
// ends the preview.
PresentationAction PreviewActionForKey(int virtualKey, int keyFlags, bool shift,
                                       const PresentationKeySettings &settings);

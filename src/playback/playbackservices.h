#pragma once

#include <QString>

class AudioEngine;
class Clock;
class KeyboardState;
class MessageSink;
class PictureViewer;
class ProcessLauncher;
class ScreenBlanker;
class ShowKeyGrab;
class ShowWindows;
class SoundEffects;

/** The outside world as playback sees it; tests hand in their own. */
struct PlaybackServices
{
    const Clock &clock;
    ProcessLauncher &processes;
    AudioEngine &audio;
    SoundEffects &sounds;
    const KeyboardState &keyboard;
    MessageSink &messages;
    PictureViewer *viewer = nullptr;    // none where no image viewer was made
    ShowWindows *showWindows = nullptr; // none where shows open where they like
    QString runningOrderFolder;         // where the evenings are kept; empty: not kept
    ScreenBlanker *blanker = nullptr;   // none where the projector cannot be made black
    ShowKeyGrab *showKeys = nullptr;    // none where a show keeps every key it gets
};

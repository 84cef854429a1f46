#pragma once

class KeyboardState;
class SoundEffects;
class SoundNotices;
class VorlentDataset;

/**
 * The presenter's sounds: the gong and the beep. The gong is the project's own sound
 * (GongWavPath, beside the project, or beside the executable before any project is loaded),
 * else the built-in bell; holding the left Shift key, or asking for it, forces the bell.
 * Without a sound device both stay silent, and SoundNotices says so.
 */
class Gong
{
public:
    Gong(const VorlentDataset &project, SoundEffects &sounds, const KeyboardState &keyboard,
         SoundNotices &notices);

    void play(bool forceBuiltIn);
    // The short signal of the presenter's keys: no next row to start, the audio paused.
    void beep();

private:
    // False, and said, when there is no sound device.
    bool canSound();

    const VorlentDataset &m_project;
    SoundEffects &m_sounds;
    const KeyboardState &m_keyboard;
    SoundNotices &m_notices;
};

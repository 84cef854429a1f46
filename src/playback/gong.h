#pragma once

class KeyboardState;
class SoundEffects;
class VorlentDataset;

/**
 * The gong: the project's own sound (GongWavPath, beside the project, or beside the executable
 * before any project is loaded), else the built-in bell. Holding the left Shift key, or asking
 * for it, forces the bell.
 */
class Gong
{
public:
    Gong(const VorlentDataset &project, SoundEffects &sounds, const KeyboardState &keyboard);

    void play(bool forceBuiltIn);

private:
    const VorlentDataset &m_project;
    SoundEffects &m_sounds;
    const KeyboardState &m_keyboard;
};

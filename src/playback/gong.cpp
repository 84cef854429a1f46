#include "playback/gong.h"

#include "platform/keyboardstate.h"
#include "playback/filekinds.h"
#include "playback/soundeffects.h"
#include "project/vorlentdataset.h"

Gong::Gong(const VorlentDataset &project, SoundEffects &sounds, const KeyboardState &keyboard)
    : m_project(project), m_sounds(sounds), m_keyboard(keyboard)
{
}

void Gong::play(bool forceBuiltIn)
{
    // A file that cannot be played stays silent: the bell is no fallback for a broken file.
    if (!forceBuiltIn && FileExists(m_project.GongWavPath) && !m_keyboard.leftShiftHeld())
        m_sounds.playFile(m_project.GongWavPath);
    else
        m_sounds.playBell();
}

#include "playback/gong.h"

#include "platform/keyboardstate.h"
#include "playback/filekinds.h"
#include "playback/soundeffects.h"
#include "playback/soundnotices.h"
#include "project/vorlentdataset.h"

Gong::Gong(const VorlentDataset &project, SoundEffects &sounds, const KeyboardState &keyboard,
           SoundNotices &notices)
    : m_project(project), m_sounds(sounds), m_keyboard(keyboard), m_notices(notices)
{
}

bool Gong::canSound()
{
    if (m_sounds.isAvailable())
        return true;
    m_notices.effectsSilent();
    return false;
}

void Gong::play(bool forceBuiltIn)
{
    if (!canSound())
        return;
    // A file that cannot be played stays silent: the bell is no fallback for a broken file.
    if (!forceBuiltIn && FileExists(m_project.GongWavPath) && !m_keyboard.leftShiftHeld())
        m_sounds.playFile(m_project.GongWavPath);
    else
        m_sounds.playBell();
}

void Gong::beep()
{
    if (canSound())
        m_sounds.beep();
}

/*
 * Reports a missing sound device to the log and the editor through one helper, which keeps
 * separate flags for each kind of sound.
 */
#include "playback/soundnotices.h"

#include "platform/logging.h"
#include "playback/serieshosts.h"

SoundNotices::SoundNotices(const SeriesHosts &hosts) : m_hosts(hosts) {}

void SoundNotices::musicThroughDesktop()
{
    tell(m_music, QT_TR_NOOP("No sound device: music plays through the desktop's player."));
}

void SoundNotices::effectsSilent()
{
    tell(m_effects, QT_TR_NOOP("No sound device: the gong is silent."));
}

void SoundNotices::tell(Told &told, const char *source)
{
    if (!told.logged) {
        qCWarning(lcAudio, "%s", source);
        told.logged = true;
    }
    // Without an editor (the presentation-only way) the log alone has said it.
    EditorHost *editor = m_hosts.editor;
    // The host is looked up on each call, so a notice already logged can still be shown later.
    if (told.shown || !editor)
        return;
    editor->showNotice(tr(source));
    told.shown = true;
}

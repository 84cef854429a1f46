/*
 * Both public calls hand their own record to tell, which logs first, then prefers the editor and
 * falls back on the presenter's note; separate records keep music news from using up the gong's.
 */
#include "playback/soundnotices.h"

#include "platform/logging.h"
#include "playback/serieshosts.h"

SoundNotices::SoundNotices(const SeriesHosts &hosts) : m_hosts(hosts) {}

void SoundNotices::musicThroughDesktop()
{
    tell(m_music, QT_TR_NOOP("No sound device: music plays through the desktop's player."),
         WithoutEditor::PresenterNote);
}

void SoundNotices::effectsSilent()
{
    tell(m_effects, QT_TR_NOOP("No sound device: the gong is silent."), WithoutEditor::LogOnly);
}

void SoundNotices::tell(Told &told, const char *source, WithoutEditor withoutEditor)
{
    if (!told.logged) {
        qCWarning(lcAudio, "%s", source);
        told.logged = true;
    }
    if (EditorHost *editor = m_hosts.editor) {
        if (!told.shown)
            editor->showNotice(tr(source));
        // Kept apart from logged, so news logged without an editor still reaches one present at a
        // later call.
        told.shown = true;
        return;
    }
    PresentationHost *presentation = m_hosts.presentation;
    if (withoutEditor == WithoutEditor::LogOnly || told.noted || !presentation ||
        !presentation->holdsTheAudience())
        return;
    presentation->showPresenterNote(tr(source));
    told.noted = true;
}

#pragma once

#include <QCoreApplication>
#include <QString>

struct SeriesHosts;

/**
 * Says what a missing sound device changed, once per run for each kind: an audio row that
 * internal audio would play goes to the desktop's player, and the gong or the beep stays
 * silent. The log says it the first time; the editor shows it in its status the first time it
 * is there to show it. Without an editor, the music's news goes to the presenter's note on the
 * laptop once, while the presentation holds the audience: a music row that only flashes the
 * player would otherwise end without a word. The audience never sees it, and a silent gong
 * is not worth a note.
 */
class SoundNotices
{
    Q_DECLARE_TR_FUNCTIONS(SoundNotices)

public:
    explicit SoundNotices(const SeriesHosts &hosts);

    void musicThroughDesktop();
    void effectsSilent();

private:
    struct Told
    {
        bool logged = false;
        bool shown = false;
        bool noted = false; // on the presenter's note
    };
    enum class WithoutEditor
    {
        LogOnly,
        PresenterNote
    };

    // source is the English text of the log, and the key of the editor's translated notice.
    void tell(Told &told, const char *source, WithoutEditor withoutEditor);

    const SeriesHosts &m_hosts;
    Told m_music;
    Told m_effects;
};

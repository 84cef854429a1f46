#pragma once

#include <QCoreApplication>
#include <QString>

struct SeriesHosts;

/**
 * Says what a missing sound device changed, once per run for each kind: an audio row that
 * internal audio would play goes to the desktop's player, and the gong or the beep stays
 * silent. The log says it the first time; the editor shows it in its status the first time it
 * is there to show it. The presentation never does: the audience need not know.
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
    };

    // source is the English text of the log, and the key of the editor's translated notice.
    void tell(Told &told, const char *source);

    const SeriesHosts &m_hosts;
    Told m_music;
    Told m_effects;
};

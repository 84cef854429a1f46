/*
 * A process-wide Qt message handler stores matching lines; other messages are dropped until the
 * destructor puts the previous handler back.
 */
#pragma once

#include <QStringList>
#include <QtGlobal>

/** Keeps the lines of the audio log (vorlent.audio) while it lives. */
class AudioLog
{
public:
    AudioLog() : m_previous(qInstallMessageHandler(&AudioLog::keep)) { s_lines.clear(); }
    ~AudioLog() { qInstallMessageHandler(m_previous); }
    AudioLog(const AudioLog &) = delete;
    AudioLog &operator=(const AudioLog &) = delete;

    QStringList lines() const { return s_lines; }

private:
    static void keep(QtMsgType, const QMessageLogContext &context, const QString &text)
    {
        if (qstrcmp(context.category, "vorlent.audio") == 0)
            s_lines.append(text);
    }

    /* Static because the handler is a plain function without an object; a new AudioLog empties it. */
    inline static QStringList s_lines;
    QtMessageHandler m_previous;
};

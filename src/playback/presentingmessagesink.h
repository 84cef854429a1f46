#pragma once

#include "project/messagesink.h"

struct SeriesHosts;

/**
 * Where the messages of the evening go. While the presentation is in front of the audience a
 * warning or an error must not take the keyboard from it, or the presenter's remote would do
 * nothing until someone at the laptop closed a box: it goes to the editor's status line when
 * there is an editor, else to a note on the presenter's monitor. The log has every message.
 * Before and after the presentation, while the editor is open over it (the user looks at the
 * editor then, and its keys are the editor's anyway), and for what the presenter asked to see,
 * boxes as ever.
 */
class PresentingMessageSink : public MessageSink
{
public:
    explicit PresentingMessageSink(MessageSink &boxes);

    // The windows of the run, once they exist; null when they are gone.
    void follow(const SeriesHosts *hosts) { m_hosts = hosts; }

    void showMessage(Kind kind, const QString &text) override;

private:
    MessageSink &m_boxes;
    const SeriesHosts *m_hosts = nullptr;
};

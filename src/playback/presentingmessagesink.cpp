/*
 * Picks the place of each message anew from the hosts last given to follow(): with none, or no
 * presentation among them, a box is shown, so the sink also works before and after a run.
 */
#include "playback/presentingmessagesink.h"

#include "platform/logging.h"
#include "playback/serieshosts.h"

#include <QString>

PresentingMessageSink::PresentingMessageSink(MessageSink &boxes) : m_boxes(boxes) {}

void PresentingMessageSink::showMessage(Kind kind, const QString &text)
{
    qCInfo(lcPlayback).noquote() << "message:" << text;
    PresentationHost *presentation = m_hosts ? m_hosts->presentation : nullptr;
    if (kind == Kind::Information || !presentation || !presentation->holdsTheAudience()) {
        m_boxes.showMessage(kind, text);
        return;
    }
    if (EditorHost *editor = m_hosts->editor)
        editor->showNotice(text.simplified()); // the status line holds one line
    else
        presentation->showPresenterNote(text);
}

/*
 * Keeps each message as one line by turning line breaks into spaces.
 */
#include "evening/collectingmessagesink.h"

void CollectingMessageSink::showMessage(Kind, const QString &text)
{
    m_messages.append(QString(text).replace(u'\n', u' '));
}

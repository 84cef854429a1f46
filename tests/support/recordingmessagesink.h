#pragma once

#include "project/messagesink.h"

#include <QStringList>

/** Keeps the messages the code under test wanted to show. */
class RecordingMessageSink : public MessageSink
{
public:
    void showMessage(Kind, const QString &text) override { messages.append(text); }
    QStringList messages;
};

#pragma once

#include "project/messagesink.h"

#include <QStringList>

/** Keeps what loading a nested project has to say, one line each, instead of showing it. */
class CollectingMessageSink final : public MessageSink
{
public:
    void showMessage(Kind kind, const QString &text) override;

    const QStringList &messages() const { return m_messages; }

private:
    QStringList m_messages;
};

#pragma once

#include "project/messagesink.h"

class QTextStream;

/** Prints the messages a user must see on a console, one line each, for the command-line tools. */
class ConsoleMessageSink : public MessageSink
{
public:
    explicit ConsoleMessageSink(QTextStream &out);
    void showMessage(Kind kind, const QString &text) override;

private:
    QTextStream &m_out;
};

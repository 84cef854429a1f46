#pragma once

#include <QString>

/**
 * Where the core hands the messages a user must see. The GUI shows them as message boxes;
 * the command line prints them; tests record them.
 */
class MessageSink
{
public:
    enum class Kind { Information, Warning, Error };

    virtual ~MessageSink() = default;
    virtual void showMessage(Kind kind, const QString &text) = 0;
};

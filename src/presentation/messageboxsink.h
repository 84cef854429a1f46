#pragma once

#include "project/messagesink.h"

class QWidget;

/** Shows each message in a modal message box over the given window. */
class MessageBoxSink : public MessageSink
{
public:
    explicit MessageBoxSink(QWidget *parent = nullptr);
    void showMessage(Kind kind, const QString &text) override;

private:
    QWidget *m_parent;
};

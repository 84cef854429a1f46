#pragma once

#include "project/messagesink.h"

#include <QPointer>

class QWidget;

/**
 * Shows each message in a modal message box over the window the user looks at: an open modal
 * dialog (the editor opened over the presentation) before the given window, and without a
 * given window the active one. A box left under a modal dialog could neither be seen nor be
 * answered, and the dialog would look frozen.
 */
class MessageBoxSink : public MessageSink
{
public:
    explicit MessageBoxSink(QWidget *parent = nullptr);
    void showMessage(Kind kind, const QString &text) override;

    // The window the next box goes over; null when there is none to go over.
    QWidget *boxParent() const;

private:
    QPointer<QWidget> m_parent;
};

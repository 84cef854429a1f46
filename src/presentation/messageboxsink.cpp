/*
 * Shows each kind of message through the matching static QMessageBox call under one title; these
 * calls are modal, so showMessage returns only after the box is closed.
 */
#include "presentation/messageboxsink.h"

#include <QMessageBox>

MessageBoxSink::MessageBoxSink(QWidget *parent) : m_parent(parent) {}

void MessageBoxSink::showMessage(Kind kind, const QString &text)
{
    const QString title = QStringLiteral("Vorlent");
    switch (kind) {
    case Kind::Information:
        QMessageBox::information(m_parent, title, text);
        break;
    case Kind::Warning:
        QMessageBox::warning(m_parent, title, text);
        break;
    case Kind::Error:
        QMessageBox::critical(m_parent, title, text);
        break;
    }
}

/*
 * Picks the window a message belongs over at the moment it is shown, then opens a modal box with
 * the icon of its kind.
 */
#include "presentation/messageboxsink.h"

#include <QApplication>
#include <QMessageBox>

MessageBoxSink::MessageBoxSink(QWidget *parent) : m_parent(parent) {}

QWidget *MessageBoxSink::boxParent() const
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    // The QPointer turns null once that window is destroyed, so a later message falls through to
    // the active window.
    if (m_parent)
        return m_parent;
    return QApplication::activeWindow();
}

void MessageBoxSink::showMessage(Kind kind, const QString &text)
{
    QWidget *parent = boxParent();
    const QString title = QStringLiteral("Vorlent");
    switch (kind) {
    case Kind::Information:
        QMessageBox::information(parent, title, text);
        break;
    case Kind::Warning:
        QMessageBox::warning(parent, title, text);
        break;
    case Kind::Error:
        QMessageBox::critical(parent, title, text);
        break;
    }
}

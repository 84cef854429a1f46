#include "app/immediatemnemonics.h"

#include <QAbstractButton>
#include <QShortcutEvent>

bool ImmediateMnemonics::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Shortcut)
        return false;
    auto *button = qobject_cast<QAbstractButton *>(watched);
    // An ambiguous mnemonic (two controls with the same letter) only moves the focus; Qt does
    // that part as it is.
    if (!button || static_cast<QShortcutEvent *>(event)->isAmbiguous())
        return false;
    // As a mouse click on it would, a checkable button takes the focus.
    if (button->isCheckable() && (button->focusPolicy() & Qt::ClickFocus))
        button->setFocus(Qt::ShortcutFocusReason);
    button->click();
    return true;
}

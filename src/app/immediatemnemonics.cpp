#include "app/immediatemnemonics.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QShortcutEvent>
#include <QTextEdit>

namespace {

// Alt+letter that no control claims reaches the field with the focus as a plain key, and Qt's
// fields type its letter: Alt+J aimed at "Ja" put a "j" in the field. Ctrl+Alt stays, as
// some keyboards type characters with it.
bool isUnclaimedAltLetterInField(QObject *watched, const QKeyEvent &key)
{
    const Qt::KeyboardModifiers modifiers = key.modifiers();
    if (!(modifiers & Qt::AltModifier) || (modifiers & (Qt::ControlModifier | Qt::MetaModifier)))
        return false;
    if (key.text().isEmpty() || !key.text().at(0).isPrint())
        return false;
    return qobject_cast<QLineEdit *>(watched) || qobject_cast<QAbstractSpinBox *>(watched) ||
           qobject_cast<QTextEdit *>(watched) || qobject_cast<QPlainTextEdit *>(watched);
}

} // namespace

bool ImmediateMnemonics::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress)
        return isUnclaimedAltLetterInField(watched, *static_cast<QKeyEvent *>(event));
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

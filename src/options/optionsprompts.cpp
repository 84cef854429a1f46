/*
 * Answers the options dialog's requests with modal Qt dialogs: each call blocks until the user
 * closes the box, and then returns the choice as a plain value.
 */
#include "options/optionsprompts.h"

#include "options/filedialogs.h"

#include <QColorDialog>
#include <QMessageBox>

namespace {

const QString kCaption = QStringLiteral("Vorlent");

} // namespace

bool DialogOptionsPrompts::askYesNo(QWidget *parent, const QString &text)
{
    // Escape counts as No here, since No is the only button with a refusing role, so only a
    // deliberate Yes gives true.
    return QMessageBox::question(parent, kCaption, text, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

void DialogOptionsPrompts::showWarning(QWidget *parent, const QString &text)
{
    QMessageBox::warning(parent, kCaption, text);
}

void DialogOptionsPrompts::showInformation(QWidget *parent, const QString &text)
{
    QMessageBox::information(parent, kCaption, text);
}

std::optional<QColor> DialogOptionsPrompts::chooseColour(QWidget *parent, const QColor &initial)
{
    QColorDialog dialog(initial, parent);
    // Cancelling gives nullopt and not the initial colour, so the caller can tell it from choosing
    // the same colour again.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.selectedColor();
}

QString DialogOptionsPrompts::chooseExistingFile(QWidget *parent, const QString &initialPath,
                                                 const QString &filter,
                                                 const QString &defaultSuffix)
{
    return ChooseExistingFileInDialog(parent, initialPath, filter, defaultSuffix);
}

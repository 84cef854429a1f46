#include "options/filedialogs.h"

#include <QFileDialog>

namespace {

QString chosenFile(QFileDialog &dialog, const QString &initialPath, const QString &defaultSuffix)
{
    dialog.setDefaultSuffix(defaultSuffix);
    if (!initialPath.isEmpty())
        dialog.selectFile(initialPath);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

QString ChooseExistingFileInDialog(QWidget *parent, const QString &initialPath,
                                   const QString &filter, const QString &defaultSuffix)
{
    QFileDialog dialog(parent, QString(), initialPath, filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    return chosenFile(dialog, initialPath, defaultSuffix);
}

QString ChooseFileToSaveInDialog(QWidget *parent, const QString &title, const QString &initialPath,
                                 const QString &filter, const QString &defaultSuffix)
{
    QFileDialog dialog(parent, title, initialPath, filter);
    dialog.setObjectName(QStringLiteral("saveAsDialog"));
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    return chosenFile(dialog, initialPath, defaultSuffix);
}

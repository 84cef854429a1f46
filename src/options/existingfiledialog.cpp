/*
 * Runs a file-open dialog for one existing file and returns its path, or an empty string if the
 * dialog is cancelled or yields no file.
 */
#include "options/existingfiledialog.h"

#include <QFileDialog>

QString ChooseExistingFileInDialog(QWidget *parent, const QString &initialPath,
                                   const QString &filter, const QString &defaultSuffix)
{
    QFileDialog dialog(parent, QString(), initialPath, filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setDefaultSuffix(defaultSuffix);
    if (!initialPath.isEmpty())
        dialog.selectFile(initialPath);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

/*
 * Runs the desktop's dialogs for opening files, choosing a folder and saving, and returns the
 * chosen paths. The functions for files each set the mode of their own QFileDialog and leave
 * running it to chosenFiles, directly or through chosenFile; the folder dialog is Qt's ready-made
 * one.
 */
#include "options/filedialogs.h"

#include <QFileDialog>

namespace {

// Expects the file and accept modes to be set already, and blocks until the user closes the
// dialog.
QStringList chosenFiles(QFileDialog &dialog, const QString &initialPath,
                        const QString &defaultSuffix)
{
    // Added to a name typed without an extension: "show" with the suffix "vrl" becomes "show.vrl".
    dialog.setDefaultSuffix(defaultSuffix);
    if (!initialPath.isEmpty())
        dialog.selectFile(initialPath);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}

QString chosenFile(QFileDialog &dialog, const QString &initialPath, const QString &defaultSuffix)
{
    const QStringList files = chosenFiles(dialog, initialPath, defaultSuffix);
    // The list is empty after a cancel, so the first element may not be taken unchecked.
    return files.isEmpty() ? QString() : files.constFirst();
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

QStringList ChooseExistingFilesInDialog(QWidget *parent, const QString &initialPath,
                                        const QString &filter, const QString &defaultSuffix)
{
    QFileDialog dialog(parent, QString(), initialPath, filter);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    return chosenFiles(dialog, initialPath, defaultSuffix);
}

QString ChooseFolderInDialog(QWidget *parent, const QString &title, const QString &initialPath)
{
    return QFileDialog::getExistingDirectory(parent, title, initialPath);
}

QString ChooseFileToSaveInDialog(QWidget *parent, const QString &title, const QString &initialPath,
                                 const QString &filter, const QString &defaultSuffix)
{
    QFileDialog dialog(parent, title, initialPath, filter);
    dialog.setObjectName(QStringLiteral("saveAsDialog"));
    // Allows a name that does not exist yet, which the open dialogs refuse.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    return chosenFile(dialog, initialPath, defaultSuffix);
}

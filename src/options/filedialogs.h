#pragma once

#include <QStringList>

class QWidget;

// The desktop's file-open dialog for one file that must exist, starting at initialPath; empty
// when the user cancels.
QString ChooseExistingFileInDialog(QWidget *parent, const QString &initialPath,
                                   const QString &filter, const QString &defaultSuffix);

// The same for one or more files, each of which must exist; empty when the user cancels.
QStringList ChooseExistingFilesInDialog(QWidget *parent, const QString &initialPath,
                                        const QString &filter, const QString &defaultSuffix);

// The desktop's dialog for a folder that exists, titled title; empty when the user cancels.
QString ChooseFolderInDialog(QWidget *parent, const QString &title, const QString &initialPath);

// The desktop's save dialog, titled title, starting at initialPath; it asks before an existing
// file is replaced. Empty when the user cancels.
QString ChooseFileToSaveInDialog(QWidget *parent, const QString &title, const QString &initialPath,
                                 const QString &filter, const QString &defaultSuffix);

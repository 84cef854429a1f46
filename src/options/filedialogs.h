#pragma once

#include <QString>

class QWidget;

// The desktop's file-open dialog for one file that must exist, starting at initialPath; empty
// when the user cancels.
QString ChooseExistingFileInDialog(QWidget *parent, const QString &initialPath,
                                   const QString &filter, const QString &defaultSuffix);

// The desktop's save dialog, titled title, starting at initialPath; it asks before an existing
// file is replaced. Empty when the user cancels.
QString ChooseFileToSaveInDialog(QWidget *parent, const QString &title, const QString &initialPath,
                                 const QString &filter, const QString &defaultSuffix);

#pragma once

#include <QString>

class QWidget;

// The desktop's file-open dialog for one file that must exist, starting at initialPath; empty
// when the user cancels.
QString ChooseExistingFileInDialog(QWidget *parent, const QString &initialPath,
                                   const QString &filter, const QString &defaultSuffix);

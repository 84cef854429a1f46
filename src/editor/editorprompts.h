#pragma once

#include "editor/seriesfilemenu.h"

#include <QStringList>

#include <optional>

class QPushButton;
class QWidget;

/**
 * The editor's questions, messages and file choosers. The dialog asks through this, so tests
 * answer without a modal box.
 */
class EditorPrompts
{
public:
    enum class Answer
    {
        Yes,
        No,
        Cancel
    };

    virtual ~EditorPrompts() = default;

    // Yes and No, No being the default.
    virtual Answer askYesNo(QWidget *parent, const QString &text) = 0;
    // Yes, No and Cancel, No being the default.
    virtual Answer askYesNoCancel(QWidget *parent, const QString &text) = 0;
    virtual void showStop(QWidget *parent, const QString &text) = 0;
    // A report of many lines (the evening's check), readable and selectable, until closed.
    virtual void showReport(QWidget *parent, const QString &title, const QString &text) = 0;
    // An existing file, or an empty text when the user cancels. filter and defaultSuffix are in
    // Qt's form.
    virtual QString chooseExistingFile(QWidget *parent, const QString &initialPath,
                                       const QString &filter, const QString &defaultSuffix) = 0;
    // One or more existing files, in the order the dialog gives them; empty when the user
    // cancels.
    virtual QStringList chooseExistingFiles(QWidget *parent, const QString &initialPath,
                                            const QString &filter,
                                            const QString &defaultSuffix) = 0;
    // An existing folder, or an empty text when the user cancels.
    virtual QString chooseFolder(QWidget *parent, const QString &title,
                                 const QString &initialPath) = 0;
    // A file to write (Save as); the dialog asks before an existing file is replaced. Empty
    // when the user cancels.
    virtual QString chooseSaveFile(QWidget *parent, const QString &initialPath,
                                   const QString &filter, const QString &defaultSuffix) = 0;
    // The menu of a row's folder button, below the button; nothing when it is closed unchosen.
    virtual std::optional<SeriesFileChoice> chooseSeriesFile(QPushButton *button,
                                                             bool advancedOptions) = 0;
};

/** Qt's message boxes and file dialog. */
class DialogPrompts final : public EditorPrompts
{
public:
    Answer askYesNo(QWidget *parent, const QString &text) override;
    Answer askYesNoCancel(QWidget *parent, const QString &text) override;
    void showStop(QWidget *parent, const QString &text) override;
    void showReport(QWidget *parent, const QString &title, const QString &text) override;
    QString chooseExistingFile(QWidget *parent, const QString &initialPath, const QString &filter,
                               const QString &defaultSuffix) override;
    QStringList chooseExistingFiles(QWidget *parent, const QString &initialPath,
                                    const QString &filter, const QString &defaultSuffix) override;
    QString chooseFolder(QWidget *parent, const QString &title,
                         const QString &initialPath) override;
    QString chooseSaveFile(QWidget *parent, const QString &initialPath, const QString &filter,
                           const QString &defaultSuffix) override;
    std::optional<SeriesFileChoice> chooseSeriesFile(QPushButton *button,
                                                     bool advancedOptions) override;
};

#pragma once

#include <QString>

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
    // An existing file, or an empty text when the user cancels. filter and defaultSuffix are in
    // Qt's form.
    virtual QString chooseExistingFile(QWidget *parent, const QString &initialPath,
                                       const QString &filter, const QString &defaultSuffix) = 0;
    // A file to write (Save as); the dialog asks before an existing file is replaced. Empty
    // when the user cancels.
    virtual QString chooseSaveFile(QWidget *parent, const QString &initialPath,
                                   const QString &filter, const QString &defaultSuffix) = 0;
};

/** Qt's message boxes and file dialog. */
class DialogPrompts final : public EditorPrompts
{
public:
    Answer askYesNo(QWidget *parent, const QString &text) override;
    Answer askYesNoCancel(QWidget *parent, const QString &text) override;
    void showStop(QWidget *parent, const QString &text) override;
    QString chooseExistingFile(QWidget *parent, const QString &initialPath, const QString &filter,
                               const QString &defaultSuffix) override;
    QString chooseSaveFile(QWidget *parent, const QString &initialPath, const QString &filter,
                           const QString &defaultSuffix) override;
};

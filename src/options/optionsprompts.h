#pragma once

#include <QColor>
#include <QString>

#include <optional>

class QWidget;

/**
 * The options dialog's questions, messages, colour and picture choosers. The dialog asks
 * through this, so tests answer without a modal box.
 */
class OptionsPrompts
{
public:
    virtual ~OptionsPrompts() = default;

    // Yes and No, No being the default; true for Yes.
    virtual bool askYesNo(QWidget *parent, const QString &text) = 0;
    // A message with an OK button; information shows the information icon, else a warning.
    virtual void showWarning(QWidget *parent, const QString &text) = 0;
    virtual void showInformation(QWidget *parent, const QString &text) = 0;
    // The colour chosen, or nothing when the user cancels.
    virtual std::optional<QColor> chooseColour(QWidget *parent, const QColor &initial) = 0;
    // An existing file, or an empty text when the user cancels; filter and defaultSuffix are
    // in Qt's form.
    virtual QString chooseExistingFile(QWidget *parent, const QString &initialPath,
                                       const QString &filter, const QString &defaultSuffix) = 0;
};

/** Qt's message boxes, colour dialog and file dialog. */
class DialogOptionsPrompts final : public OptionsPrompts
{
public:
    bool askYesNo(QWidget *parent, const QString &text) override;
    void showWarning(QWidget *parent, const QString &text) override;
    void showInformation(QWidget *parent, const QString &text) override;
    std::optional<QColor> chooseColour(QWidget *parent, const QColor &initial) override;
    QString chooseExistingFile(QWidget *parent, const QString &initialPath, const QString &filter,
                               const QString &defaultSuffix) override;
};

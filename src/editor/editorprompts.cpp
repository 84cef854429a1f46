/*
 * Puts the editor's questions to the user in Qt's message boxes, a menu and a report dialog, and
 * hands the outcome back as a plain return value. Message box results pass through one translation
 * to Answer, while choosing files and folders is passed on to the functions of
 * options/filedialogs.h. The report and the menu live on the stack for a single call, which blocks
 * until the user is done.
 */
#include "editor/editorprompts.h"

#include "options/filedialogs.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Whatever is not Yes or No counts as Cancel, so an unexpected button never passes for consent.
EditorPrompts::Answer answerOf(int button)
{
    switch (button) {
    case QMessageBox::Yes:
        return EditorPrompts::Answer::Yes;
    case QMessageBox::No:
        return EditorPrompts::Answer::No;
    default:
        return EditorPrompts::Answer::Cancel;
    }
}

const QString kCaption = QStringLiteral("Vorlent");
constexpr int kReportWidth = 860;
constexpr int kReportHeight = 520;

} // namespace

// Escape or closing this box gives No, since Qt takes the sole button with the No role as the
// escape button.
EditorPrompts::Answer DialogPrompts::askYesNo(QWidget *parent, const QString &text)
{
    return answerOf(QMessageBox::question(parent, kCaption, text,
                                          QMessageBox::Yes | QMessageBox::No, QMessageBox::No));
}

// Here Escape gives Cancel, so callers can tell breaking off from a deliberate No.
EditorPrompts::Answer DialogPrompts::askYesNoCancel(QWidget *parent, const QString &text)
{
    return answerOf(QMessageBox::question(parent, kCaption, text,
                                          QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                          QMessageBox::No));
}

void DialogPrompts::showStop(QWidget *parent, const QString &text)
{
    QMessageBox::critical(parent, kCaption, text);
}

QString DialogPrompts::chooseExistingFile(QWidget *parent, const QString &initialPath,
                                          const QString &filter, const QString &defaultSuffix)
{
    return ChooseExistingFileInDialog(parent, initialPath, filter, defaultSuffix);
}

QString DialogPrompts::chooseSaveFile(QWidget *parent, const QString &initialPath,
                                      const QString &filter, const QString &defaultSuffix)
{
    // The context and the text together are the key of the translation; changing either one loses
    // it and shows the English text.
    return ChooseFileToSaveInDialog(parent, QCoreApplication::translate("CQuorvelDlg", "Save as"),
                                    initialPath, filter, defaultSuffix);
}

QStringList DialogPrompts::chooseExistingFiles(QWidget *parent, const QString &initialPath,
                                               const QString &filter, const QString &defaultSuffix)
{
    return ChooseExistingFilesInDialog(parent, initialPath, filter, defaultSuffix);
}

void DialogPrompts::showReport(QWidget *parent, const QString &title, const QString &text)
{
    // The layout, text field and buttons are children of this dialog and are deleted with it on
    // return.
    QDialog dialog(parent);
    dialog.setWindowTitle(title);
    auto *layout = new QVBoxLayout(&dialog);
    auto *report = new QPlainTextEdit(text, &dialog);
    report->setReadOnly(true);
    // Wrapped lines would break the columns, so a long line scrolls sideways instead.
    report->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The report lines up its columns with blanks.
    report->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    layout->addWidget(report);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    // The Close button has the reject role, so it emits rejected; without this connection it would
    // not end exec.
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    dialog.resize(kReportWidth, kReportHeight);
    dialog.exec();
}

QString DialogPrompts::chooseFolder(QWidget *parent, const QString &title,
                                    const QString &initialPath)
{
    return ChooseFolderInDialog(parent, title, initialPath);
}

std::optional<SeriesFileChoice> DialogPrompts::chooseSeriesFile(QPushButton *button,
                                                                bool advancedOptions)
{
    QMenu menu(button);
    FillSeriesFileMenu(menu, advancedOptions);
    // The button's lower left corner in screen coordinates: for a button 28 high, the point (0,
    // 28) mapped to the screen.
    const QAction *chosen = menu.exec(button->mapToGlobal(QPoint(0, button->height())));
    if (!chosen)
        return std::nullopt;
    // The action belongs to the menu, so its data is read before the menu goes. The number must be
    // a SeriesFileChoice value, stored by FillSeriesFileMenu.
    return SeriesFileChoice(chosen->data().toInt());
}

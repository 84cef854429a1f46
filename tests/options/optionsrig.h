/*
 * Runs the options dialog over a project in memory, with its prompts answered from queues and its
 * repaints counted. A test sets project fields, fills the queues, calls open(), works the controls
 * and then reads the project and the recorded prompts. Answers are used up in the order they were
 * queued.
 */
#pragma once

#include "options/cdlg_opties.h"
#include "options/cwndtoetstester.h"
#include "options/optionsprompts.h"
#include "platform/apppaths.h"
#include "project/vorlentdataset.h"
#include "support/isolatedsettings.h"
#include "support/recordingopener.h"

#include <QTemporaryDir>

#include <deque>
#include <memory>

/** Answers the options dialog from a script and keeps what it asked and told. */
class ScriptedOptionsPrompts : public OptionsPrompts
{
public:
    // With no answer queued the reply is no, and the question is recorded either way.
    bool askYesNo(QWidget *, const QString &text) override
    {
        questions.append(text);
        if (answers.empty())
            return false;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void showWarning(QWidget *, const QString &text) override { warnings.append(text); }
    void showInformation(QWidget *, const QString &text) override { informations.append(text); }
    // An empty queue and a queued nullopt both give no colour.
    std::optional<QColor> chooseColour(QWidget *, const QColor &initial) override
    {
        colourRequests.append(initial);
        if (colours.empty())
            return std::nullopt;
        const std::optional<QColor> colour = colours.front();
        colours.pop_front();
        return colour;
    }
    // The start path and filter are kept even when no file is queued and the result is an empty
    // string.
    QString chooseExistingFile(QWidget *, const QString &initialPath, const QString &filter,
                               const QString &) override
    {
        initialPaths.append(initialPath);
        filters.append(filter);
        if (files.empty())
            return {};
        const QString file = files.front();
        files.pop_front();
        return file;
    }

    std::deque<bool> answers;
    std::deque<std::optional<QColor>> colours;
    std::deque<QString> files;
    QStringList questions;
    QStringList warnings;
    QStringList informations;
    QList<QColor> colourRequests;
    QStringList initialPaths;
    QStringList filters; // in Qt's form
};

/** A project at its start values and the options dialog over it, with nothing real outside. */
struct OptionsRig
{
    OptionsRig()
    {
        project.ResetDefaults({});
        // Set after the reset, which could otherwise overwrite it; an empty text here would make
        // the dialog ask about it.
        project.StatusRechts = QStringLiteral("Close");
    }

    CDlg_Opties &open()
    {
        // The old dialog goes before the new one is built on the same project, so references from
        // an earlier open() are dead after this.
        dialog.reset();
        dialog = std::make_unique<CDlg_Opties>(project, environment);
        // Shown and so laid out, so a click lands where a user's would.
        dialog->show();
        return *dialog;
    }

    QString path(const QString &name) const { return folder.filePath(name); }

    IsolatedSettings settings;
    QTemporaryDir folder;
    VorlentDataset project;
    ScriptedOptionsPrompts prompts;
    CWndToetsTester capture;
    AppPaths paths;
    RecordingOpener opener;
    int repaints = 0;
    // The callback holds this rig's address, so a rig must stay where it was constructed.
    OptionsEnvironment environment{prompts, capture, paths, opener, [this] { ++repaints; }, {}};
    // Declared last and so destroyed first, while the project and environment it was built from
    // still exist.
    std::unique_ptr<CDlg_Opties> dialog;
};

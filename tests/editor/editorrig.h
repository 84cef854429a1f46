#pragma once

#include "editor/cquorveldlg.h"
#include "editor/editorprompts.h"
#include "presentation/presentationrig.h"
#include "support/recordingopener.h"

#include <QDir>
#include <QTemporaryDir>

#include <deque>
#include <memory>

/** Answers the editor's questions and file choosers from a script, and keeps what was asked. */
class ScriptedPrompts : public EditorPrompts
{
public:
    Answer askYesNo(QWidget *, const QString &text) override { return next(text); }
    Answer askYesNoCancel(QWidget *, const QString &text) override { return next(text); }
    void showStop(QWidget *, const QString &text) override { stops.append(text); }
    void showReport(QWidget *, const QString &title, const QString &text) override
    {
        reports.append(title + u'\n' + text);
    }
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

    // A list of fileLists, else the next single file.
    QStringList chooseExistingFiles(QWidget *parent, const QString &initialPath,
                                    const QString &filter, const QString &suffix) override
    {
        if (fileLists.empty()) {
            const QString file = chooseExistingFile(parent, initialPath, filter, suffix);
            return file.isEmpty() ? QStringList() : QStringList{file};
        }
        initialPaths.append(initialPath);
        filters.append(filter);
        const QStringList files = fileLists.front();
        fileLists.pop_front();
        return files;
    }

    QString chooseFolder(QWidget *, const QString &, const QString &initialPath) override
    {
        folderInitialPaths.append(initialPath);
        if (folders.empty())
            return {};
        const QString folder = folders.front();
        folders.pop_front();
        return folder;
    }

    // The next of fileChoices, else a file, as the menu's first entry; whether the menu came
    // with the advanced options is kept.
    std::optional<SeriesFileChoice> chooseSeriesFile(QPushButton *, bool advancedOptions) override
    {
        menusOffered.append(advancedOptions);
        if (fileChoices.empty())
            return SeriesFileChoice::Files;
        const std::optional<SeriesFileChoice> choice = fileChoices.front();
        fileChoices.pop_front();
        return choice;
    }

    QString chooseSaveFile(QWidget *, const QString &initialPath, const QString &filter,
                           const QString &) override
    {
        saveInitialPaths.append(initialPath);
        filters.append(filter);
        if (saveFiles.empty())
            return {};
        const QString file = saveFiles.front();
        saveFiles.pop_front();
        return file;
    }

    std::deque<Answer> answers;
    std::deque<QString> files;
    std::deque<QString> saveFiles;     // answers of Save as
    std::deque<QStringList> fileLists; // answers of a dialog for several files
    std::deque<QString> folders;
    std::deque<std::optional<SeriesFileChoice>> fileChoices; // nullopt: the menu is closed
    QStringList folderInitialPaths;
    QList<bool> menusOffered; // with the advanced options or not
    QStringList saveInitialPaths;
    QStringList questions;
    QStringList stops;
    QStringList reports; // title, a line feed, the text
    QStringList initialPaths;
    QStringList filters;

private:
    Answer next(const QString &text)
    {
        questions.append(text);
        if (answers.empty())
            return Answer::Cancel;
        const Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

/** The playback fakes of the presentation tests, a folder for projects and the editor over them. */
struct EditorRig : PresentationRig
{
    EditorRig()
    {
        app.paths.defaultProjectPath = folder.filePath(QStringLiteral("vorlent.vrl"));
        files.defaultProjectPath = app.paths.defaultProjectPath;
    }

    QString path(const QString &name) const { return folder.filePath(name); }

    // Writes a project with count series named "Series n" whose files are given (or empty).
    QString writeProject(const QString &name, int count, const QStringList &seriesFiles = {},
                         int list = 0)
    {
        VorlentDataset project;
        project.ResetDefaults({});
        project.Titel = QStringLiteral("Evening %1").arg(name);
        project.AantalRijen = Limits::RowsForSeries(count);
        project.AlternatieveLayout = list;
        for (int i = 0; i < count; ++i) {
            project.series[size_t(i)].title = QStringLiteral("Series %1").arg(i + 1);
            if (i < seriesFiles.size())
                project.series[size_t(i)].file = seriesFiles[i];
        }
        project.ProjectPath = path(name);
        SaveProject(project, files);
        return project.ProjectPath;
    }

    QString touch(const QString &name)
    {
        QFile file(path(name));
        file.open(QIODevice::WriteOnly);
        file.write("x");
        return file.fileName();
    }

    CQuorvelDlg &open(const QString &fileToOpen = QString())
    {
        editor = std::make_unique<CQuorvelDlg>(services, CQuorvelDlg::Mode::Main, fileToOpen);
        return *editor;
    }

    QTemporaryDir folder;
    ScriptedPrompts prompts;
    RecordingOpener opener;
    EditorServices services{app, playback, files, settings, prompts, opener, messages};
    std::unique_ptr<CQuorvelDlg> editor;
};

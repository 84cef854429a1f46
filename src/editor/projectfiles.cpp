#include "editor/projectfiles.h"

#include "editor/editorprompts.h"
#include "media/cmonitors.h"
#include "platform/fileexists.h"
#include "platform/logging.h"
#include "playback/appstate.h"
#include "playback/newproject.h"
#include "playback/playback.h"
#include "playback/storedpaths.h"
#include "project/filedialogfilters.h"
#include "project/machinesettings.h"
#include "project/projectfile.h"
#include "project/texts.h"

#include <QFileInfo>

namespace {

QString projectFilter()
{
    return qtFileDialogFilter(Texts::text(TextId::ProjectFilter));
}

QString projectSuffix()
{
    return qtDefaultSuffix(Texts::text(TextId::ProjectSuffix));
}

} // namespace

ProjectFiles::ProjectFiles(const EditorServices &services, QWidget *dialog,
                           std::function<void()> showChanged)
    : m_services(services), m_dialog(dialog), m_showChanged(std::move(showChanged))
{
}

QString ProjectFiles::targetPath() const
{
    const QString &own = m_services.state.current.ProjectPath;
    return own.isEmpty() ? m_services.state.paths.defaultProjectPath : own;
}

QString ProjectFiles::dialogStart() const
{
    const QString &own = m_services.state.current.ProjectPath;
    if (!own.isEmpty())
        return own;
    const QString &home = m_services.state.paths.projectsFolder;
    return QFileInfo(home).isDir() ? home : QFileInfo(home).absolutePath();
}

void ProjectFiles::openAtStart(const QString &fileToOpen)
{
    VorlentDataset &project = m_services.state.current;
    if (fileToOpen.isEmpty() || !project.ProjectPath.isEmpty())
        return;
    const QString path = QFileInfo(fileToOpen).absoluteFilePath();
    if (!QFileInfo::exists(path)) {
        // "vorlent -e nieuw.vrl": the evening to be. The default project has no file until
        // its first save either, but it is saved there without being named.
        if (path != QFileInfo(m_services.state.paths.defaultProjectPath).absoluteFilePath())
            project.ProjectPath = path;
        return;
    }
    if (!FileExists(path))
        return;
    if (!LoadProject(path, project, m_services.state.saved, true, m_services.files)) {
        // Saving must not write an empty project over a file that could not be read.
        project.ProjectPath.clear();
        qCDebug(lcEditor) << "the project to open cannot be read:" << fileToOpen;
        return;
    }
    qCDebug(lcEditor) << "opened" << project.ProjectPath << "with" << project.shownSeriesCount()
                      << "series";
}

void ProjectFiles::open()
{
    if (!askToSaveChanges())
        return;
    const QString chosen = m_services.prompts.chooseExistingFile(m_dialog, dialogStart(),
                                                                 projectFilter(), projectSuffix());
    if (chosen.isEmpty())
        return;
    m_services.state.rememberCurrentInHistory();
    if (!FileExists(chosen) || !load(QFileInfo(chosen).absoluteFilePath()))
        m_showChanged();
}

void ProjectFiles::goBack()
{
    AppState &state = m_services.state;
    if (state.history.isEmpty() || !askToSaveChanges())
        return;
    // A project that is gone is no way back any more: its entry goes all the same.
    if (!load(state.history.takeFirst()))
        m_showChanged();
}

void ProjectFiles::startNew()
{
    AppState &state = m_services.state;
    if (!askToSaveChanges())
        return;
    m_services.state.rememberCurrentInHistory();
    // The shows of the evening left behind end with it.
    m_services.playback.watch.stopAll();
    VorlentDataset fresh = NewProject(state.paths, CMonitors().rects());
    m_services.settings.readIntoProject(fresh);
    // What belongs to the run (the switches of the command line, the monitors) stays.
    state.current.CopyFrom(fresh);
    state.current.ProjectPath.clear();
    state.saved.CopyFrom(state.current);
    m_showChanged();
}

// A file that cannot be read leaves the project and its path as they were.
bool ProjectFiles::load(const QString &path)
{
    if (!LoadProject(path, m_services.state.current, m_services.state.saved, true,
                     m_services.files))
        return false;
    m_showChanged();
    return true;
}

bool ProjectFiles::askToSaveChanges()
{
    if (m_services.state.IsUnchanged())
        return true;
    switch (m_services.prompts.askYesNoCancel(m_dialog, Texts::text(TextId::SaveChangesQuestion))) {
    case EditorPrompts::Answer::Cancel:
        return false;
    case EditorPrompts::Answer::Yes:
        // Going on without a save would lose the changes.
        return save();
    case EditorPrompts::Answer::No:
        break;
    }
    return true;
}

bool ProjectFiles::save()
{
    const VorlentDataset &project = m_services.state.current;
    const QString target = targetPath();
    // A new project must not replace the evening that already lies at the default place.
    const bool wouldReplaceAnother = project.ProjectPath.isEmpty() && QFileInfo::exists(target);
    if (!wouldReplaceAnother && saveTo(target))
        return true;
    return saveAs();
}

bool ProjectFiles::saveAs()
{
    for (;;) {
        const QString chosen = m_services.prompts.chooseSaveFile(m_dialog, dialogStart(),
                                                                 projectFilter(), projectSuffix());
        if (chosen.isEmpty())
            return false;
        if (saveTo(QFileInfo(chosen).absoluteFilePath()))
            return true;
    }
}

bool ProjectFiles::saveTo(const QString &path)
{
    VorlentDataset &project = m_services.state.current;
    // The paths are made to fit the new place in a copy: a failed save leaves the project as
    // it was.
    VorlentDataset written = project;
    const bool newPlace = path != project.ProjectPath;
    RehomeStoredPaths(written, path, newPlace);
    written.ProjectPath = path;
    if (!SaveProject(written, m_services.files))
        return false;
    written.BestandEigenLocatie = path;
    project = written;
    m_services.state.saved.CopyFrom(project);
    m_showChanged();
    qCDebug(lcEditor) << "saved" << path;
    return true;
}

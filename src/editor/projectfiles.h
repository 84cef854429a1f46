#pragma once

#include "editor/editorservices.h"

#include <QString>

#include <functional>

class QWidget;

/**
 * The editor's project files: opening one, going back, starting a new project, and saving.
 *
 * A project keeps its own file; one without a file goes to the default project, unless that
 * file holds another evening already, and then the user chooses a place. A save that fails has
 * shown its message and is followed by Save as, so changes are never lost to a folder that
 * cannot be written. The caller reads its form into the project first; showChanged writes the
 * project back into the form after another project came in or the paths were stored anew.
 */
class ProjectFiles
{
public:
    ProjectFiles(const EditorServices &services, QWidget *dialog,
                 std::function<void()> showChanged);

    // The file a save writes, also for the caption: the project's own, or the default project.
    QString targetPath() const;

    // The project named on the command line, or the default one: loaded when it can be read;
    // a file named there that does not exist yet becomes the project's file, for the first
    // save to create. Loads nothing into a project that has a file already.
    void openAtStart(const QString &fileToOpen);
    void open();
    void goBack();
    void startNew();

    // Saves the project, asking for a place when it has none or when the save failed. True
    // when it is saved; the saved copy then follows.
    bool save();
    // Asks for a file and saves the project there; the file becomes the project's own. False
    // when the user gave up.
    bool saveAs();
    // SaveChangesQuestion when there are changes: false for Cancel, and for Yes when nothing was
    // saved.
    bool askToSaveChanges();

private:
    bool saveTo(const QString &path);
    // Where the Open and Save as dialogs start.
    QString dialogStart() const;
    bool load(const QString &path);

    EditorServices m_services;
    QWidget *m_dialog;
    std::function<void()> m_showChanged;
};

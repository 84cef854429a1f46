#pragma once

#include "editor/editorservices.h"

class ProjectFiles;
class QWidget;

/**
 * The editor's two tools around the evening: "Controleren" shows the check of everything the
 * evening will open, "Meenemen naar…" packs the saved evening into a folder of the user's
 * choice, with a progress dialog that can stop it, and shows the check of the copy. The dialog
 * reads its form into the project before either runs.
 */
class EveningTools
{
public:
    EveningTools(const EditorServices &services, ProjectFiles &files, QWidget *dialog);

    void check();
    void pack();

private:
    EditorServices m_services;
    ProjectFiles &m_files;
    QWidget *m_dialog;
};

#pragma once

#include "platform/apppaths.h"
#include "playback/audioplaystate.h"
#include "project/vorlentdataset.h"

#include <QList>
#include <QStringList>

/** A level the presenter can go back to: the project, and the row that opened the next one. */
struct NestedLevel
{
    QString path;
    int openedFrom = -1;

    bool operator==(const NestedLevel &) const = default;
};

/**
 * The state of one run of the program, owned by the application and handed down by
 * reference: the current project and its saved copy, and the lists that outlive a project.
 */
struct AppState
{
    VorlentDataset current;
    VorlentDataset saved;
    QList<NestedLevel> backStack; // newest first
    QStringList history;          // project paths left for another, newest first
    AppPaths paths;
    AudioPlayState audio; // the audio series in progress

    bool IsUnchanged() const { return current.IsUnchanged(saved); }

    // Before another project replaces the current one: Back returns to it. A project never
    // saved has no path to go back to.
    void rememberCurrentInHistory()
    {
        const QString &path = current.ProjectPath;
        if (!path.isEmpty() && (history.isEmpty() || history.first() != path))
            history.prepend(path);
    }
};

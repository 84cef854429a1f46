#pragma once

#include "project/seriesentry.h"

#include <QDateTime>
#include <QString>

struct AppState;
class ExternalLauncher;
class Gong;
struct PlaybackServices;
struct SeriesHosts;
struct ProjectFileEnvironment;
class SeriesWatch;
class SoundNotices;
class SystemVolume;

/**
 * The one road by which a series is played: StartSeries stops whatever still plays, carries
 * out a command ("@back", "@exit", "@gong", "@open"), opens a nested project, hands pictures
 * to the image viewer, plays audio inside the program or starts the file outside, and then
 * arms the watch. Nested projects keep the back stack and the history of AppState.
 */
class SeriesPlayer
{
public:
    // A start of the row just started that comes sooner than this after the last is ignored:
    // a key that bounces, is pressed twice or repeats while held would end the show it started
    // and start it again.
    static constexpr qint64 kRepeatedStartMs = 500;

    SeriesPlayer(AppState &app, ProjectFileEnvironment &files, const PlaybackServices &services,
                 const SeriesHosts &hosts, SoundNotices &notices, SeriesWatch &watch,
                 SystemVolume &volume, Gong &gong, ExternalLauncher &launcher);

    // index -1 sounds the gong. A second start of the same row within kRepeatedStartMs of the
    // last changes nothing. Returns the series' state afterwards: Idle when nothing keeps
    // running (a command, a project opened inside the program, an empty or failed series).
    SeriesState StartSeries(int index);

    // Opens path as a nested project, remembering the project in hand and the row that opened
    // it on the back stack; a project that cannot be read leaves everything as it was.
    void OpenNested(const QString &path, int openedFrom);
    // Back to the project the back stack remembers last, with the row that opened the level
    // selected; nothing when the stack is empty.
    void GoBack();
    // Goes back count levels (0 counts as 1), stopping when the back stack is empty. True when
    // the presentation must close instead: a negative count, or no level to go back to.
    bool leaveLevels(int count);
    // True inside a nested project: there is a level to go back to.
    bool isNested() const;
    // The next series after LastStarted that can be started, or -1. Without RowModeSkip an
    // empty row or a command stops the search with a beep.
    int NextPlayable();

    // The presenter rests on this row: when its start would show pictures, the viewer makes
    // the first one ready; any other row leaves nothing prepared.
    void PrepareSeries(int index);
    void ForgetPreparedSeries();

private:
    bool repeatsLastStart(int index);
    bool runCommand(int index);
    QString firstLocalPath(const SeriesEntry &entry) const;
    bool goesToViewer(const QString &firstPath) const;
    SeriesState startByKind(int index);
    SeriesState showPictures(int index, const QString &path);
    SeriesState playAudio(int index, const QString &path);
    void openProject(int index, const QString &path, const QString &arguments);
    void openFromCommand(const QString &arguments);
    void finishStart(int index, SeriesState state);
    bool loadInPlace(const QString &path, bool topLevel);
    // selectedRow is the menu's selection in the project now in hand: -1 in a project just
    // entered, so that no row of the one left behind stays marked.
    void projectReplaced(int selectedRow);

    AppState &m_app;
    ProjectFileEnvironment &m_files;
    const PlaybackServices &m_services;
    const SeriesHosts &m_hosts;
    SoundNotices &m_notices;
    SeriesWatch &m_watch;
    SystemVolume &m_volume;
    Gong &m_gong;
    ExternalLauncher &m_launcher;
    // What was asked for last: the row and what it held then, and when on the services' clock.
    int m_lastStartedRow = -1;
    QString m_lastStartedFile;
    QString m_lastStartedArguments;
    QDateTime m_lastStartedAt;
};

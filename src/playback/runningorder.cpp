/*
 * Turns the watch's start and end signals into the entries of one evening and writes each step to
 * the project's file when there is one. At most one entry runs at a time: m_running is its index
 * in the evening and m_runningRow its row in the project, both -1 when nothing runs.
 */
#include "playback/runningorder.h"

#include "platform/logging.h"
#include "playback/appstate.h"
#include "playback/plannedlength.h"
#include "playback/playbackservices.h"
#include "playback/serieswatch.h"
#include "project/clock.h"
#include "project/limits.h"

#include <QFileInfo>

RunningOrder::RunningOrder(AppState &app, const PlaybackServices &services, SeriesWatch &watch)
    : m_app(app), m_services(services)
{
    connect(&watch, &SeriesWatch::seriesStarted, this, &RunningOrder::onSeriesStarted);
    connect(&watch, &SeriesWatch::seriesEnded, this, &RunningOrder::onSeriesEnded);
}

RunningOrder::~RunningOrder()
{
    // Closes an evening still open, so that a running show gets its end written.
    endEvening();
}

void RunningOrder::beginEvening()
{
    if (m_open)
        return;
    m_open = true;
    m_running = -1;
    m_evening = {};
    m_evening.opened = m_services.clock.now();
    m_evening.projectPath = m_app.current.ProjectPath;
    m_file.reset();
    const QString &folder = m_services.runningOrderFolder;
    // Without a folder or a project path there is no m_file, and the evening lives in memory only.
    if (!folder.isEmpty() && !m_evening.projectPath.isEmpty()) {
        m_file = std::make_unique<RunningOrderFile>(folder, m_evening.projectPath);
        m_file->appendEvening(m_evening.opened, m_evening.projectPath);
        qCDebug(lcPlayback) << "running order of" << m_evening.projectPath << "kept in"
                            << m_file->path();
    }
    emit changed();
}

void RunningOrder::endEvening()
{
    if (!m_open)
        return;
    // Has to come before m_file is reset, because the end is written through it. m_evening itself
    // stays readable until the next evening begins.
    endRunning(ShowEnd::Closed);
    m_open = false;
    m_file.reset();
    emit changed();
}

void RunningOrder::onSeriesStarted(int index)
{
    if (!m_open || index < 0 || index >= Limits::kSeriesCount)
        return;
    // A show left running by going up a level is no longer watched; the next start ends it.
    endRunning(ShowEnd::NextRow);
    const VorlentDataset &project = m_app.current;
    const SeriesEntry &series = project.series[size_t(index)];
    RunningOrderEntry entry;
    entry.row = index;
    // An empty project name means the show belongs to the project the evening was opened with.
    if (project.ProjectPath != m_evening.projectPath)
        entry.project = QFileInfo(project.ProjectPath).fileName();
    entry.title = series.title;
    entry.files = LocalFilesOf(project, series);
    entry.looped = LoopsAudio(series.arguments);
    entry.started = m_services.clock.now();
    // Taken before the append, so it is the index the new entry will get: with two entries
    // present, 2. The same number links its start and end lines in the file.
    m_running = int(m_evening.entries.size());
    m_runningRow = index;
    m_evening.entries.append(entry);
    if (m_file)
        m_file->appendStart(m_running, entry);
    emit changed();
}

void RunningOrder::onSeriesEnded(int index, ShowEnd how)
{
    // An end that comes late is ignored: once row 5 has replaced row 3, the end of row 3 must not
    // close row 5.
    if (index == m_runningRow)
        endRunning(how);
}

void RunningOrder::endRunning(ShowEnd how)
{
    if (m_running < 0)
        return;
    RunningOrderEntry &entry = m_evening.entries[m_running];
    const QDateTime now = m_services.clock.now();
    // A clock set back during the show would give a negative time; it counts as 0.
    entry.realMs = qMax<qint64>(0, entry.started.msecsTo(now));
    entry.end = how;
    if (m_file)
        m_file->appendEnd(m_running, now, *entry.realMs, how);
    m_running = -1;
    m_runningRow = -1;
    emit changed();
}

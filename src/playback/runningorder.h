#pragma once

#include "playback/runningorderfile.h"

#include <QObject>

#include <memory>
#include <optional>

struct AppState;
struct PlaybackServices;
class SeriesWatch;

/**
 * The running order of the evening: every show started while the presentation is open, with
 * its title, the time it started, how long it really ran and how it ended. The watch tells the
 * starts and ends; the presentation opens and closes the evening. Kept per project in
 * PlaybackServices::runningOrderFolder; without one it is kept only in memory.
 */
class RunningOrder : public QObject
{
    Q_OBJECT

public:
    RunningOrder(AppState &app, const PlaybackServices &services, SeriesWatch &watch);
    ~RunningOrder() override;

    // The presentation opened: an evening of the project in hand begins, unless one is open.
    void beginEvening();
    // The presentation closed: a show still running counts as ended by the close.
    void endEvening();

    bool eveningOpen() const { return m_open; }
    // The evening so far; empty when none was opened.
    const RunningOrderEvening &evening() const { return m_evening; }
    // The entry of the show that runs now, or -1.
    int runningEntry() const { return m_running; }

signals:
    void changed();

private slots:
    void onSeriesStarted(int index);
    void onSeriesEnded(int index, ShowEnd how);

private:
    void endRunning(ShowEnd how);

    AppState &m_app;
    const PlaybackServices &m_services;
    std::unique_ptr<RunningOrderFile> m_file;
    RunningOrderEvening m_evening;
    bool m_open = false;
    int m_running = -1;
    int m_runningRow = -1;
};

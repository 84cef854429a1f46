#pragma once

#include "playback/serieshosts.h"
#include "playback/seriesplayer.h"

#include <QList>
#include <QStringList>

/** An editor that counts what playback asked of it. */
class FakeEditor : public EditorHost
{
public:
    void reloadFromProject() override { ++reloads; }
    void selectStartedSeries(int index) override { selected.append(index); }
    void showNotice(const QString &text) override { notices.append(text); }

    int reloads = 0;
    QList<int> selected;
    QStringList notices;
};

/**
 * A presentation screen that leaves levels as the real one does, through the player, closing
 * when told; its timers are only counted.
 */
class FakePresentation : public PresentationHost
{
public:
    void LeaveLevel(int count) override
    {
        levels.append(count);
        if (player->leaveLevels(count))
            closed = true;
    }
    void startCaptureTimer(int intervalMs) override { captureMs = intervalMs; }
    void startHideTimer() override { ++hideTimers; }
    bool isScreenShown() const override { return true; }
    bool holdsTheAudience() const override { return true; }
    void showPresenterNote(const QString &text) override { notes.append(text); }
    void repaintScreen() override { ++repaints; }

    SeriesPlayer *player = nullptr;
    QList<int> levels;
    bool closed = false;
    int captureMs = -1;
    int hideTimers = 0;
    int repaints = 0;
    QStringList notes;
};

#pragma once

/**
 * What series start and the watch ask of the editor dialog (VorlentDataset::MainDialog).
 * Each call comes from the user-interface thread, inside a start or a watch tick.
 */
class EditorHost
{
public:
    virtual ~EditorHost() = default;

    // Another project is in hand (a nested project was opened, or one was left): read every
    // control anew from the project.
    virtual void reloadFromProject() = 0;
    // Run-time fields changed (durations, running series): write the project into the
    // controls and refresh their state.
    virtual void showRunState() = 0;
    // A series was started: make it the selected row and select it in the list form.
    virtual void selectStartedSeries(int index) = 0;
    // Timer 111, every 100 ms: run SeriesWatch::tick() until it returns false.
    virtual void startWatchTimer() = 0;
};

/**
 * What series start and the watch ask of the presentation window
 * (VorlentDataset::PresentationWindow).
 */
class PresentationHost
{
public:
    virtual ~PresentationHost() = default;

    // Leave count levels of nested projects (SeriesPlayer::LeaveLevels), or close the
    // presentation when that says so; a negative count closes at once.
    virtual void leaveLevels(int count) = 0;
    // Timer 111, 100 ms: the presentation's own watch.
    virtual void startWatchTimer() = 0;
    // Timer 200: screen capture every intervalMs.
    virtual void startCaptureTimer(int intervalMs) = 0;
    // Timer 119, 50 ms: hide the window once the series runs.
    virtual void startHideTimer() = 0;
    virtual bool isVisible() const = 0;
    virtual void repaint() = 0;
    // Show the window again after a series for which it was hidden.
    virtual void showAgain() = 0;
};

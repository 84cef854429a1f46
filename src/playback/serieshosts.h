#pragma once

/**
 * What series start and the watch ask of the editor dialog. Each call comes from the
 * user-interface thread, inside a start or a watch tick.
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
 * What series start and the watch ask of the presentation screen: the object that owns its
 * watch, hide and capture timers implements it.
 */
class PresentationHost
{
public:
    virtual ~PresentationHost() = default;

    // Leave count levels of nested projects (SeriesPlayer::leaveLevels), or close the
    // presentation when that says so; a negative count closes at once.
    virtual void LeaveLevel(int count) = 0;
    // Timer 111, 100 ms: the presentation's own watch.
    virtual void startWatchTimer() = 0;
    // Timer 200: screen capture every intervalMs.
    virtual void startCaptureTimer(int intervalMs) = 0;
    // Timer 119, 50 ms: hide the window once the series runs.
    virtual void startHideTimer() = 0;
    virtual bool isScreenShown() const = 0;
    // Paint the whole screen anew: another project is in hand.
    virtual void repaintScreen() = 0;
    // Show the window again after a series for which it was hidden.
    virtual void showAgain() = 0;
};

/**
 * The windows that take part in the evening, registered by the windows themselves while they
 * exist; either may be missing (no editor in the presentation-only way, no presentation window
 * before it is first shown).
 */
struct SeriesHosts
{
    EditorHost *editor = nullptr;
    PresentationHost *presentation = nullptr;
};

#pragma once

class QString;

/**
 * What the series player asks of the editor dialog, from the user-interface thread. What the
 * watch finds out it tells through the signals of SeriesWatch.
 */
class EditorHost
{
public:
    virtual ~EditorHost() = default;

    // Another project is in hand (a nested project was opened, or one was left): read every
    // control anew from the project.
    virtual void reloadFromProject() = 0;
    // A series was started: make it the selected row and select it in the list form.
    virtual void selectStartedSeries(int index) = 0;
    // A short line in the editor's status, such as what a missing sound device changed; it
    // stays until the next one.
    virtual void showNotice(const QString &text) = 0;
};

/**
 * What the series player asks of the presentation screen: the object that owns its hide and
 * capture timers implements it.
 */
class PresentationHost
{
public:
    virtual ~PresentationHost() = default;

    // Leave count levels of nested projects (SeriesPlayer::leaveLevels), or close the
    // presentation when that says so; a negative count closes at once.
    virtual void LeaveLevel(int count) = 0;
    // Timer 200: screen capture every intervalMs.
    virtual void startCaptureTimer(int intervalMs) = 0;
    // Timer 119, 50 ms: hide the window once the series runs.
    virtual void startHideTimer() = 0;
    virtual bool isScreenShown() const = 0;
    // The presentation is in front of the audience: shown, or hidden only for a show.
    virtual bool holdsTheAudience() const = 0;
    // A message for the presenter that must not take the keyboard from the presentation,
    // shown away from the audience where there is another monitor.
    virtual void showPresenterNote(const QString &text) = 0;
    // Paint the whole screen anew: another project is in hand.
    virtual void repaintScreen() = 0;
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

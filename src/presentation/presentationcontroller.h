#pragma once

#include "media/pointerhider.h"
#include "playback/serieshosts.h"
#include "presentation/presentationkeys.h"
#include "project/seriesentry.h"

#include <QObject>
#include <QString>

class MessageSink;
class PresentationView;
struct Playback;
class QTimer;
class VorlentDataset;

/**
 * What the presenter's keys and clicks do on the presentation screen, and the timers that
 * follow a started series: hiding the window while the show runs (119) and the screen
 * captures (200). When the watch reports that the shows ended the window returns, and row
 * mode or automatic next go on to the next series. The window only hands its events in.
 */
class PresentationController : public QObject, public PresentationHost
{
    Q_OBJECT

public:
    PresentationController(VorlentDataset &project, Playback &playback, PresentationView &view,
                           MessageSink &messages, QObject *parent = nullptr);

    // The project given on the command line, named in the information box.
    void setDriveSource(const QString &path) { m_driveSource = path; }

    void handleKey(int virtualKey, int keyFlags, bool shift, bool ctrl);
    void execute(const PresentationAction &action);

    // Starts series index through the series start; rows that are not on the screen start
    // nothing.
    SeriesState StartRow(int index);
    void MoveSelection(bool up);
    // Goes back count levels of nested projects (0 counts as 1); a negative count, or no level
    // to go back to, closes the presentation.
    void LeaveLevel(int count) override;
    // A click at (x, y) in pixels of the screen; true when it hit something it handled.
    bool HandleClick(int x, int y);

    void leftButtonPressed(int x, int y);
    void leftButtonDoubleClicked(int x, int y);
    void mouseMoved(int x, int y);
    // The system asks the window to close: only the Maxxter / Action remote, which sends the
    // system's close keys, closes the presentation that way. True when it closed.
    bool closeRequested();

    // Armed by the series start.
    void startHideTimer() override;
    void startCaptureTimer(int intervalMs) override;
    bool isScreenShown() const override;
    bool holdsTheAudience() const override;
    void showPresenterNote(const QString &text) override;
    void repaintScreen() override;
    // Shows the window again after a series for which it was hidden; a closed presentation
    // stays closed.
    void showAgain();
    // What became of a capture the window took: the capture mark says whether the last one
    // gave a file, and the presenter reads why one did not once the show is over, so nothing
    // comes over the show the audience sees.
    void captureWritten();
    void captureFailed(const QString &why);

    bool hiddenForShow() const { return m_hiddenForShow; }
    // A key that reached the cover under a show: the keys taken from shows act as if taken.
    void takeCoverKey(int virtualKey);
    int startedRow() const { return m_startedRow; }
    const PointerHider &pointer() const { return m_pointer; }

private slots:
    void onShowsEnded();
    void onHideTick();
    void onCaptureTick();
    void onRestTick();
    void onShowKey(int virtualKey);

private:
    void endModes();
    bool closeTextClicked();
    // True when the presentation closed instead of going back.
    bool leaveLevelsOrClose(int count);
    void showInformation();
    void tellCaptureFailure();
    bool overClickArea(int x, int y) const;

    VorlentDataset &m_project;
    Playback &m_playback;
    PresentationView &m_view;
    MessageSink &m_messages;
    PointerHider m_pointer;
    QTimer *m_hideTimer;
    QTimer *m_captureTimer;
    QTimer *m_restTimer; // the selection rests: the start of its row is made ready
    QString m_driveSource;
    QString m_captureFailure; // told after the show
    int m_startedRow = 0;
    bool m_hiddenForShow = false;
};

#pragma once

#include "media/activationwhendrawn.h"
#include "media/monitorplacement.h"
#include "presentation/messageboxsink.h"
#include "presentation/presentationcontroller.h"
#include "presentation/presentationrenderer.h"
#include "presentation/presentationview.h"
#include "presentation/screenlayout.h"

#include <QWidget>

#include <memory>

class Clock;
class DesktopGrab;
class MessageSink;
class PresenterNote;
class ScreenCapture;
class QScreen;
class ShowCover;
struct Playback;
class QTimer;
class TokenClock;
class VorlentDataset;

/**
 * The presentation window: a frameless window that covers the whole monitor chosen by
 * MonitorID with the programme of the evening. Painting is PresentationRenderer's, into the
 * window's own buffer, which reaches the screen whole, so the audience never sees a
 * half-drawn screen. While a token is on screen a clock timer repaints once a second. Keys,
 * clicks and the timers of a running series go to its PresentationController. Under the
 * window lies a black cover for as long as the presentation is up, also while the window
 * hides for another program's show.
 */
class CWndPresentatie : public QWidget, private PresentationView
{
    Q_OBJECT

public:
    // Without messages, the information box is a message box over this window.
    CWndPresentatie(VorlentDataset &project, Playback &playback, MessageSink *messages = nullptr,
                    QWidget *parent = nullptr);
    ~CWndPresentatie() override;

    // The project given on the command line in direct mode: its drive letter stands in for
    // ignored ones. Empty otherwise.
    void setDriveSource(const QString &path);

    // Makes this the evening's presentation screen, places it on its monitor, loads the
    // background, lays out and shows it; also after it was closed once.
    void PlaceOnMonitor();

    void setVisible(bool visible) override;

    PresentationRenderer &renderer() { return m_renderer; }
    PresentationController &controller() { return m_controller; }
    const ScreenLayout &screenLayout() const override { return m_layout; }
    bool clockRunning() const;

signals:
    // The presentation has ended: the window is gone from the screen until it is placed again.
    void presentationClosed();
    // Ctrl+E: whoever owns the window opens the editor over it, modally, before returning.
    void nestedEditorRequested();
    // The presenter moved the selection to row.
    void selectionMoved(int row);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    // PresentationView
    bool isShown() const override;
    void showWindow() override;
    void hideWindow() override;
    void repaintNow() override;
    void closePresentation() override;
    void stopClock() override;
    void setPointer(PointerLook look) override;
    void captureScreen() override;
    void openNestedEditor() override;
    void reportSelection(int row) override;
    void showNote(const QString &text) override;

    // Returns the monitor number it went to (-1: the primary one).
    int moveToChosenMonitor();
    void followScreen(QScreen *screen);
    void onCoverKey(QKeyEvent *event);
    void onMonitorsChanged();
    void onWindowManagerChanged();
    // The shows and the keyboard follow a change of monitors or window manager.
    void followTheDesk();
    void onFollowTick();

    VorlentDataset &m_project;
    Playback &m_playback;
    const Clock &m_clock;
    PresentationRenderer m_renderer;
    MessageBoxSink m_messageBoxes;
    PresentationController m_controller;
    ScreenLayout m_layout;
    TokenClock *m_tokenClock;
    // A window of its own, not a child: a window manager keeps a child above its parent.
    std::unique_ptr<ShowCover> m_cover;
    std::unique_ptr<PresenterNote> m_note; // made at the first note of the run
    std::unique_ptr<DesktopGrab> m_grab;   // made at the first capture, with m_capture
    std::unique_ptr<ScreenCapture> m_capture;
    bool m_closing = false;
    bool m_hidingForShow = false;
    ActivationWhenDrawn m_activation{*this};
    ChosenMonitor m_chosen;
    QTimer *m_followTimer;
    int m_followTicks = 0;
};

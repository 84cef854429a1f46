#pragma once

#include "platform/showkeygrab.h"

#include <QtGlobal>

#include <memory>
#include <vector>

class QSocketNotifier;
class QTimer;

/**
 * Takes a show's keys through an X display connection of its own: passive grabs on the root
 * window for each key code that gives a watched virtual key, alone and with Num Lock, Caps
 * Lock or both, held while _NET_ACTIVE_WINDOW is a window of the show (its _NET_WM_PID within
 * the show's processes, or a window that names no process), and while no window on the screen
 * is the active one (the presentation hidden for a show without a window, which would leave the
 * keys to nobody). The focus is followed through PropertyNotify on the root window, so a window
 * manager has to keep _NET_ACTIVE_WINDOW, and through the active window's map and unmap.
 * The root's _NET_SUPPORTING_WM_CHECK tells when another window manager takes over; it counts
 * once its check window names itself, and it has gone when that window ends, whose leftovers
 * on the root are then taken away. Where our own windows are not on an X display (offscreen,
 * Wayland) nothing is taken.
 */
class X11ShowKeyGrab final : public ShowKeyGrab
{
    Q_OBJECT

public:
    explicit X11ShowKeyGrab(QObject *parent = nullptr);
    ~X11ShowKeyGrab() override;

    bool canGrab() const override;
    void watchShow(qint64 pid, const QList<int> &virtualKeys,
                   const QList<int> &keysWhileStopped = {}) override;
    void stopWatching() override;

    // True while the keys are taken from the show, that is while it has the focus.
    bool isGrabbing() const { return !m_grabs.empty(); }
    // True while the watched show is known to be stopped.
    bool showStopped() const { return m_showStopped; }

private:
    struct Display;
    struct Grab
    {
        quint8 keyCode;
        quint16 modifiers;
        int virtualKey;
    };

    void onDisplayReadable();
    // tell: a change is told as windowManagerChanged.
    void followWindowManager(bool tell);
    void followFocus();
    void takeKeys();
    void onStoppedPoll();
    void giveKeysBack();
    bool showHasFocus();

    std::unique_ptr<Display> m_display;
    std::unique_ptr<QSocketNotifier> m_notifier; // goes before the connection it reads
    qint64 m_showPid = 0;
    QList<int> m_virtualKeys;
    QList<int> m_keysWhileStopped;
    bool m_showStopped = false;
    QTimer *m_stoppedPoll = nullptr; // runs while a show is watched
    std::vector<Grab> m_grabs;
    quint32 m_windowManager = 0; // the living window manager's check window, 0 for none
};

#pragma once

#include <QList>
#include <QObject>

/**
 * Takes the presenter's stop keys from an outside show that has the focus, so that a remote's
 * B, Escape or "." reach the program even while a player or viewer that knows no such keys
 * covers the screen. The keys are taken only while a window of the show is the active one,
 * never while one of our own windows is: the editor still gets a B typed into a title.
 */
class ShowKeyGrab : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // False where keys cannot be taken from other programs (no X display, Wayland).
    virtual bool canGrab() const = 0;
    // Watches the show of pid and the processes it started; virtualKeys are Windows virtual-key
    // codes. keysWhileStopped are taken as well while the show's process is stopped: frozen, it
    // answers none of its own keys, and the presenter's next row and X must end it. A new show
    // replaces the last.
    virtual void watchShow(qint64 pid, const QList<int> &virtualKeys,
                           const QList<int> &keysWhileStopped) = 0;
    // The show has ended: its keys are given back.
    virtual void stopWatching() = 0;

Q_SIGNALS:
    // A watched key was pressed while the show had the focus; the show did not get it.
    void keyPressed(int virtualKey);
    // The window manager has gone, or another has taken the desktop over: whatever had the
    // keyboard may have lost it.
    void windowManagerChanged();
};

#pragma once

#include "platform/showwindowplacer.h"

#include <QElapsedTimer>
#include <QObject>
#include <QRect>

#include <memory>
#include <optional>
#include <set>

class QTimer;

/**
 * Places a show's window through the X display (also XWayland): the window is recognised by
 * its _NET_WM_PID, then moved onto the monitor and made full screen there with the EWMH
 * requests of the window manager; without a living window manager (none, or one that died and
 * left its properties on the root) it is given the monitor's rectangle and the keyboard. The
 * same show asked for again while its window is up goes at once to the monitor given. Where
 * there is no X display nothing happens.
 */
class X11ShowWindowPlacer final : public QObject, public ShowWindowPlacer
{
public:
    X11ShowWindowPlacer();
    ~X11ShowWindowPlacer() override;

    void placeFirstWindow(qint64 pid, const QRect &monitor) override;

private:
    struct Display;
    struct Search
    {
        qint64 pid = 0;
        QRect monitor;
        QElapsedTimer since;
        std::set<quint32> before; // the windows that were there at the start
        quint32 placed = 0;       // the show's window once it was sent to the monitor
        int looksSincePlaced = 0;
    };

    struct Placed
    {
        qint64 pid = 0;
        quint32 window = 0;
    };

    void onLookTick();
    bool connectDisplay();

    std::unique_ptr<Display> m_display;
    bool m_triedDisplay = false;
    std::optional<Search> m_search;
    std::optional<Placed> m_placed; // the last show's window, once it was found
    QTimer *m_lookTimer;
};

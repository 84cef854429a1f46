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
 * requests of the window manager; without a window manager it is given the monitor's
 * rectangle. Where there is no X display nothing happens.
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

    void onLookTick();
    bool connectDisplay();

    std::unique_ptr<Display> m_display;
    bool m_triedDisplay = false;
    std::optional<Search> m_search;
    QTimer *m_lookTimer;
};

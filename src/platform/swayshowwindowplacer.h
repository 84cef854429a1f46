#pragma once

#include "platform/showwindowplacer.h"
#include "platform/swayipc.h"
#include "platform/swaytree.h"

#include <QElapsedTimer>
#include <QObject>
#include <QRect>

#include <optional>
#include <set>

class QTimer;

/**
 * Places a show's window through sway's (or i3's) IPC, which moves any window, Wayland or X:
 * the window is found in sway's tree by the show's processes, moved onto the output of the
 * monitor, given the focus and made full screen there; then read back, and asked again while
 * it is not there yet (a player that makes itself full screen as it opens may undo the move).
 */
class SwayShowWindowPlacer final : public QObject, public ShowWindowPlacer
{
public:
    explicit SwayShowWindowPlacer(SwayIpc ipc);
    ~SwayShowWindowPlacer() override;

    void placeFirstWindow(qint64 pid, const QRect &monitor) override;

    // For a test that drives the search without waiting for the timer.
    void lookNow() { onLookTick(); }
    bool isLooking() const { return m_search.has_value(); }

private:
    struct Search
    {
        qint64 pid = 0;
        QRect monitor;
        QElapsedTimer since;
        std::set<qint64> before; // the windows that were there at the start
        qint64 window = 0;       // the show's window once found
        QString output;
        int requests = 0;
        int looksSinceRequest = 0;
    };

    void onLookTick();
    void findWindow(const SwayTree &tree);
    void checkPlaced(const SwayTree &tree);
    void request(const SwayTree::View &view);
    void finish();

    SwayIpc m_ipc;
    std::optional<Search> m_search;
    QTimer *m_lookTimer;
};

#include "platform/x11showwindowplacer.h"

#include "platform/logging.h"
#include "platform/x11windowmanager.h"
#include "platform/xcbreply.h"
#include "platform/processtree.h"

#include <QGuiApplication>
#include <QTimer>

#include <xcb/randr.h>
#include <xcb/xcb.h>
#include <xcb/xcb_ewmh.h>

#include <cstdlib>
#include <vector>

#include <unistd.h>

namespace {

constexpr int kLookIntervalMs = 100;
// An application that runs once per desktop opens the file in its running instance: the new
// window is then not of the show's processes, and only a window this soon counts as the show's.
constexpr qint64 kOtherProcessWindowMs = 5000;
// A show that opens no window by then (a sound, a program in the background) is not waited for.
constexpr qint64 kLongestSearchMs = 60000;
// Looks after placing until the window is taken to be where the window manager put it.
constexpr int kSettleLooks = 5;

} // namespace

struct X11ShowWindowPlacer::Display
{
    xcb_connection_t *connection = nullptr;
    xcb_ewmh_connection_t ewmh{};
    int screen = 0;
    xcb_window_t root = XCB_NONE;

    ~Display()
    {
        // connectDisplay() sets the connection to null after a failed start, which it has already
        // disconnected; without this check it would be disconnected twice.
        if (!connection)
            return;
        xcb_ewmh_connection_wipe(&ewmh);
        xcb_disconnect(connection);
    }

    // A dead window manager's leftovers are taken away when found.
    bool hasWindowManager()
    {
        const xcb_window_t check = CheckWindowOf(ewmh, root);
        if (check == XCB_NONE)
            return false;
        if (NamesItself(ewmh, check))
            return true;
        qCDebug(lcPlatform) << "the window manager of check window" << check
                            << "is gone: shows are placed by their geometry";
        ForgetDeadWindowManager(ewmh, root, check);
        return false;
    }

    // The managed windows in the order they were mapped; without a window manager the shown
    // top-level windows.
    std::vector<xcb_window_t> topLevelWindows()
    {
        std::vector<xcb_window_t> windows;
        xcb_ewmh_get_windows_reply_t clients;
        if (hasWindowManager() &&
            xcb_ewmh_get_client_list_reply(&ewmh, xcb_ewmh_get_client_list(&ewmh, screen), &clients,
                                           nullptr)) {
            windows.assign(clients.windows, clients.windows + clients.windows_len);
            xcb_ewmh_get_windows_reply_wipe(&clients);
            return windows;
        }
        const ReplyPtr<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr));
        if (!tree)
            return windows;
        const xcb_window_t *children = xcb_query_tree_children(tree.get());
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
            const ReplyPtr<xcb_get_window_attributes_reply_t> attributes(
                xcb_get_window_attributes_reply(
                    connection, xcb_get_window_attributes(connection, children[i]), nullptr));
            if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE &&
                !attributes->override_redirect)
                windows.push_back(children[i]);
        }
        return windows;
    }

    // Dialogs, menus, docks and notifications are not the show.
    bool isNormalWindow(xcb_window_t window)
    {
        xcb_ewmh_get_atoms_reply_t types;
        if (!xcb_ewmh_get_wm_window_type_reply(&ewmh, xcb_ewmh_get_wm_window_type(&ewmh, window),
                                               &types, nullptr))
            return true; // a window without a type is a normal one
        // A window may list several types in order of preference; one normal type among them is
        // enough.
        bool normal = false;
        for (uint32_t i = 0; i < types.atoms_len; ++i)
            normal = normal || types.atoms[i] == ewmh._NET_WM_WINDOW_TYPE_NORMAL;
        xcb_ewmh_get_atoms_reply_wipe(&types);
        return normal;
    }

    // Returns 0 when the window names no process; onLookTick() takes that as "owner unknown". The
    // number is whatever the window's own program wrote into the property.
    qint64 pidOf(xcb_window_t window)
    {
        uint32_t pid = 0;
        if (!xcb_ewmh_get_wm_pid_reply(&ewmh, xcb_ewmh_get_wm_pid(&ewmh, window), &pid, nullptr))
            return 0;
        return qint64(pid);
    }

    // The monitor's number as the window manager counts monitors, and how many there are.
    std::pair<int, int> monitorIndex(const QRect &monitor)
    {
        // The 1 asks for active monitors only. The rectangle must match exactly: with two monitors
        // of 1920x1080 side by side, the one at x = 1920 gives {1, 2}, while a rectangle one pixel
        // off gives {-1, 2}.
        const ReplyPtr<xcb_randr_get_monitors_reply_t> reply(xcb_randr_get_monitors_reply(
            connection, xcb_randr_get_monitors(connection, root, 1), nullptr));
        if (!reply)
            return {-1, 0};
        int index = -1;
        int count = 0;
        for (auto it = xcb_randr_get_monitors_monitors_iterator(reply.get()); it.rem;
             xcb_randr_monitor_info_next(&it), ++count) {
            const QRect area(it.data->x, it.data->y, it.data->width, it.data->height);
            if (area == monitor)
                index = count;
        }
        return {index, count};
    }

    // Where the window is now on the display, frame left out; empty when it is gone.
    QRect areaOf(xcb_window_t window)
    {
        const ReplyPtr<xcb_get_geometry_reply_t> geometry(
            xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
        const ReplyPtr<xcb_translate_coordinates_reply_t> origin(xcb_translate_coordinates_reply(
            connection, xcb_translate_coordinates(connection, window, root, 0, 0), nullptr));
        if (!geometry || !origin)
            return {};
        return QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
    }

    bool isFullScreen(xcb_window_t window)
    {
        xcb_ewmh_get_atoms_reply_t states;
        if (!xcb_ewmh_get_wm_state_reply(&ewmh, xcb_ewmh_get_wm_state(&ewmh, window), &states,
                                         nullptr))
            return false;
        bool fullScreen = false;
        for (uint32_t i = 0; i < states.atoms_len; ++i)
            fullScreen = fullScreen || states.atoms[i] == ewmh._NET_WM_STATE_FULLSCREEN;
        xcb_ewmh_get_atoms_reply_wipe(&states);
        return fullScreen;
    }

    void placeFullScreen(xcb_window_t window, const QRect &monitor)
    {
        if (!hasWindowManager()) {
            const uint32_t values[] = {uint32_t(monitor.x()),
                                       uint32_t(monitor.y()),
                                       uint32_t(monitor.width()),
                                       uint32_t(monitor.height()),
                                       0,
                                       XCB_STACK_MODE_ABOVE};
            xcb_configure_window(connection, window,
                                 XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y |
                                     XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT |
                                     XCB_CONFIG_WINDOW_BORDER_WIDTH | XCB_CONFIG_WINDOW_STACK_MODE,
                                 values);
            // Nobody else gives the show the keyboard now. The key grab follows the active
            // window of the root, so it is told as a window manager would tell it.
            xcb_set_input_focus(connection, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
            xcb_change_property(connection, XCB_PROP_MODE_REPLACE, root, ewmh._NET_ACTIVE_WINDOW,
                                XCB_ATOM_WINDOW, 32, 1, &window);
            xcb_flush(connection);
            return;
        }
        constexpr auto source = XCB_EWMH_CLIENT_SOURCE_TYPE_OTHER;
        // A window manager makes a window full screen on the monitor that holds it, so the
        // window goes there first; the requests are handled in the order they are sent.
        xcb_ewmh_request_moveresize_window(
            &ewmh, screen, window, XCB_GRAVITY_STATIC, source,
            xcb_ewmh_moveresize_window_opt_flags_t(
                XCB_EWMH_MOVERESIZE_WINDOW_X | XCB_EWMH_MOVERESIZE_WINDOW_Y |
                XCB_EWMH_MOVERESIZE_WINDOW_WIDTH | XCB_EWMH_MOVERESIZE_WINDOW_HEIGHT),
            uint32_t(monitor.x()), uint32_t(monitor.y()), uint32_t(monitor.width()),
            uint32_t(monitor.height()));
        const auto [index, count] = monitorIndex(monitor);
        if (count > 1 && index >= 0)
            xcb_ewmh_request_change_wm_fullscreen_monitors(&ewmh, screen, window, uint32_t(index),
                                                           uint32_t(index), uint32_t(index),
                                                           uint32_t(index), source);
        xcb_ewmh_request_change_wm_state(&ewmh, screen, window, XCB_EWMH_WM_STATE_ADD,
                                         ewmh._NET_WM_STATE_FULLSCREEN, XCB_NONE, source);
        xcb_ewmh_request_change_active_window(&ewmh, screen, window, source, XCB_CURRENT_TIME,
                                              XCB_NONE);
        xcb_flush(connection);
    }
};

X11ShowWindowPlacer::X11ShowWindowPlacer() : m_lookTimer(new QTimer(this))
{
    m_lookTimer->setInterval(kLookIntervalMs);
    connect(m_lookTimer, &QTimer::timeout, this, &X11ShowWindowPlacer::onLookTick);
}

// Defined here because the unique_ptr needs the complete Display to delete it, and the header only
// declares that type.
X11ShowWindowPlacer::~X11ShowWindowPlacer() = default;

bool X11ShowWindowPlacer::connectDisplay()
{
    // A failure is remembered too: the display is tried once, and later calls return the same
    // answer without connecting again.
    if (m_triedDisplay)
        return m_display != nullptr;
    m_triedDisplay = true;
    // Windows drawn off the screen, as in the tests, have no display to place anything on.
    const QString platform = QGuiApplication::platformName();
    // Wayland is let through because XWayland may offer an X display; only windows that go through
    // it can be found.
    if (platform != QLatin1String("xcb") && platform != QLatin1String("wayland"))
        return false;
    auto display = std::make_unique<Display>();
    display->connection = xcb_connect(nullptr, &display->screen);
    // xcb_connect() returns an object even on failure, and that object must still be disconnected.
    if (xcb_connection_has_error(display->connection)) {
        xcb_disconnect(display->connection);
        display->connection = nullptr;
        qCDebug(lcPlatform) << "no X display: shows stay where they open";
        return false;
    }
    xcb_intern_atom_cookie_t *cookies = xcb_ewmh_init_atoms(display->connection, &display->ewmh);
    if (!xcb_ewmh_init_atoms_replies(&display->ewmh, cookies, nullptr)) {
        xcb_disconnect(display->connection);
        display->connection = nullptr;
        return false;
    }
    display->root = display->ewmh.screens[display->screen]->root;
    m_display = std::move(display);
    return true;
}

void X11ShowWindowPlacer::placeFirstWindow(qint64 pid, const QRect &monitor)
{
    // The show still looked for is looked for on: its window may be up already, unseen yet,
    // and a new search would count it among the windows that were there before the show.
    if (m_search && m_search->pid == pid && m_search->placed == XCB_NONE && !monitor.isEmpty()) {
        m_search->monitor = monitor;
        return;
    }
    m_search.reset();
    m_lookTimer->stop();
    if (!connectDisplay() || monitor.isEmpty())
        return;
    // The show placed already goes again, as it is: to a monitor plugged back, or to a window
    // manager that took the desktop over meanwhile.
    if (m_placed && m_placed->pid == pid && IsWindowViewable(m_display->connection, m_placed->window)) {
        qCDebug(lcPlatform) << "show" << pid << "window" << m_placed->window
                            << "goes full screen again on" << monitor;
        m_display->placeFullScreen(m_placed->window, monitor);
        return;
    }
    m_placed.reset();
    Search search;
    search.pid = pid;
    search.monitor = monitor;
    for (xcb_window_t window : m_display->topLevelWindows())
        search.before.insert(window);
    search.since.start();
    m_search = std::move(search);
    m_lookTimer->start();
}

void X11ShowWindowPlacer::onLookTick()
{
    Search &search = *m_search;
    if (search.placed != XCB_NONE) {
        if (++search.looksSincePlaced < kSettleLooks)
            return;
        // Where it really went: the log of an evening whose projector stayed empty needs it.
        qCDebug(lcPlatform) << "show" << search.pid << "window" << search.placed << "is at"
                            << m_display->areaOf(search.placed)
                            << (m_display->isFullScreen(search.placed) ? "full screen"
                                                                       : "not full screen");
        m_search.reset();
        m_lookTimer->stop();
        return;
    }
    const qint64 elapsed = search.since.elapsed();
    const qint64 ownPid = qint64(getpid());
    xcb_window_t ofTheShow = XCB_NONE;
    xcb_window_t otherNew = XCB_NONE;
    for (xcb_window_t window : m_display->topLevelWindows()) {
        if (search.before.count(window) || !m_display->isNormalWindow(window))
            continue;
        const qint64 owner = m_display->pidOf(window);
        if (owner == ownPid)
            continue;
        if (owner != 0 && IsWithinProcessTree(owner, search.pid)) {
            ofTheShow = window;
            break;
        }
        // A window that names no process (mupdf's) cannot be told from the show's while the
        // show is being looked for; one of another process counts only in the first seconds.
        if (otherNew == XCB_NONE && (owner == 0 || elapsed < kOtherProcessWindowMs))
            otherNew = window;
    }
    const xcb_window_t window = ofTheShow != XCB_NONE ? ofTheShow : otherNew;
    if (window != XCB_NONE) {
        qCDebug(lcPlatform) << "show" << search.pid << "window" << window << "goes full screen on"
                            << search.monitor << "after" << elapsed << "ms";
        m_display->placeFullScreen(window, search.monitor);
        m_placed = Placed{search.pid, window};
        search.placed = window;
        return;
    }
    if (elapsed < kLongestSearchMs)
        return;
    qCDebug(lcPlatform) << "show" << search.pid << "opened no window";
    m_search.reset();
    m_lookTimer->stop();
}

#pragma once

#include <xcb/xcb.h>
#include <xcb/xcb_ewmh.h>

/*
 * The X window manager as the root window names it. One that died (killed, crashed) leaves
 * its properties on the root behind, and every client that trusts them sends its requests to
 * nobody: it counts only while its check window still exists and names itself.
 */

// The check window that window's _NET_SUPPORTING_WM_CHECK names; none when it names none.
inline xcb_window_t CheckWindowOf(xcb_ewmh_connection_t &ewmh, xcb_window_t window)
{
    xcb_window_t check = XCB_NONE;
    if (!xcb_ewmh_get_supporting_wm_check_reply(
            &ewmh, xcb_ewmh_get_supporting_wm_check(&ewmh, window), &check, nullptr))
        return XCB_NONE;
    return check;
}

// Whether check is the window of a window manager that lives.
inline bool NamesItself(xcb_ewmh_connection_t &ewmh, xcb_window_t check)
{
    return check != XCB_NONE && CheckWindowOf(ewmh, check) == check;
}

// Takes away what the dead window manager of check left on the root, so that Qt in us and the
// shows see a desktop without one; a new window manager that put its own check in place
// meanwhile keeps it.
inline void ForgetDeadWindowManager(xcb_ewmh_connection_t &ewmh, xcb_window_t root,
                                    xcb_window_t check)
{
    xcb_connection_t *connection = ewmh.connection;
    xcb_grab_server(connection);
    if (CheckWindowOf(ewmh, root) == check) {
        for (const xcb_atom_t property :
             {ewmh._NET_SUPPORTING_WM_CHECK, ewmh._NET_SUPPORTED, ewmh._NET_CLIENT_LIST,
              ewmh._NET_CLIENT_LIST_STACKING})
            xcb_delete_property(connection, root, property);
    }
    xcb_ungrab_server(connection);
    xcb_flush(connection);
}

#pragma once

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

// An xcb reply, which the library hands over to be freed with free().
template <typename Reply> struct FreeXcbReply
{
    void operator()(Reply *reply) const { std::free(reply); }
};
template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, FreeXcbReply<Reply>>;

// Whether the window is on the screen (mapped, and its parents too).
inline bool IsWindowViewable(xcb_connection_t *connection, xcb_window_t window)
{
    const ReplyPtr<xcb_get_window_attributes_reply_t> attributes(xcb_get_window_attributes_reply(
        connection, xcb_get_window_attributes(connection, window), nullptr));
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

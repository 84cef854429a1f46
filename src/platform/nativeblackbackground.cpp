/*
 * Sets the background of an existing X11 window over Qt's own XCB connection; on any other
 * platform it returns without touching the window.
 */
#include "platform/nativeblackbackground.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

void SetNativeBackgroundBlack(QWindow &window)
{
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t *connection = x11->connection();
    const xcb_setup_t *setup = xcb_get_setup(connection);
    const xcb_screen_t *screen = xcb_setup_roots_iterator(setup).data;
    const uint32_t black = screen ? screen->black_pixel : 0;
    xcb_change_window_attributes(connection, xcb_window_t(window.winId()), XCB_CW_BACK_PIXEL,
                                 &black);
    // The new attribute alone leaves the shown contents as they are; width and height 0 clear the
    // whole window.
    xcb_clear_area(connection, 0, xcb_window_t(window.winId()), 0, 0, 0, 0);
    xcb_flush(connection);
}

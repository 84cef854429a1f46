// The key grab follows the window manager on a real X display: a check window that this test
// makes and destroys stands for a window manager that starts, dies and is followed by another.
#include "platform/x11showkeygrab.h"
#include "platform/xcbreply.h"
#include "support/x11requirements.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <xcb/xcb.h>

namespace {

constexpr int kWaitMs = 10000;

} // namespace

class TestX11WindowManagerChange : public QObject
{
    Q_OBJECT

    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = XCB_NONE;

    xcb_atom_t atom(const char *name) const
    {
        const ReplyPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, uint16_t(qstrlen(name)), name),
            nullptr));
        return reply ? reply->atom : XCB_NONE;
    }
    void setWindow(xcb_window_t on, const char *property, xcb_window_t value) const
    {
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, on, atom(property),
                            XCB_ATOM_WINDOW, 32, 1, &value);
        xcb_flush(m_connection);
    }
    xcb_window_t makeCheckWindow() const
    {
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        const xcb_window_t window = xcb_generate_id(m_connection);
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, window, m_root, -100, -100, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
        xcb_flush(m_connection);
        return window;
    }
    // As a window manager starts: the root names its check window, then the window itself.
    xcb_window_t startManager() const
    {
        const xcb_window_t check = makeCheckWindow();
        setWindow(m_root, "_NET_SUPPORTING_WM_CHECK", check);
        const xcb_atom_t supported = atom("_NET_ACTIVE_WINDOW");
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, m_root, atom("_NET_SUPPORTED"),
                            XCB_ATOM_ATOM, 32, 1, &supported);
        setWindow(check, "_NET_SUPPORTING_WM_CHECK", check);
        return check;
    }
    // Once the display has answered this connection, every event our requests caused is on its
    // way to the grab; the events the grab's connection has are then read.
    void settle() const
    {
        std::free(
            xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
        QCoreApplication::processEvents();
    }
    bool rootHas(const char *property) const
    {
        const ReplyPtr<xcb_get_property_reply_t> reply(
            xcb_get_property_reply(m_connection,
                                   xcb_get_property(m_connection, 0, m_root, atom(property),
                                                    XCB_GET_PROPERTY_TYPE_ANY, 0, 1),
                                   nullptr));
        return reply && reply->type != XCB_NONE;
    }

private slots:
    void initTestCase()
    {
        const QString missing = MissingX11Requirements({});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        m_connection = xcb_connect(nullptr, nullptr);
        QVERIFY(!xcb_connection_has_error(m_connection));
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    }

    void cleanupTestCase() { xcb_disconnect(m_connection); }

    // Each window manager that takes over is told once; one that dies is told too, and what
    // it left on the root goes, so that nobody sends it requests any more.
    void eachChangeOfWindowManagerIsTold()
    {
        X11ShowKeyGrab grab;
        QVERIFY(grab.canGrab());
        QSignalSpy changes(&grab, &ShowKeyGrab::windowManagerChanged);

        const xcb_window_t first = startManager();
        QTRY_COMPARE_WITH_TIMEOUT(changes.count(), 1, kWaitMs);

        xcb_destroy_window(m_connection, first);
        xcb_flush(m_connection);
        QTRY_COMPARE_WITH_TIMEOUT(changes.count(), 2, kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!rootHas("_NET_SUPPORTING_WM_CHECK"), kWaitMs);
        QVERIFY(!rootHas("_NET_SUPPORTED"));

        const xcb_window_t second = startManager();
        QTRY_COMPARE_WITH_TIMEOUT(changes.count(), 3, kWaitMs);
        // The same manager naming itself once more is no change.
        setWindow(second, "_NET_SUPPORTING_WM_CHECK", second);
        setWindow(m_root, "_NET_SUPPORTING_WM_CHECK", second);
        const xcb_window_t third = startManager();
        QTRY_COMPARE_WITH_TIMEOUT(changes.count(), 4, kWaitMs);
        settle();
        QCOMPARE(changes.count(), 4);
        xcb_destroy_window(m_connection, second);
        xcb_destroy_window(m_connection, third);
        xcb_flush(m_connection);
    }
};

QTEST_MAIN(TestX11WindowManagerChange)
#include "tst_x11_windowmanagerchange.moc"

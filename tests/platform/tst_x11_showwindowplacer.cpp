// A show's window placed on a real X display without a window manager at work: none ever ran,
// or one died and left its properties on the root, which a window manager's placing would
// wait on forever. The show's window is made here and names the process of a stand-in show.
#include "platform/x11showwindowplacer.h"
#include "platform/xcbreply.h"
#include "support/x11requirements.h"

#include <QProcess>
#include <QRect>
#include <QTest>
#include <QTimer>

#include <xcb/xcb.h>

#include <vector>

namespace {

constexpr int kWaitMs = 10000;
constexpr QRect kMonitor{200, 100, 800, 600};

} // namespace

class TestX11ShowWindowPlacer : public QObject
{
    Q_OBJECT

    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = XCB_NONE;
    QProcess m_show; // the process the show's window names
    std::vector<xcb_window_t> m_windows;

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
    }
    // A top-level window; shown, with the process it names, as a show's.
    xcb_window_t makeWindow(qint64 pid, bool shown)
    {
        const xcb_setup_t *setup = xcb_get_setup(m_connection);
        const xcb_screen_t *screen = xcb_setup_roots_iterator(setup).data;
        const xcb_window_t window = xcb_generate_id(m_connection);
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, window, m_root, 10, 10, 200, 150, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
        if (pid > 0) {
            const auto value = uint32_t(pid);
            xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, window, atom("_NET_WM_PID"),
                                XCB_ATOM_CARDINAL, 32, 1, &value);
        }
        if (shown)
            xcb_map_window(m_connection, window);
        xcb_aux_sync();
        m_windows.push_back(window);
        return window;
    }
    void xcb_aux_sync() const
    {
        std::free(
            xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    }
    QRect geometryOf(xcb_window_t window) const
    {
        const ReplyPtr<xcb_get_geometry_reply_t> reply(
            xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr));
        return reply ? QRect(reply->x, reply->y, reply->width, reply->height) : QRect();
    }
    xcb_window_t focus() const
    {
        const ReplyPtr<xcb_get_input_focus_reply_t> reply(
            xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
        return reply ? reply->focus : XCB_NONE;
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
    xcb_window_t rootWindowProperty(const char *property) const
    {
        const ReplyPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(
            m_connection,
            xcb_get_property(m_connection, 0, m_root, atom(property), XCB_ATOM_WINDOW, 0, 1),
            nullptr));
        if (!reply || xcb_get_property_value_length(reply.get()) < 4)
            return XCB_NONE;
        return *static_cast<const xcb_window_t *>(xcb_get_property_value(reply.get()));
    }
    // What a window manager puts on the root, and how its check window is left.
    void leaveWindowManager(const QString &manager)
    {
        for (const char *property : {"_NET_SUPPORTING_WM_CHECK", "_NET_SUPPORTED",
                                     "_NET_CLIENT_LIST", "_NET_ACTIVE_WINDOW"})
            xcb_delete_property(m_connection, m_root, atom(property));
        if (manager == QLatin1String("none")) {
            xcb_aux_sync();
            return;
        }
        const xcb_window_t check = makeWindow(0, false);
        const xcb_window_t other = makeWindow(0, false);
        setWindow(m_root, "_NET_SUPPORTING_WM_CHECK", check);
        setWindow(check, "_NET_SUPPORTING_WM_CHECK",
                  manager == QLatin1String("check names another") ? other : check);
        const xcb_atom_t supported[] = {atom("_NET_CLIENT_LIST"), atom("_NET_WM_STATE"),
                                        atom("_NET_WM_STATE_FULLSCREEN"),
                                        atom("_NET_ACTIVE_WINDOW")};
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, m_root, atom("_NET_SUPPORTED"),
                            XCB_ATOM_ATOM, 32, 4, supported);
        // The clients it knew, none of them the show's.
        setWindow(m_root, "_NET_CLIENT_LIST", other);
        if (manager == QLatin1String("died"))
            xcb_destroy_window(m_connection, check);
        xcb_aux_sync();
    }

private slots:
    void initTestCase()
    {
        const QString missing = MissingX11Requirements({QStringLiteral("sleep")});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        m_connection = xcb_connect(nullptr, nullptr);
        QVERIFY(!xcb_connection_has_error(m_connection));
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        m_show.start(QStringLiteral("sleep"), {QStringLiteral("600")});
        QVERIFY(m_show.waitForStarted());
    }

    void cleanup()
    {
        for (const xcb_window_t window : m_windows)
            xcb_destroy_window(m_connection, window);
        m_windows.clear();
        xcb_aux_sync();
    }

    void cleanupTestCase()
    {
        m_show.kill();
        m_show.waitForFinished();
        xcb_disconnect(m_connection);
    }

    // Without a living window manager the show's window is given the monitor and the keyboard
    // by the placer itself, and the leftovers of a dead one are taken from the root; a living
    // one is trusted to place it.
    void placesByGeometryWithoutALivingWindowManager_data()
    {
        QTest::addColumn<QString>("manager");
        QTest::addColumn<bool>("placedByUs");
        QTest::newRow("none ever ran") << "none" << true;
        QTest::newRow("one that died") << "died" << true;
        QTest::newRow("a check window that names another") << "check names another" << true;
        QTest::newRow("a living one") << "living" << false;
    }

    void placesByGeometryWithoutALivingWindowManager()
    {
        QFETCH(QString, manager);
        QFETCH(bool, placedByUs);
        leaveWindowManager(manager);
        X11ShowWindowPlacer placer;
        placer.placeFirstWindow(m_show.processId(), kMonitor);
        const xcb_window_t show = makeWindow(m_show.processId(), true);
        if (placedByUs) {
            QTRY_COMPARE_WITH_TIMEOUT(geometryOf(show), kMonitor, kWaitMs);
            QCOMPARE(focus(), show);
            QCOMPARE(rootWindowProperty("_NET_ACTIVE_WINDOW"), show);
        } else {
            // A living window manager lists the windows it manages, and the show's is not
            // among them yet: the placer's look goes on waiting for it, and leaves it alone.
            auto *look = placer.findChild<QTimer *>();
            QVERIFY(look && look->isActive());
            QVERIFY(QMetaObject::invokeMethod(look, "timeout"));
            QVERIFY(look->isActive());
            xcb_aux_sync();
            QCOMPARE(geometryOf(show), QRect(10, 10, 200, 150));
        }
        const bool leftovers = manager != QLatin1String("none") && !placedByUs;
        QCOMPARE(rootHas("_NET_SUPPORTING_WM_CHECK"), leftovers);
        QCOMPARE(rootHas("_NET_SUPPORTED"), leftovers);
    }

    // Asked again for a show whose window it has not found yet, the placer looks on for it, now
    // for the monitor given last: the window may have come meanwhile.
    void aShowStillLookedForIsLookedForOn()
    {
        leaveWindowManager(QStringLiteral("none"));
        X11ShowWindowPlacer placer;
        placer.placeFirstWindow(m_show.processId(), kMonitor);
        const xcb_window_t show = makeWindow(m_show.processId(), true);
        const QRect elsewhere(0, 0, 640, 480);
        placer.placeFirstWindow(m_show.processId(), elsewhere);
        QTRY_COMPARE_WITH_TIMEOUT(geometryOf(show), elsewhere, kWaitMs);
    }

    // Asked again for the show it placed, the placer moves its window at once: the monitor was
    // plugged back elsewhere.
    void theSameShowGoesAgainAtOnce()
    {
        leaveWindowManager(QStringLiteral("none"));
        X11ShowWindowPlacer placer;
        placer.placeFirstWindow(m_show.processId(), kMonitor);
        const xcb_window_t show = makeWindow(m_show.processId(), true);
        QTRY_COMPARE_WITH_TIMEOUT(geometryOf(show), kMonitor, kWaitMs);
        const QRect elsewhere(0, 0, 640, 480);
        placer.placeFirstWindow(m_show.processId(), elsewhere);
        QTRY_COMPARE_WITH_TIMEOUT(geometryOf(show), elsewhere, kWaitMs);
    }
};

QTEST_MAIN(TestX11ShowWindowPlacer)
#include "tst_x11_showwindowplacer.moc"

#include "platform/x11showkeygrab.h"

#include "platform/logging.h"
#include "platform/processtree.h"
#include "platform/virtualkeymapping.h"
#include "platform/x11windowmanager.h"
#include "platform/xcbreply.h"

#include <QGuiApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <xcb/xcb.h>
#include <xcb/xcb_ewmh.h>

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace {

constexpr int kStoppedPollMs = 250;
constexpr xcb_keysym_t kNumLockKeysym = 0xff7f;
// The keypad's keysyms from KP_Space to KP_Equal: with Num Lock a keypad key gives its second.
constexpr xcb_keysym_t kFirstKeypadKeysym = 0xff80;
constexpr xcb_keysym_t kLastKeypadKeysym = 0xffbd;

} // namespace

struct X11ShowKeyGrab::Display
{
    xcb_connection_t *connection = nullptr;
    xcb_ewmh_connection_t ewmh{};
    int screen = 0;
    xcb_window_t root = XCB_NONE;
    xcb_keycode_t minKeyCode = 0;
    xcb_keycode_t maxKeyCode = 0;
    int keysymsPerKeyCode = 0;
    std::vector<xcb_keysym_t> keysyms; // the core keyboard map from minKeyCode on
    quint16 numLockMask = 0;

    ~Display()
    {
        if (!connection)
            return;
        xcb_ewmh_connection_wipe(&ewmh);
        xcb_disconnect(connection);
    }

    void readKeyboardMap()
    {
        const xcb_setup_t *setup = xcb_get_setup(connection);
        minKeyCode = setup->min_keycode;
        maxKeyCode = setup->max_keycode;
        keysyms.clear();
        keysymsPerKeyCode = 0;
        const ReplyPtr<xcb_get_keyboard_mapping_reply_t> map(xcb_get_keyboard_mapping_reply(
            connection,
            xcb_get_keyboard_mapping(connection, minKeyCode, uint8_t(maxKeyCode - minKeyCode + 1)),
            nullptr));
        if (map) {
            const xcb_keysym_t *first = xcb_get_keyboard_mapping_keysyms(map.get());
            keysyms.assign(first, first + xcb_get_keyboard_mapping_keysyms_length(map.get()));
            keysymsPerKeyCode = map->keysyms_per_keycode;
        }
        numLockMask = 0;
        const ReplyPtr<xcb_get_modifier_mapping_reply_t> modifiers(xcb_get_modifier_mapping_reply(
            connection, xcb_get_modifier_mapping(connection), nullptr));
        if (!modifiers)
            return;
        const xcb_keycode_t *codes = xcb_get_modifier_mapping_keycodes(modifiers.get());
        const int perModifier = modifiers->keycodes_per_modifier;
        for (int modifier = 0; modifier < 8; ++modifier) {
            for (int i = 0; i < perModifier; ++i) {
                if (keysym(codes[modifier * perModifier + i], 0) == kNumLockKeysym)
                    numLockMask = quint16(1u << modifier);
            }
        }
    }

    xcb_keysym_t keysym(xcb_keycode_t keyCode, int level) const
    {
        if (keyCode < minKeyCode || keyCode > maxKeyCode || level >= keysymsPerKeyCode)
            return 0;
        return keysyms[size_t(keyCode - minKeyCode) * size_t(keysymsPerKeyCode) + size_t(level)];
    }

    // The virtual key that our own windows would see for the key, as TranslateToWindowsKey
    // names it.
    int virtualKeyOf(xcb_keycode_t keyCode, bool numLock) const
    {
        const xcb_keysym_t second = keysym(keyCode, 1);
        const bool keypad = second >= kFirstKeypadKeysym && second <= kLastKeypadKeysym;
        const xcb_keysym_t given = numLock && keypad ? second : keysym(keyCode, 0);
        if (given == 0)
            return 0;
        return TranslateToWindowsKey(NativeKeyPress::fromX11Keysym(given, keyCode)).virtualKey;
    }

    // The modifiers a grab is made for: none, Num Lock, Caps Lock and both, as the lamps may be.
    std::vector<quint16> lockVariants() const
    {
        std::vector<quint16> variants{0, XCB_MOD_MASK_LOCK};
        if (numLockMask != 0) {
            variants.push_back(numLockMask);
            variants.push_back(quint16(numLockMask | XCB_MOD_MASK_LOCK));
        }
        return variants;
    }

    xcb_window_t activeWindow()
    {
        xcb_window_t window = XCB_NONE;
        if (!xcb_ewmh_get_active_window_reply(&ewmh, xcb_ewmh_get_active_window(&ewmh, screen),
                                              &window, nullptr))
            return XCB_NONE;
        return window;
    }

    // The process that the window names, 0 when it names none, nothing when it is gone.
    std::optional<qint64> pidOf(xcb_window_t window)
    {
        const ReplyPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(
            connection,
            xcb_get_property(connection, 0, window, ewmh._NET_WM_PID, XCB_ATOM_CARDINAL, 0, 1),
            nullptr));
        if (!reply)
            return std::nullopt;
        if (reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4)
            return 0;
        return qint64(*static_cast<const uint32_t *>(xcb_get_property_value(reply.get())));
    }

    // Hears when the active window is hidden or shown again, which changes no root property.
    void followActiveWindow(xcb_window_t window)
    {
        if (window == followedWindow)
            return;
        const uint32_t none = XCB_EVENT_MASK_NO_EVENT;
        const uint32_t structure = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        if (followedWindow != XCB_NONE)
            xcb_change_window_attributes(connection, followedWindow, XCB_CW_EVENT_MASK, &none);
        if (window != XCB_NONE)
            xcb_change_window_attributes(connection, window, XCB_CW_EVENT_MASK, &structure);
        followedWindow = window;
        xcb_flush(connection);
    }

    xcb_window_t followedWindow = XCB_NONE;

    // Property changes, and for another client's window also its end.
    void follow(xcb_window_t window)
    {
        const uint32_t mask =
            window == root ? XCB_EVENT_MASK_PROPERTY_CHANGE
                           : XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection, window, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection);
    }

};

X11ShowKeyGrab::X11ShowKeyGrab(QObject *parent)
    : ShowKeyGrab(parent), m_stoppedPoll(new QTimer(this))
{
    // A stopped process tells nobody: it is looked at a few times a second.
    m_stoppedPoll->setInterval(kStoppedPollMs);
    connect(m_stoppedPoll, &QTimer::timeout, this, &X11ShowKeyGrab::onStoppedPoll);
    // Under Wayland our own windows are not on the X display, so its focus tells nothing.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto display = std::make_unique<Display>();
    display->connection = xcb_connect(nullptr, &display->screen);
    if (xcb_connection_has_error(display->connection)) {
        xcb_disconnect(display->connection);
        display->connection = nullptr;
        return;
    }
    xcb_intern_atom_cookie_t *cookies = xcb_ewmh_init_atoms(display->connection, &display->ewmh);
    if (!xcb_ewmh_init_atoms_replies(&display->ewmh, cookies, nullptr)) {
        xcb_disconnect(display->connection);
        display->connection = nullptr;
        return;
    }
    display->root = display->ewmh.screens[display->screen]->root;
    display->readKeyboardMap();
    // The root's properties are followed for the whole run: the window manager may change at
    // any time, also between shows.
    display->follow(display->root);
    m_display = std::move(display);
    followWindowManager(false);
    m_notifier = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(m_display->connection),
                                                   QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this,
            &X11ShowKeyGrab::onDisplayReadable);
}

X11ShowKeyGrab::~X11ShowKeyGrab()
{
    if (m_display)
        giveKeysBack();
}

bool X11ShowKeyGrab::canGrab() const
{
    return m_display != nullptr;
}

void X11ShowKeyGrab::watchShow(qint64 pid, const QList<int> &virtualKeys,
                               const QList<int> &keysWhileStopped)
{
    stopWatching();
    if (!m_display || pid <= 0)
        return;
    m_showPid = pid;
    m_virtualKeys = virtualKeys;
    m_keysWhileStopped = keysWhileStopped;
    m_showStopped = false;
    if (!m_keysWhileStopped.isEmpty())
        m_stoppedPoll->start();
    followFocus();
    // The replies read on the way may have queued events that the socket will not announce.
    QMetaObject::invokeMethod(this, &X11ShowKeyGrab::onDisplayReadable, Qt::QueuedConnection);
}

void X11ShowKeyGrab::stopWatching()
{
    if (m_showPid == 0)
        return;
    giveKeysBack();
    m_display->followActiveWindow(XCB_NONE);
    m_stoppedPoll->stop();
    m_showPid = 0;
    m_virtualKeys.clear();
    m_keysWhileStopped.clear();
    m_showStopped = false;
}

void X11ShowKeyGrab::onStoppedPoll()
{
    const bool stopped = IsProcessStopped(m_showPid);
    if (stopped == m_showStopped)
        return;
    m_showStopped = stopped;
    qCDebug(lcPlatform) << "show" << m_showPid << (stopped ? "is stopped" : "runs again");
    // The keys taken change with it.
    if (isGrabbing()) {
        giveKeysBack();
        takeKeys();
    }
}

void X11ShowKeyGrab::onDisplayReadable()
{
    if (!m_display)
        return;
    xcb_connection_t *connection = m_display->connection;
    while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
        switch (event->response_type & ~0x80) {
        case XCB_KEY_PRESS: {
            const auto *press = reinterpret_cast<const xcb_key_press_event_t *>(event);
            const quint16 locks = press->state & (XCB_MOD_MASK_LOCK | m_display->numLockMask);
            const auto grab = std::find_if(m_grabs.cbegin(), m_grabs.cend(), [&](const Grab &g) {
                return g.keyCode == press->detail && g.modifiers == locks;
            });
            if (grab != m_grabs.cend()) {
                const int virtualKey = grab->virtualKey;
                qCDebug(lcPlatform) << "key" << virtualKey << "taken from show" << m_showPid;
                Q_EMIT keyPressed(virtualKey);
            }
            break;
        }
        case XCB_PROPERTY_NOTIFY: {
            const auto *change = reinterpret_cast<const xcb_property_notify_event_t *>(event);
            if (change->atom == m_display->ewmh._NET_SUPPORTING_WM_CHECK)
                followWindowManager(true);
            else if (change->window == m_display->root &&
                     change->atom == m_display->ewmh._NET_ACTIVE_WINDOW && m_showPid != 0)
                followFocus();
            break;
        }
        case XCB_DESTROY_NOTIFY: {
            const auto *destroyed = reinterpret_cast<const xcb_destroy_notify_event_t *>(event);
            if (m_windowManager != XCB_NONE && destroyed->window == m_windowManager) {
                qCDebug(lcPlatform) << "the window manager has gone";
                ForgetDeadWindowManager(m_display->ewmh, m_display->root, m_windowManager);
                m_windowManager = XCB_NONE;
                Q_EMIT windowManagerChanged();
            }
            break;
        }
        case XCB_MAP_NOTIFY:
        case XCB_UNMAP_NOTIFY: {
            // Both begin with the window the event is about after the event window.
            const auto *change = reinterpret_cast<const xcb_unmap_notify_event_t *>(event);
            if (change->window == m_display->followedWindow && m_showPid != 0)
                followFocus();
            break;
        }
        case XCB_MAPPING_NOTIFY: {
            const auto *mapping = reinterpret_cast<const xcb_mapping_notify_event_t *>(event);
            if (mapping->request == XCB_MAPPING_POINTER)
                break;
            // Another layout: the same virtual keys now sit on other key codes.
            const bool grabbing = isGrabbing();
            giveKeysBack();
            m_display->readKeyboardMap();
            if (grabbing)
                takeKeys();
            break;
        }
        default:
            break;
        }
        std::free(event);
    }
    if (xcb_connection_has_error(connection)) {
        qCDebug(lcPlatform) << "the X display went away: no keys are taken from shows";
        m_notifier.reset();
        m_grabs.clear();
        m_showPid = 0;
        m_display.reset();
    }
}

void X11ShowKeyGrab::followWindowManager(bool tell)
{
    const xcb_window_t check = CheckWindowOf(m_display->ewmh, m_display->root);
    if (check == XCB_NONE) {
        m_windowManager = XCB_NONE;
        return;
    }
    // A window manager names its check window on the root before the window names itself;
    // the window is followed until it does, and then until it ends with its manager.
    m_display->follow(check);
    if (check == m_windowManager || !NamesItself(m_display->ewmh, check))
        return;
    m_windowManager = check;
    if (!tell)
        return;
    qCDebug(lcPlatform) << "window manager" << check << "has taken the desktop over";
    Q_EMIT windowManagerChanged();
}

void X11ShowKeyGrab::followFocus()
{
    const bool focused = showHasFocus();
    if (focused && !isGrabbing())
        takeKeys();
    else if (!focused && isGrabbing())
        giveKeysBack();
}

bool X11ShowKeyGrab::showHasFocus()
{
    const xcb_window_t active = m_display->activeWindow();
    m_display->followActiveWindow(active);
    // With no window in front (the presentation hidden for a show that has no window of its
    // own, a hung script) the keys would reach nobody: they are the presenter's.
    // The presentation hidden for a show may still be named the active window when nothing
    // took the focus after it.
    if (active == XCB_NONE || !IsWindowViewable(m_display->connection, active))
        return true;
    const std::optional<qint64> owner = m_display->pidOf(active);
    if (!owner)
        return false;
    // A window that names no process (mupdf's) is taken for the show's: ours all name theirs,
    // and ours are not within the show's processes.
    return *owner == 0 || IsWithinProcessTree(*owner, m_showPid);
}

void X11ShowKeyGrab::takeKeys()
{
    xcb_connection_t *connection = m_display->connection;
    std::vector<xcb_void_cookie_t> cookies;
    for (int code = m_display->minKeyCode; code <= m_display->maxKeyCode; ++code) {
        const auto keyCode = xcb_keycode_t(code);
        for (const quint16 modifiers : m_display->lockVariants()) {
            const int virtualKey =
                m_display->virtualKeyOf(keyCode, (modifiers & m_display->numLockMask) != 0);
            const bool taken = m_virtualKeys.contains(virtualKey) ||
                               (m_showStopped && m_keysWhileStopped.contains(virtualKey));
            if (virtualKey == 0 || !taken)
                continue;
            cookies.push_back(xcb_grab_key_checked(connection, 0, m_display->root, modifiers,
                                                   keyCode, XCB_GRAB_MODE_ASYNC,
                                                   XCB_GRAB_MODE_ASYNC));
            m_grabs.push_back({keyCode, modifiers, virtualKey});
        }
    }
    // A key that another program holds (a desktop shortcut) stays with it.
    for (size_t i = cookies.size(); i-- > 0;) {
        if (xcb_generic_error_t *error = xcb_request_check(connection, cookies[i])) {
            qCDebug(lcPlatform) << "key" << m_grabs[i].virtualKey << "is held by another program";
            std::free(error);
            m_grabs.erase(m_grabs.begin() + std::ptrdiff_t(i));
        }
    }
    qCDebug(lcPlatform) << "show" << m_showPid << "has the focus:" << m_grabs.size()
                        << "key grabs taken";
}

void X11ShowKeyGrab::giveKeysBack()
{
    if (m_grabs.empty())
        return;
    for (const Grab &grab : m_grabs)
        xcb_ungrab_key(m_display->connection, grab.keyCode, m_display->root, grab.modifiers);
    xcb_flush(m_display->connection);
    m_grabs.clear();
    qCDebug(lcPlatform) << "show" << m_showPid << "keys given back";
}

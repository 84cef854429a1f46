#include "platform/sessiondesktopgrab.h"

#include "platform/logging.h"
#include "platform/portaldesktopgrab.h"
#include "platform/screendesktopgrab.h"

#include <QDBusConnection>
#include <QGuiApplication>

namespace {

// A portal asks the user nothing for a non-interactive screenshot, and answered in 100 ms
// where it was measured; one that takes longer than this is not coming.
constexpr int kPortalAnswerTimeoutMs = 20000;

} // namespace

std::unique_ptr<DesktopGrab> SessionDesktopGrab()
{
    const QString platform = QGuiApplication::platformName();
    const bool underWayland =
        platform == QLatin1String("wayland") ||
        (platform == QLatin1String("xcb") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"));
    if (!underWayland) {
        qCDebug(lcPlatform) << "screen captures through the display's own grab on" << platform;
        return std::make_unique<ScreenDesktopGrab>();
    }
    qCDebug(lcPlatform) << "screen captures through the desktop portal on" << platform;
    return std::make_unique<PortalDesktopGrab>(QDBusConnection::sessionBus(),
                                               ApplicationDesktopArea, kPortalAnswerTimeoutMs);
}

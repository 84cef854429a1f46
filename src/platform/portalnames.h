#pragma once

// The names under which the desktop portal (xdg-desktop-portal) answers on the session bus.
namespace PortalNames {
inline constexpr const char *kService = "org.freedesktop.portal.Desktop";
inline constexpr const char *kObject = "/org/freedesktop/portal/desktop";
inline constexpr const char *kRequestInterface = "org.freedesktop.portal.Request";
inline constexpr const char *kScreenshotInterface = "org.freedesktop.portal.Screenshot";
} // namespace PortalNames

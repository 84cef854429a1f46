#pragma once

#include <QString>

#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>

/**
 * The desktop's GIO, loaded when a file is first opened with its default application instead
 * of with the program. GIO brings GObject, libmount, libblkid and libselinux along, and
 * loading them took about 1.5 ms of processor time at every start, for a menu that never needs
 * them. Every entry is set in a library that load() returns.
 */
struct GioLibrary
{
    // Loads and resolves the library on the first call; null when it cannot be loaded, with
    // the reason in error (then no file can be opened with the desktop's applications).
    static const GioLibrary *load(QString *error);

    decltype(&::g_free) free = nullptr;
    decltype(&::g_strfreev) freeStrings = nullptr;
    decltype(&::g_error_free) freeError = nullptr;
    decltype(&::g_strerror) errorText = nullptr;
    decltype(&::g_shell_parse_argv) parseCommandLine = nullptr;
    decltype(&::g_object_unref) unref = nullptr;
    decltype(&::g_type_check_instance_is_a) instanceIsA = nullptr;

    decltype(&::g_file_new_for_path) fileForPath = nullptr;
    decltype(&::g_file_get_uri) fileUri = nullptr;
    decltype(&::g_file_query_info) queryFileInfo = nullptr;
    decltype(&::g_file_info_get_content_type) contentType = nullptr;

    decltype(&::g_app_info_get_default_for_type) defaultForType = nullptr;
    decltype(&::g_app_info_get_id) applicationId = nullptr;
    decltype(&::g_app_info_get_name) applicationName = nullptr;
    decltype(&::g_desktop_app_info_get_type) desktopApplicationType = nullptr;
    decltype(&::g_desktop_app_info_get_string) desktopString = nullptr;
    decltype(&::g_desktop_app_info_get_boolean) desktopBoolean = nullptr;
    decltype(&::g_desktop_app_info_get_filename) desktopFileName = nullptr;
    decltype(&::g_desktop_app_info_launch_uris_as_manager) launchAsManager = nullptr;

    // The application as a desktop entry, or null when it is none: only a desktop entry can
    // be started with its process id.
    GDesktopAppInfo *asDesktopApplication(GAppInfo *application) const;
};

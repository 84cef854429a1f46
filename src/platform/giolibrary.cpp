/*
 * Loads GIO at run time and fills a table with its functions, all or nothing. Resolve does the
 * work once; GioLibrary::load keeps its outcome and gives callers a pointer to the one shared
 * table, or null with the reason.
 */
#include "platform/giolibrary.h"

#include "platform/libraryresolver.h"

#include <optional>

namespace {

// GLib and GObject come with GIO as its dependencies, and a symbol looked up through its
// handle is found in any of them.
const char *const kGioLibrary = "gio-2.0";
// Makes QLibrary look for libgio-2.0.so.0, the name present without development packages.
constexpr int kGioMajorVersion = 0;

// Holds either a complete table or the reason why there is none.
struct LoadResult
{
    std::optional<GioLibrary> library;
    QString error;
};

LoadResult Resolve()
{
    QLibrary gio(QLatin1String(kGioLibrary), kGioMajorVersion);
    if (!gio.load()) {
        qCWarning(lcPlatform) << "GIO cannot be loaded:" << gio.errorString();
        return {std::nullopt, gio.errorString()};
    }
    // The library stays loaded for the rest of the run: QLibrary only unloads when asked.
    GioLibrary library;
    // A missing symbol leaves its entry null and marks the resolver incomplete, but the lookups go
    // on, so the log names each one that is missing.
    LibraryResolver resolve(gio);
    resolve(library.free, "g_free");
    resolve(library.freeStrings, "g_strfreev");
    resolve(library.freeError, "g_error_free");
    resolve(library.errorText, "g_strerror");
    resolve(library.parseCommandLine, "g_shell_parse_argv");
    resolve(library.unref, "g_object_unref");
    resolve(library.instanceIsA, "g_type_check_instance_is_a");
    resolve(library.fileForPath, "g_file_new_for_path");
    resolve(library.fileUri, "g_file_get_uri");
    resolve(library.queryFileInfo, "g_file_query_info");
    resolve(library.contentType, "g_file_info_get_content_type");
    resolve(library.defaultForType, "g_app_info_get_default_for_type");
    resolve(library.applicationId, "g_app_info_get_id");
    resolve(library.applicationName, "g_app_info_get_name");
    resolve(library.desktopApplicationType, "g_desktop_app_info_get_type");
    resolve(library.desktopString, "g_desktop_app_info_get_string");
    resolve(library.desktopBoolean, "g_desktop_app_info_get_boolean");
    resolve(library.desktopFileName, "g_desktop_app_info_get_filename");
    resolve(library.launchAsManager, "g_desktop_app_info_launch_uris_as_manager");
    // An incomplete table is not handed out, which is why callers use its entries without testing
    // them for null.
    if (!resolve.complete())
        return {std::nullopt, gio.fileName() + QStringLiteral(" lacks functions we use")};
    return {library, {}};
}

} // namespace

const GioLibrary *GioLibrary::load(QString *error)
{
    // Initialised once, even when threads call at the same time. A failure is kept too: later
    // calls give the same reason without trying again.
    static const LoadResult loaded = Resolve();
    if (!loaded.library && error)
        *error = loaded.error;
    // Points into the static above, so callers may keep it but must not free it.
    return loaded.library ? &*loaded.library : nullptr;
}

GDesktopAppInfo *GioLibrary::asDesktopApplication(GAppInfo *application) const
{
    auto *instance = reinterpret_cast<GTypeInstance *>(application);
    // The usual GObject type macros would call linked functions, so the check goes through the
    // table. The null test comes first and makes a missing application an ordinary input.
    if (!instance || !instanceIsA(instance, desktopApplicationType()))
        return nullptr;
    return reinterpret_cast<GDesktopAppInfo *>(application);
}

#include "platform/defaultapplication.h"

#include "platform/processspawn.h"

#include <QFile>

#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>

#include <memory>

#include <unistd.h>

namespace {

struct GObjectUnref
{
    void operator()(gpointer object) const { g_object_unref(object); }
};
template <typename T> using GObjectPtr = std::unique_ptr<T, GObjectUnref>;

struct GErrorFree
{
    void operator()(GError *error) const { g_error_free(error); }
};

void setUpChild(gpointer parentPid)
{
    PrepareChildProcess(*static_cast<const qint64 *>(parentPid));
}

void notePid(GDesktopAppInfo *, GPid pid, gpointer data)
{
    auto *first = static_cast<qint64 *>(data);
    if (*first == 0)
        *first = qint64(pid);
}

QString takeMessage(GError *error)
{
    std::unique_ptr<GError, GErrorFree> owned(error);
    return owned ? QString::fromUtf8(owned->message) : QString();
}

} // namespace

DefaultApplicationLaunch LaunchWithDefaultApplication(const QString &path)
{
    using Outcome = DefaultApplicationLaunch::Outcome;
    const QByteArray encoded = QFile::encodeName(path);
    GObjectPtr<GFile> file(g_file_new_for_path(encoded.constData()));

    GError *error = nullptr;
    GObjectPtr<GFileInfo> info(g_file_query_info(file.get(), G_FILE_ATTRIBUTE_STANDARD_CONTENT_TYPE,
                                                 G_FILE_QUERY_INFO_NONE, nullptr, &error));
    if (!info)
        return {Outcome::Failed, 0, takeMessage(error)};
    const char *contentType = g_file_info_get_content_type(info.get());
    if (!contentType)
        return {Outcome::NoApplication, 0, {}};

    GObjectPtr<GAppInfo> application(g_app_info_get_default_for_type(contentType, FALSE));
    if (!application || !G_IS_DESKTOP_APP_INFO(application.get()))
        return {Outcome::NoApplication, 0, {}};

    char *uri = g_file_get_uri(file.get());
    GList uris{uri, nullptr, nullptr};
    qint64 pid = 0;
    qint64 parentPid = qint64(getpid());
    const gboolean started = g_desktop_app_info_launch_uris_as_manager(
        G_DESKTOP_APP_INFO(application.get()), &uris, nullptr,
        GSpawnFlags(G_SPAWN_SEARCH_PATH | G_SPAWN_DO_NOT_REAP_CHILD), setUpChild, &parentPid,
        notePid, &pid, &error);
    g_free(uri);
    if (!started)
        return {Outcome::Failed, 0, takeMessage(error)};
    return {Outcome::Started, pid, {}};
}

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

GFile *fileFor(const QString &path)
{
    return g_file_new_for_path(QFile::encodeName(path).constData());
}

// The content type of the file, or an empty text with the reason in error.
QString contentTypeOf(GFile *file, QString *error)
{
    GError *failure = nullptr;
    GObjectPtr<GFileInfo> info(g_file_query_info(file, G_FILE_ATTRIBUTE_STANDARD_CONTENT_TYPE,
                                                 G_FILE_QUERY_INFO_NONE, nullptr, &failure));
    if (!info) {
        *error = takeMessage(failure);
        return {};
    }
    const char *contentType = g_file_info_get_content_type(info.get());
    return contentType ? QString::fromUtf8(contentType) : QString();
}

// Only a desktop entry can be started with its process id.
GObjectPtr<GAppInfo> defaultApplicationFor(const QString &contentType)
{
    if (contentType.isEmpty())
        return nullptr;
    GObjectPtr<GAppInfo> application(
        g_app_info_get_default_for_type(contentType.toUtf8().constData(), FALSE));
    if (!application || !G_IS_DESKTOP_APP_INFO(application.get()))
        return nullptr;
    return application;
}

} // namespace

DefaultApplicationInfo DefaultApplicationFor(const QString &path)
{
    GObjectPtr<GFile> file(fileFor(path));
    QString error;
    DefaultApplicationInfo result;
    result.contentType = contentTypeOf(file.get(), &error);
    if (GObjectPtr<GAppInfo> application = defaultApplicationFor(result.contentType))
        result.applicationName = QString::fromUtf8(g_app_info_get_name(application.get()));
    return result;
}

DefaultApplicationLaunch LaunchWithDefaultApplication(const QString &path)
{
    using Outcome = DefaultApplicationLaunch::Outcome;
    GObjectPtr<GFile> file(fileFor(path));
    QString failure;
    const QString contentType = contentTypeOf(file.get(), &failure);
    if (!failure.isEmpty())
        return {Outcome::Failed, 0, failure};
    GObjectPtr<GAppInfo> application = defaultApplicationFor(contentType);
    if (!application)
        return {Outcome::NoApplication, 0, {}};

    GError *error = nullptr;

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

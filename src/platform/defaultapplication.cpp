#include "platform/defaultapplication.h"

#include "platform/desktopexec.h"
#include "platform/fullscreenplayers.h"
#include "platform/logging.h"
#include "platform/processspawn.h"

#include <QFile>
#include <QStandardPaths>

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

QString takeText(char *text)
{
    const QString result = QString::fromUtf8(text);
    g_free(text);
    return result;
}

DefaultApplicationLaunch launchThroughDesktop(GDesktopAppInfo *application, GFile *file)
{
    using Outcome = DefaultApplicationLaunch::Outcome;
    char *uri = g_file_get_uri(file);
    GList uris{uri, nullptr, nullptr};
    qint64 pid = 0;
    qint64 parentPid = qint64(getpid());
    GError *error = nullptr;
    const gboolean started = g_desktop_app_info_launch_uris_as_manager(
        application, &uris, nullptr, GSpawnFlags(G_SPAWN_SEARCH_PATH | G_SPAWN_DO_NOT_REAP_CHILD),
        setUpChild, &parentPid, notePid, &pid, &error);
    g_free(uri);
    if (!started)
        return {Outcome::Failed, 0, takeMessage(error)};
    return {Outcome::Started, pid, {}};
}

// The desktop's launcher takes no arguments of ours, so the command line of the entry is
// built here by the desktop entry rules and run without a shell.
DefaultApplicationLaunch launchWithArguments(GDesktopAppInfo *application, GFile *file,
                                             const QString &path, const QStringList &arguments)
{
    using Outcome = DefaultApplicationLaunch::Outcome;
    const QByteArray exec = takeText(g_desktop_app_info_get_string(application, "Exec")).toUtf8();
    int count = 0;
    char **parsed = nullptr;
    GError *error = nullptr;
    if (!g_shell_parse_argv(exec.constData(), &count, &parsed, &error))
        return {Outcome::Failed, 0, takeMessage(error)};
    QStringList execArguments;
    for (int i = 0; i < count; ++i)
        execArguments.append(QString::fromUtf8(parsed[i]));
    g_strfreev(parsed);

    DesktopExecFields fields;
    fields.path = path;
    fields.uri = takeText(g_file_get_uri(file));
    fields.icon = takeText(g_desktop_app_info_get_string(application, "Icon"));
    fields.name = QString::fromUtf8(g_app_info_get_name(G_APP_INFO(application)));
    fields.desktopFile = QString::fromUtf8(g_desktop_app_info_get_filename(application));
    QStringList command = ExpandDesktopExec(execArguments, fields, arguments);
    if (command.isEmpty())
        return {Outcome::Failed, 0, {}};
    QString program = command.takeFirst();
    if (!program.contains(u'/'))
        program = QStandardPaths::findExecutable(program);
    if (program.isEmpty())
        return {Outcome::Failed, 0, QString::fromUtf8(exec)};
    qCDebug(lcPlatform) << "opening" << path << "as" << program << command;
    const SpawnResult spawned = SpawnInOwnGroup(program, command);
    if (spawned.pid == 0)
        return {Outcome::Failed, 0, QString::fromLocal8Bit(g_strerror(spawned.error))};
    return {Outcome::Started, spawned.pid, {}};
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

DefaultApplicationLaunch LaunchWithDefaultApplication(const QString &path,
                                                      const QStringList &arguments, bool fullScreen)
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

    GDesktopAppInfo *desktopApplication = G_DESKTOP_APP_INFO(application.get());
    const char *id = g_app_info_get_id(application.get());
    QStringList extra;
    if (fullScreen && id)
        extra = FullScreenArgumentsFor(QString::fromUtf8(id));
    extra += arguments;
    const bool takesArguments =
        !g_desktop_app_info_get_boolean(desktopApplication, "DBusActivatable") &&
        !g_desktop_app_info_get_boolean(desktopApplication, "Terminal");
    if (extra.isEmpty() || !takesArguments) {
        if (!extra.isEmpty())
            qCDebug(lcPlatform) << id << "takes no arguments; opening" << path << "alone";
        return launchThroughDesktop(desktopApplication, file.get());
    }
    return launchWithArguments(desktopApplication, file.get(), path, extra);
}

/*
 * Finds the desktop's default application for a file through GIO, which is loaded at run time, and
 * starts it. Both public functions take the same way: path, GFile, content type, application. A
 * launch then splits in two: without arguments to pass, or for an entry that cannot take them, the
 * desktop's own launcher opens the file; otherwise the entry's command line is expanded and
 * spawned here. Failures come back as an outcome with a text, while a type without a usable
 * application is an outcome of its own.
 */
#include "platform/defaultapplication.h"

#include "platform/desktopexec.h"
#include "platform/fullscreenplayers.h"
#include "platform/giolibrary.h"
#include "platform/logging.h"
#include "platform/processspawn.h"

#include <QFile>
#include <QStandardPaths>

#include <memory>

#include <unistd.h>

namespace {

// What the desktop's GIO gives, released through the loaded library.
class Gio
{
public:
    // Only a reference is kept, here and in every Ptr made by own, so the library must outlive
    // them all.
    explicit Gio(const GioLibrary &library) : m_library(library) {}

    const GioLibrary *operator->() const { return &m_library; }

    // The deleter carries the library because unref is reached through it. unique_ptr does not
    // call its deleter for null, so own(nullptr) is a valid empty result.
    struct Unref
    {
        const GioLibrary *library;
        void operator()(gpointer object) const { library->unref(object); }
    };
    template <typename T> using Ptr = std::unique_ptr<T, Unref>;
    template <typename T> Ptr<T> own(T *object) const { return Ptr<T>(object, {&m_library}); }

    // Takes over the error and frees it, so the pointer must not be used afterwards. Null gives an
    // empty text.
    QString takeMessage(GError *error) const
    {
        if (!error)
            return {};
        const QString message = QString::fromUtf8(error->message);
        m_library.freeError(error);
        return message;
    }

    QString takeText(char *text) const
    {
        const QString result = QString::fromUtf8(text);
        m_library.free(text);
        return result;
    }

private:
    const GioLibrary &m_library;
};

// Runs in the child before the program is executed. The parent's id has to come from outside,
// since getpid() would give the child's own here.
void setUpChild(gpointer parentPid)
{
    PrepareChildProcess(*static_cast<const qint64 *>(parentPid));
}

// Called for each process the launcher starts; the first id is kept. If no process is started, as
// with activation over D-Bus, the id stays 0.
void notePid(GDesktopAppInfo *, GPid pid, gpointer data)
{
    auto *first = static_cast<qint64 *>(data);
    if (*first == 0)
        *first = qint64(pid);
}

DefaultApplicationLaunch launchThroughDesktop(const Gio &gio, GDesktopAppInfo *application,
                                              GFile *file)
{
    using Outcome = DefaultApplicationLaunch::Outcome;
    char *uri = gio->fileUri(file);
    // A one-element list on the stack, both links null: it needs no freeing, only the uri it
    // points to does, and not before the launch has returned.
    GList uris{uri, nullptr, nullptr};
    qint64 pid = 0;
    qint64 parentPid = qint64(getpid());
    GError *error = nullptr;
    // G_SPAWN_DO_NOT_REAP_CHILD leaves the child to be waited for by this program; without it GLib
    // would reap it and its exit status would be lost to us.
    const gboolean started = gio->launchAsManager(
        application, &uris, nullptr, GSpawnFlags(G_SPAWN_SEARCH_PATH | G_SPAWN_DO_NOT_REAP_CHILD),
        setUpChild, &parentPid, notePid, &pid, &error);
    gio->free(uri);
    if (!started)
        return {Outcome::Failed, 0, gio.takeMessage(error)};
    return {Outcome::Started, pid, {}};
}

// The desktop's launcher takes no arguments of ours, so the command line of the entry is
// built here by the desktop entry rules and run without a shell.
DefaultApplicationLaunch launchWithArguments(const Gio &gio, GDesktopAppInfo *application,
                                             GFile *file, const QString &path,
                                             const QStringList &arguments,
                                             const QStringList &environment)
{
    using Outcome = DefaultApplicationLaunch::Outcome;
    const QString exec = gio.takeText(gio->desktopString(application, "Exec"));
    QString splitError;
    // ExpandDesktopExec may call this twice, first for the real line and then for one with a mark
    // in the file's place. It captures local variables by reference, so it must not be kept beyond
    // this function.
    const CommandLineSplitter split =
        [&gio, &splitError](const QString &line) -> std::optional<QStringList> {
        int count = 0;
        char **parsed = nullptr;
        GError *error = nullptr;
        if (!gio->parseCommandLine(line.toUtf8().constData(), &count, &parsed, &error)) {
            splitError = gio.takeMessage(error);
            return std::nullopt;
        }
        QStringList arguments;
        for (int i = 0; i < count; ++i)
            arguments.append(QString::fromUtf8(parsed[i]));
        gio->freeStrings(parsed);
        return arguments;
    };

    DesktopExecFields fields;
    fields.path = path;
    fields.uri = gio.takeText(gio->fileUri(file));
    fields.icon = gio.takeText(gio->desktopString(application, "Icon"));
    // The name and the file name below are borrowed from the application and must not be freed,
    // unlike the texts that go through takeText. The cast is needed because the name belongs to
    // the GAppInfo interface.
    fields.name = QString::fromUtf8(gio->applicationName(reinterpret_cast<GAppInfo *>(application)));
    fields.desktopFile = QString::fromUtf8(gio->desktopFileName(application));
    QStringList command = ExpandDesktopExec(exec, fields, arguments, split);
    // An empty command also comes from a line that splits well but would not keep the file's name
    // whole. There is no split error then, and the Exec line itself serves as the error text.
    if (command.isEmpty())
        return {Outcome::Failed, 0, splitError.isEmpty() ? exec : splitError};
    QString program = command.takeFirst();
    // A bare program name is looked up in PATH; a name with a slash is used as written. Not found
    // leaves it empty.
    if (!program.contains(u'/'))
        program = QStandardPaths::findExecutable(program);
    if (program.isEmpty())
        return {Outcome::Failed, 0, exec};
    qCDebug(lcPlatform) << "opening" << path << "as" << program << command << environment;
    const SpawnResult spawned = SpawnInOwnGroup(program, command, environment);
    if (spawned.pid == 0)
        return {Outcome::Failed, 0, QString::fromLocal8Bit(gio->errorText(spawned.error))};
    return {Outcome::Started, spawned.pid, {}};
}

Gio::Ptr<GFile> fileFor(const Gio &gio, const QString &path)
{
    return gio.own(gio->fileForPath(QFile::encodeName(path).constData()));
}

// The content type of the file, or an empty text with the reason in error.
QString contentTypeOf(const Gio &gio, GFile *file, QString *error)
{
    GError *failure = nullptr;
    const Gio::Ptr<GFileInfo> info = gio.own(gio->queryFileInfo(
        file, G_FILE_ATTRIBUTE_STANDARD_CONTENT_TYPE, G_FILE_QUERY_INFO_NONE, nullptr, &failure));
    if (!info) {
        *error = gio.takeMessage(failure);
        return {};
    }
    const char *contentType = gio->contentType(info.get());
    // A missing type gives an empty text without setting error, so a launch ends as NoApplication
    // and not as Failed.
    return contentType ? QString::fromUtf8(contentType) : QString();
}

// Only a desktop entry can be started with its process id.
Gio::Ptr<GAppInfo> defaultApplicationFor(const Gio &gio, const QString &contentType)
{
    if (contentType.isEmpty())
        return gio.own<GAppInfo>(nullptr);
    Gio::Ptr<GAppInfo> application =
        gio.own(gio->defaultForType(contentType.toUtf8().constData(), FALSE));
    // An application of another kind counts as none; the Ptr releases it on return.
    if (!gio->asDesktopApplication(application.get()))
        return gio.own<GAppInfo>(nullptr);
    return application;
}

} // namespace

DefaultApplicationInfo DefaultApplicationFor(const QString &path)
{
    DefaultApplicationInfo result;
    const GioLibrary *library = GioLibrary::load(nullptr);
    if (!library)
        return result;
    const Gio gio(*library);
    const Gio::Ptr<GFile> file = fileFor(gio, path);
    QString error;
    // The reason for a failure is dropped here: the caller sees an empty content type and found()
    // is false.
    result.contentType = contentTypeOf(gio, file.get(), &error);
    if (const Gio::Ptr<GAppInfo> application = defaultApplicationFor(gio, result.contentType)) {
        result.applicationName = QString::fromUtf8(gio->applicationName(application.get()));
        result.desktopId = QString::fromUtf8(gio->applicationId(application.get()));
    }
    return result;
}

DefaultApplicationLaunch
LaunchWithDefaultApplication(const QString &path, const QStringList &arguments,
                             const ProcessLauncher::Presentation &presentation,
                             bool viewersAsX11Clients)
{
    using Outcome = DefaultApplicationLaunch::Outcome;
    QString failure;
    const GioLibrary *library = GioLibrary::load(&failure);
    if (!library)
        return {Outcome::Failed, 0, failure};
    const Gio gio(*library);
    const Gio::Ptr<GFile> file = fileFor(gio, path);
    const QString contentType = contentTypeOf(gio, file.get(), &failure);
    if (!failure.isEmpty())
        return {Outcome::Failed, 0, failure};
    const Gio::Ptr<GAppInfo> application = defaultApplicationFor(gio, contentType);
    if (!application)
        return {Outcome::NoApplication, 0, {}};

    // The same object under another type, not a second reference: it is valid only as long as
    // application holds it.
    GDesktopAppInfo *desktopApplication = gio->asDesktopApplication(application.get());
    const char *id = gio->applicationId(application.get());
    QStringList extra;
    QStringList environment;
    // An entry without an id cannot be looked up among the known players, so it gets no
    // presentation arguments.
    if (presentation.fullScreen && id) {
        const QString desktopId = QString::fromUtf8(id);
        extra = PresentationArgumentsFor(desktopId, presentation.output, presentation.area);
        if (viewersAsX11Clients)
            environment = X11ClientEnvironmentFor(desktopId);
    }
    // The caller's arguments follow the player's. For mpv on output "HDMI-1" with "--volume=50"
    // the list begins with "--fs", "--fs-screen-name=HDMI-1" and ends with "--volume=50".
    extra += arguments;
    const bool takesArguments = !gio->desktopBoolean(desktopApplication, "DBusActivatable") &&
                                !gio->desktopBoolean(desktopApplication, "Terminal");
    // The environment is passed on only by launchWithArguments. Every known player has at least
    // one full-screen argument, so an environment never meets an empty list here; it is left out
    // only when the entry takes no arguments.
    if (extra.isEmpty() || !takesArguments) {
        if (!extra.isEmpty())
            qCDebug(lcPlatform) << id << "takes no arguments; opening" << path << "alone";
        return launchThroughDesktop(gio, desktopApplication, file.get());
    }
    return launchWithArguments(gio, desktopApplication, file.get(), path, extra, environment);
}

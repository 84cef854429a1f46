#pragma once

#include "support/runtool.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

/**
 * The desk of a club presenter on a Wayland desktop, for a test that runs the real program
 * from outside: a headless sway of the test's own with a laptop output and a projector output
 * beside it, no Xwayland, a home of the test's own, one virtual keyboard that lives as long as
 * the desk, and what sway says of the windows. sway refuses to run as root, so a test run as
 * root gets it as the user "nobody"; the clients stay the test's user and reach sway's socket
 * by its full path.
 */
class SwayDesk
{
public:
    static constexpr QRect kLaptop{0, 0, 1920, 1080};
    static constexpr QRect kProjector{1920, 0, 1280, 720};
    static constexpr const char *kLaptopOutput = "HEADLESS-1";
    static constexpr const char *kProjectorOutput = "HEADLESS-2";
    static constexpr uid_t kNobody = 65534;

    // What sway says of one window.
    struct Window
    {
        qint64 id = 0; // sway's con_id
        QString output;
        QString appId;
        QString title;
        QRect rect;
        bool focused = false;
        bool fullscreen = false;
    };

    ~SwayDesk()
    {
        for (QProcess *process : {&m_keyboard, &m_sway}) {
            if (process->state() == QProcess::NotRunning)
                continue;
            process->terminate();
            if (!process->waitForFinished(10000))
                process->kill();
            process->waitForFinished();
        }
    }

    // Why a Wayland test cannot run here, or nothing.
    static QString missingTools()
    {
        QStringList missing;
        for (const char *tool : {"sway", "swaymsg", "wtype", "grim", "setpriv"}) {
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
                missing << QLatin1String(tool);
        }
        if (missing.isEmpty())
            return {};
        return QStringLiteral("missing: %1; tools/install-deps.sh installs what the tests need")
            .arg(missing.join(QStringLiteral(", ")));
    }

    // Starts sway with both outputs and the keyboard. extraConfiguration: lines added to sway's
    // configuration (e.g. "focus_on_window_activation focus"); sway's defaults otherwise, as a
    // club's desktop has them. Empty when all went well, else what went wrong.
    QString start(const QStringList &extraConfiguration = {})
    {
        if (const QString missing = missingTools(); !missing.isEmpty())
            return missing;
        if (!m_folder.isValid() || !m_swayFolder.isValid() || !m_runtime.isValid())
            return QStringLiteral("no temporary folder");
        const bool asNobody = geteuid() == 0;
        const QString configuration = m_swayFolder.filePath("config");
        QStringList lines{QStringLiteral("output %1 resolution 1920x1080 position 0,0")
                              .arg(QLatin1String(kLaptopOutput)),
                          QStringLiteral("output %1 resolution 1280x720 position 1920,0")
                              .arg(QLatin1String(kProjectorOutput)),
                          QStringLiteral("xwayland disable")};
        lines << extraConfiguration;
        if (!write(configuration, lines.join(u'\n').toUtf8() + '\n'))
            return QStringLiteral("sway's configuration could not be written");
        if (asNobody && (::chown(QFile::encodeName(m_swayFolder.path()), kNobody, kNobody) != 0 ||
                         ::chown(QFile::encodeName(configuration), kNobody, kNobody) != 0))
            return QStringLiteral("sway's folder could not be given to nobody");

        QProcessEnvironment swayEnvironment;
        swayEnvironment.insert("PATH", qEnvironmentVariable("PATH"));
        swayEnvironment.insert("HOME", m_swayFolder.path());
        swayEnvironment.insert("XDG_RUNTIME_DIR", m_swayFolder.path());
        swayEnvironment.insert("WLR_BACKENDS", "headless");
        swayEnvironment.insert("WLR_HEADLESS_OUTPUTS", "2");
        swayEnvironment.insert("WLR_LIBINPUT_NO_DEVICES", "1");
        swayEnvironment.insert("WLR_RENDERER", "pixman");
        m_sway.setProcessEnvironment(swayEnvironment);
        m_sway.setWorkingDirectory(m_swayFolder.path());
        m_sway.setStandardOutputFile(m_folder.filePath("sway.log"));
        m_sway.setStandardErrorFile(m_folder.filePath("sway.log"));
        QStringList arguments{QStringLiteral("-c"), configuration};
        if (asNobody) {
            arguments.prepend(QStringLiteral("sway"));
            arguments = QStringList{"--reuid=65534", "--regid=65534", "--clear-groups"} + arguments;
            m_sway.start(QStringLiteral("setpriv"), arguments);
        } else {
            m_sway.start(QStringLiteral("sway"), arguments);
        }
        if (!m_sway.waitForStarted())
            return QStringLiteral("sway did not start");

        const auto ready = [this] {
            const QDir folder(m_swayFolder.path());
            const QStringList sockets = folder.entryList({"sway-ipc.*.sock"}, QDir::System);
            const QStringList displays = folder.entryList({"wayland-*"}, QDir::System);
            if (sockets.isEmpty() || displays.isEmpty())
                return false;
            m_swaySocket = folder.filePath(sockets.first());
            m_waylandSocket = folder.filePath(displays.first());
            return outputs().size() == 2;
        };
        if (!QTest::qWaitFor(ready, 30000))
            return QStringLiteral("sway did not come up: %1").arg(log());

        // A key press from a keyboard that appears for it is lost, and a client sees no
        // keyboard at all when none existed as it started: one keyboard stays for the desk.
        m_keyboard.setProcessEnvironment(environment());
        m_keyboard.start(QStringLiteral("wtype"), {"-s", "3600000"});
        const auto keyboardThere = [this] {
            return run("swaymsg", {"-t", "get_inputs"}).contains("virtual_keyboard");
        };
        if (!QTest::qWaitFor(keyboardThere, 20000))
            return QStringLiteral("the virtual keyboard did not appear");
        return {};
    }

    // A fresh home where only the projector is chosen.
    bool prepareHome() const
    {
        const QDir home(m_folder.path());
        return home.mkpath("config/Tolvane") && home.mkpath("data") &&
               write(home.filePath("config/Tolvane/vorlent.conf"), "[General]\nMonitorID=1\n");
    }

    QString filePath(const QString &name) const { return m_folder.filePath(name); }
    QString folder() const { return m_folder.path(); }
    QString swaySocket() const { return m_swaySocket; }
    QString waylandSocket() const { return m_waylandSocket; }
    qint64 compositorPid() const { return m_sway.processId(); }

    // What sway wrote; for the message of a failing test.
    QString log() const
    {
        QFile file(m_folder.filePath("sway.log"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll().right(4000))
                                              : QString();
    }

    // What the program and the tools run with: natively on our sway, our home, nothing of the
    // session that started the test. loggingRules: what the program tells on standard error.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("DISPLAY");
        environment.remove("LANGUAGE");
        environment.remove("XDG_ACTIVATION_TOKEN");
        environment.insert("WAYLAND_DISPLAY", m_waylandSocket);
        environment.insert("SWAYSOCK", m_swaySocket);
        environment.insert("XDG_SESSION_TYPE", "wayland");
        environment.insert("XDG_CURRENT_DESKTOP", "sway");
        environment.insert("LC_ALL", "C.UTF-8");
        environment.insert("HOME", m_folder.path());
        environment.insert("XDG_CONFIG_HOME", m_folder.filePath("config"));
        environment.insert("XDG_DATA_HOME", m_folder.filePath("data"));
        environment.insert("XDG_RUNTIME_DIR", m_runtime.path());
        environment.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
        environment.insert("QT_QPA_PLATFORM", "wayland");
        environment.insert("SDL_AUDIODRIVER", "dummy");
        environment.insert("QT_LOGGING_RULES", loggingRules);
        return environment;
    }

    // What a tool printed, trimmed; empty when it failed or took more than 20 s.
    QString run(const QString &program, const QStringList &arguments, bool *ok = nullptr) const
    {
        return RunTool(environment(), program, arguments, ok);
    }

    // Types one key (an xkb name: "Down", "Return", "Escape") into whatever sway gave the
    // keyboard. False when wtype failed.
    bool key(const QString &name) const
    {
        bool ok = false;
        run(QStringLiteral("wtype"), {"-k", name}, &ok);
        return ok;
    }

    // Types one key with a modifier held ("ctrl", "shift", "alt"), as Ctrl+E.
    bool keyWith(const QString &modifier, const QString &name) const
    {
        bool ok = false;
        run(QStringLiteral("wtype"), {"-M", modifier, "-k", name, "-m", modifier}, &ok);
        return ok;
    }

    // A sway command such as "[pid=12] focus"; true when sway ran it.
    bool command(const QString &line) const
    {
        bool ok = false;
        const QString reply = run(QStringLiteral("swaymsg"), {line}, &ok);
        return ok && !reply.contains(QLatin1String("\"success\": false"));
    }

    QJsonObject tree() const
    {
        return QJsonDocument::fromJson(run("swaymsg", {"-r", "-t", "get_tree"}).toUtf8()).object();
    }

    // The names of the outputs that are on.
    QStringList outputs() const
    {
        QStringList names;
        const QJsonArray all =
            QJsonDocument::fromJson(run("swaymsg", {"-r", "-t", "get_outputs"}).toUtf8()).array();
        for (const QJsonValue &output : all) {
            if (output.toObject().value("active").toBool())
                names << output.toObject().value("name").toString();
        }
        return names;
    }

    // The windows of one process, as sway has them now.
    QList<Window> windowsOf(qint64 pid) const
    {
        QList<Window> windows;
        collect(tree(), {}, pid, windows);
        return windows;
    }

    // The one window of pid with that title; an empty Window (id 0) when there is none.
    Window windowOf(qint64 pid, const QString &title) const
    {
        for (const Window &window : windowsOf(pid)) {
            if (window.title == title)
                return window;
        }
        return {};
    }

    // What one output shows now; a null image when grim failed.
    QImage screenshot(const QString &output) const
    {
        const QString path = m_folder.filePath(QStringLiteral("grab-%1.png").arg(output));
        QFile::remove(path);
        bool ok = false;
        run(QStringLiteral("grim"), {"-o", output, path}, &ok);
        return ok ? QImage(path) : QImage();
    }

    QString loggingRules = QStringLiteral("vorlent.*=true");

private:
    static void collect(const QJsonObject &node, QString output, qint64 pid, QList<Window> &windows)
    {
        if (node.value("type").toString() == QLatin1String("output"))
            output = node.value("name").toString();
        if (node.value("pid").toInteger() == pid && pid > 0) {
            const QJsonObject rect = node.value("rect").toObject();
            windows.append({node.value("id").toInteger(), output, node.value("app_id").toString(),
                            node.value("name").toString(),
                            QRect(rect.value("x").toInt(), rect.value("y").toInt(),
                                  rect.value("width").toInt(), rect.value("height").toInt()),
                            node.value("focused").toBool(),
                            node.value("fullscreen_mode").toInt() != 0});
        }
        for (const char *children : {"nodes", "floating_nodes"}) {
            for (const QJsonValue &child : node.value(QLatin1String(children)).toArray())
                collect(child.toObject(), output, pid, windows);
        }
    }

    static bool write(const QString &path, const QByteArray &content)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
    }

    QTemporaryDir m_folder;
    QTemporaryDir m_swayFolder;
    QTemporaryDir m_runtime;
    QProcess m_sway;
    QProcess m_keyboard;
    QString m_swaySocket;
    QString m_waylandSocket;
};

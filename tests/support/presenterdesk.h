#pragma once

#include "support/runtool.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

/**
 * The desk of a club presenter for a test that runs the real program from outside: the wide
 * display ctest starts for the test split into a laptop and a projector with RandR, openbox,
 * and a home of the test's own. A second X server of our own would pick its number beside the
 * servers of the tests running alongside, which is not safe.
 */
class PresenterDesk
{
public:
    static constexpr QRect kProjector{1920, 0, 1280, 720};

    ~PresenterDesk()
    {
        if (m_openbox.state() == QProcess::NotRunning)
            return;
        m_openbox.terminate();
        if (!m_openbox.waitForFinished(10000))
            m_openbox.kill();
        m_openbox.waitForFinished();
    }

    // Splits the display, paints the desktop in desktopColour when one is given (so that a
    // test can tell it from everything of the evening) and starts the window manager. Empty
    // when all went well, else what went wrong.
    QString start(const QString &desktopColour = {})
    {
        m_display = qEnvironmentVariable("DISPLAY");
        if (m_display.isEmpty())
            return QStringLiteral("no X display: run the test through ctest");
        if (!m_folder.isValid() || !m_runtime.isValid())
            return QStringLiteral("no temporary folder");
        bool ok = false;
        run("xrandr", {"--setmonitor", "laptop", "1920/508x1080/286+0+0", "screen"}, &ok);
        if (ok)
            run("xrandr", {"--setmonitor", "projector", "1280/339x720/190+1920+0", "none"}, &ok);
        if (ok && !desktopColour.isEmpty())
            run("xsetroot", {"-solid", desktopColour}, &ok);
        if (!ok)
            return QStringLiteral("the monitors or the desktop could not be set up");
        m_openbox.setProcessEnvironment(environment());
        m_openbox.start(QStringLiteral("openbox"), {"--sm-disable"});
        const auto managed = [this] {
            bool answered = false;
            xdotool({"get_num_desktops"}, &answered);
            return answered;
        };
        if (!QTest::qWaitFor(managed, 30000))
            return QStringLiteral("openbox did not take the display");
        return {};
    }

    // A fresh home where only the projector is chosen and the desktop opens PDFs in mupdf and
    // films in mpv. False when it could not be written.
    bool prepareHome() const
    {
        const QDir home(m_folder.path());
        return home.mkpath("config/Tolvane") && home.mkpath("data") &&
               write(home.filePath("config/Tolvane/vorlent.conf"), "[General]\nMonitorID=1\n") &&
               write(home.filePath("config/mimeapps.list"),
                     "[Default Applications]\napplication/pdf=mupdf.desktop\n"
                     "video/mp4=mpv.desktop\n");
    }

    QString filePath(const QString &name) const { return m_folder.filePath(name); }
    QString folder() const { return m_folder.path(); }
    QString display() const { return m_display; }
    qint64 windowManagerPid() const { return m_openbox.processId(); }

    // What the program and the tools run with: our display and home, nothing of the session
    // that started the test. loggingRules: what the program tells on standard error.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", m_display);
        environment.remove("WAYLAND_DISPLAY");
        environment.remove("LANGUAGE");
        environment.insert("LC_ALL", "C.UTF-8");
        environment.insert("HOME", m_folder.path());
        environment.insert("XDG_CONFIG_HOME", m_folder.filePath("config"));
        environment.insert("XDG_DATA_HOME", m_folder.filePath("data"));
        environment.insert("XDG_RUNTIME_DIR", m_runtime.path());
        environment.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment.insert("SDL_AUDIODRIVER", "dummy");
        environment.insert("QT_LOGGING_RULES", loggingRules);
        return environment;
    }

    // What a tool printed, trimmed; empty when it failed or took more than 20 s.
    QString run(const QString &program, const QStringList &arguments, bool *ok = nullptr) const
    {
        return RunTool(environment(), program, arguments, ok);
    }
    QString xdotool(const QStringList &arguments, bool *ok = nullptr) const
    {
        return run(QStringLiteral("xdotool"), arguments, ok);
    }
    // The first shown window that meets the criteria of xdotool's search. A search fails as a
    // whole when a window goes while it looks, as players' windows do; it is asked again then,
    // so that a window that is there is always found.
    QString shownWindow(const QStringList &criteria) const
    {
        for (int attempt = 0; attempt < 5; ++attempt) {
            QProcess search;
            search.setProcessEnvironment(environment());
            search.start(QStringLiteral("xdotool"),
                         QStringList{"search", "--onlyvisible"} + criteria);
            if (!search.waitForFinished(20000))
                search.kill();
            search.waitForFinished();
            if (!search.readAllStandardError().contains("BadWindow"))
                return QString::fromUtf8(search.readAllStandardOutput())
                    .trimmed()
                    .section(u'\n', 0, 0);
        }
        return {};
    }

    QString loggingRules = QStringLiteral("vorlent.*=true");

private:
    static bool write(const QString &path, const QByteArray &content)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
    }

    QTemporaryDir m_folder;
    QTemporaryDir m_runtime;
    QProcess m_openbox;
    QString m_display;
};

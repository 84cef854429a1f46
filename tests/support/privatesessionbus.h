#pragma once

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

/**
 * A D-Bus session bus of the test's own, never the session of whoever runs the tests. By
 * default it starts no services: a name nobody owns stays unanswered, so no desktop portal
 * installed on the machine steps in for the test's stand-in. activating: the bus starts the
 * services installed on the machine when they are called, in environment.
 */
class PrivateSessionBus
{
public:
    explicit PrivateSessionBus(
        bool activating = false,
        const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
    {
        const QString configuration = m_folder.filePath(QStringLiteral("bus.conf"));
        QFile file(configuration);
        if (!m_folder.isValid() || !file.open(QIODevice::WriteOnly))
            return;
        file.write("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration "
                   "1.0//EN\" \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                   "<busconfig><type>session</type>");
        const QString address =
            QStringLiteral("unix:path=%1").arg(m_folder.filePath(QStringLiteral("bus")));
        file.write(QStringLiteral("<listen>%1</listen>").arg(address).toUtf8());
        if (activating)
            file.write("<standard_session_servicedirs/>");
        file.write("<auth>EXTERNAL</auth><policy context=\"default\"><allow send_destination=\"*\" "
                   "eavesdrop=\"true\"/><allow eavesdrop=\"true\"/><allow own=\"*\"/></policy>"
                   "</busconfig>\n");
        file.close();
        // The services the bus starts find it by the address every session bus is known by.
        QProcessEnvironment daemonEnvironment = environment;
        daemonEnvironment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
        m_daemon.setProcessEnvironment(daemonEnvironment);
        m_daemon.setStandardErrorFile(m_folder.filePath(QStringLiteral("bus.log")));
        m_daemon.start(QStringLiteral("dbus-daemon"),
                       {QStringLiteral("--config-file=") + configuration,
                        QStringLiteral("--print-address"), QStringLiteral("--nofork")});
        if (!m_daemon.waitForStarted() || !m_daemon.waitForReadyRead(10000))
            return;
        m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    }

    ~PrivateSessionBus()
    {
        if (m_daemon.state() == QProcess::NotRunning)
            return;
        m_daemon.terminate();
        if (!m_daemon.waitForFinished(5000))
            m_daemon.kill();
        m_daemon.waitForFinished();
    }

    PrivateSessionBus(const PrivateSessionBus &) = delete;
    PrivateSessionBus &operator=(const PrivateSessionBus &) = delete;

    // Empty when the bus did not start (no dbus-daemon here).
    QString address() const { return m_address; }

    // What the bus and the services it started wrote on standard error; for the message of a
    // failing test.
    QString log() const
    {
        QFile file(m_folder.filePath(QStringLiteral("bus.log")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll().right(4000))
                                              : QString();
    }

private:
    QTemporaryDir m_folder;
    QProcess m_daemon;
    QString m_address;
};

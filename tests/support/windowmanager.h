#pragma once

#include "support/xdotool.h"

#include <QProcess>
#include <QString>
#include <QTest>

/**
 * openbox on the test's display: windows are placed, stacked and focused as on a desktop,
 * which only a window manager does. Its settings stay in a folder of the test's own.
 */
class WindowManager
{
public:
    ~WindowManager()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(10000)) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

    // True once openbox has taken the display.
    bool start(const QString &folder)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", folder);
        environment.insert("XDG_CONFIG_HOME", folder + "/config");
        environment.insert("XDG_CACHE_HOME", folder + "/cache");
        m_process.setProcessEnvironment(environment);
        m_process.setStandardOutputFile(QProcess::nullDevice());
        m_process.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        return m_process.waitForStarted() &&
               QTest::qWaitFor([] { return RunXdotool({"get_num_desktops"}).succeeded; }, 60000);
    }

    // Why start() failed: whether openbox still runs and what it said.
    QString failure()
    {
        const QString state = m_process.state() == QProcess::NotRunning
                                  ? QStringLiteral("openbox ended with %1").arg(m_process.exitCode())
                                  : QStringLiteral("openbox runs, the display does not answer");
        return state + QStringLiteral(": ") +
               QString::fromLocal8Bit(m_process.readAllStandardError()).trimmed();
    }

private:
    QProcess m_process;
};

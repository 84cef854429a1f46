#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

/** One run of xdotool, which types keys and finds windows on the X display of a test. */
struct XdotoolRun
{
    bool succeeded = false; // ended by itself within 10 s with status 0
    QString output;         // what it printed, trimmed: window ids for a search
};

inline XdotoolRun RunXdotool(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return {process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
            QString::fromUtf8(process.readAllStandardOutput()).trimmed()};
}

inline QString Xdotool(const QStringList &arguments)
{
    return RunXdotool(arguments).output;
}

// The first shown window whose title matches the pattern, waiting up to 10 s for one; empty
// when none came.
inline QString WaitForShownWindow(const QString &titlePattern)
{
    return Xdotool({QStringLiteral("search"), QStringLiteral("--sync"),
                    QStringLiteral("--onlyvisible"), QStringLiteral("--name"), titlePattern})
        .section(u'\n', 0, 0);
}

/*
 * Runs a command-line tool to its end while the caller blocks, folding a failed start, a timeout,
 * a crash and a nonzero exit status into one failed result.
 */
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// What a tool printed, trimmed; empty when it failed or took more than 20 s.
inline QString RunTool(const QProcessEnvironment &environment, const QString &program,
                       const QStringList &arguments, bool *ok = nullptr)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    const bool ended = process.waitForFinished(20000);
    if (!ended)
        process.kill();
    process.waitForFinished();
    const bool succeeded =
        ended && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    // An empty return can also mean success without output; only ok tells that from failure.
    if (ok)
        *ok = succeeded;
    return succeeded ? QString::fromUtf8(process.readAllStandardOutput()).trimmed() : QString();
}

#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

/**
 * Starts the real program on a project under the test's X display, with settings and a
 * runtime folder of the test's own; the program writes the pid of each show it starts to
 * record (VORLENT_TEST_RECORD), so the test can find the show's processes.
 */
inline void StartShowProgram(QProcess &program, const QTemporaryDir &folder,
                             const QString &record, const QString &project,
                             const QString &loggingRules = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.filePath("config"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    environment.insert(QStringLiteral("VORLENT_TEST_RECORD"), record);
    if (!loggingRules.isEmpty())
        environment.insert(QStringLiteral("QT_LOGGING_RULES"), loggingRules);
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(VORLENT_BINARY_DIR "/vorlent"), {project});
}

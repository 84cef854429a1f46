#pragma once

#include "platform/processlauncher.h"

#include <QCoreApplication>
#include <QString>
#include <QtGlobal>

class MessageSink;

/**
 * Starts a show outside the program with its start arguments. When that fails the user is
 * told why, in the language of the user interface, and nothing is watched.
 */
class ExternalLauncher
{
    Q_DECLARE_TR_FUNCTIONS(ExternalLauncher)

public:
    ExternalLauncher(ProcessLauncher &processes, MessageSink &messages);

    // The pid of the started process, or 0 when none was started.
    qint64 launch(const QString &path, const QString &arguments,
                  ProcessLauncher::Presentation presentation);

private:
    ProcessLauncher &m_processes;
    MessageSink &m_messages;
};

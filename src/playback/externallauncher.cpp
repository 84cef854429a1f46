/*
 * Splits the stored argument text, asks the process launcher for the start and turns each kind of
 * failure into one translated message for the user.
 */
#include "playback/externallauncher.h"

#include "platform/argumentsplitter.h"
#include "platform/logging.h"
#include "project/messagesink.h"

#include <QDir>

ExternalLauncher::ExternalLauncher(ProcessLauncher &processes, MessageSink &messages)
    : m_processes(processes), m_messages(messages)
{
}

qint64 ExternalLauncher::launch(const QString &path, const QString &arguments,
                                ProcessLauncher::Presentation presentation)
{
    const ProcessLauncher::Result result =
        m_processes.launch(path, SplitArguments(arguments), presentation);
    const QString shown = QDir::toNativeSeparators(path);
    QString message;
    switch (result.failure) {
    // Success leaves from inside the switch, so what follows it runs for failures only, and each
    // failure case has to fill message before it breaks.
    case ProcessLauncher::Failure::None:
        qCDebug(lcPlayback) << "started" << path << "arguments" << arguments << "pid" << result.pid;
        return result.pid;
    case ProcessLauncher::Failure::NotFound:
        message = tr("The file \"%1\" cannot be found.").arg(shown);
        break;
    case ProcessLauncher::Failure::NoApplication:
        message = tr("There is no program on this computer to open \"%1\".\n"
                     "Choose a default application for this kind of file in the desktop's "
                     "settings.")
                      .arg(shown);
        break;
    case ProcessLauncher::Failure::CannotStart:
        // Both texts go in through one arg call, so a "%2" inside a file name is not taken for the
        // place of the detail.
        message = tr("\"%1\" cannot be started:\n%2").arg(shown, result.detail);
        break;
    }
    qCDebug(lcPlayback) << "could not start" << path << ":" << message;
    m_messages.showMessage(MessageSink::Kind::Error, message);
    return 0;
}

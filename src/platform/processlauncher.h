#pragma once

#include <QRect>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

/**
 * Starts the shows that the program does not play itself, tells when they have ended and ends
 * them. A started process is a child of ours with a process group of its own, so that ending a
 * show also ends whatever the show started.
 *
 * Each pid that launch() returns must be given back exactly once: through exitOf() (or
 * hasEnded()) until it reports the end, or through terminate() or release(), which take it over.
 */
class ProcessLauncher
{
public:
    enum class Failure
    {
        None,
        NotFound,      // the file does not exist
        NoApplication, // the desktop has no application for the file's type
        CannotStart,   // the system refused to start it
    };

    struct Result
    {
        qint64 pid = 0; // 0 when nothing was started, or the file went to a program already running
        Failure failure = Failure::None;
        QString detail; // the system's reason, for CannotStart
    };

    /** How an ended process ended, as far as the system tells. */
    struct Exit
    {
        enum class Kind
        {
            Exited,  // it returned an exit status
            Killed,  // a signal ended it
            Unknown, // not a child of ours, so its status was not ours to read
        };
        Kind kind = Kind::Unknown;
        int code = 0; // Exited: the exit status; Killed: the signal
    };

    // How a file that opens with the desktop's default application is shown: as the
    // application chooses, or full screen, where a known player also gets its own full-screen
    // arguments, naming the monitor when it has a name.
    struct Presentation
    {
        bool fullScreen = false;
        QString output; // QScreen::name() of the monitor; empty: wherever it opens
        QRect area;     // the monitor in the display's pixels; empty: not known

        bool operator==(const Presentation &) const = default;
    };

    virtual ~ProcessLauncher() = default;

    // Runs an executable (a native program or a script with "#!") directly with the arguments;
    // any other file opens with the desktop's default application for its type, with the
    // arguments before the file.
    virtual Result launch(const QString &path, const QStringList &arguments,
                          Presentation presentation) = 0;
    // Nothing while the process runs; once it has ended, how, and the ended child is reaped.
    virtual std::optional<Exit> exitOf(qint64 pid) = 0;
    // For a watcher to whom the how does not matter.
    bool hasEnded(qint64 pid) { return exitOf(pid).has_value(); }
    // Asks the process group to end, and kills it when it is still there after a short grace.
    virtual void terminate(qint64 pid) = 0;
    // For a process nobody watches: it is reaped once it ends.
    virtual void release(qint64 pid) = 0;
};

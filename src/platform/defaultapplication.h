#pragma once

#include "platform/processlauncher.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

struct DefaultApplicationLaunch
{
    enum class Outcome
    {
        Started,
        NoApplication,
        Failed
    };

    Outcome outcome = Outcome::Failed;
    qint64 pid = 0; // 0 when the application was reached without a new process (D-Bus)
    QString error;
};

// The application the desktop would open the file with, found as LaunchWithDefaultApplication
// finds it: by the file's content type. applicationName is empty when there is none.
struct DefaultApplicationInfo
{
    QString contentType;
    QString applicationName;
    QString desktopId; // the id of its desktop entry, such as "mpv.desktop"

    bool found() const { return !applicationName.isEmpty(); }
};
DefaultApplicationInfo DefaultApplicationFor(const QString &path);

// Opens an existing file with the desktop's default application for its content type, as the
// file manager would. The started process is our child, not reaped by anyone else, in a process
// group of its own. The arguments come before the file in the application's command line; with
// a full-screen presentation a known player gets its presentation arguments first (full screen
// on the presentation's monitor, where it can be told one, and our stop keys). An application
// that the desktop reaches over D-Bus, or one that runs in a terminal, gets the file alone.
// viewersAsX11Clients: a known viewer that cannot name an output is started full screen as an
// X client (X11ClientEnvironmentFor), so that an X window manager under Xwayland can move it.
DefaultApplicationLaunch
LaunchWithDefaultApplication(const QString &path, const QStringList &arguments,
                             const ProcessLauncher::Presentation &presentation,
                             bool viewersAsX11Clients = false);

/*
 * Shows one presentation window and blocks in a local event loop until its closed signal quits the
 * loop; the window is destroyed on return.
 */
#include "presentation/presentationonly.h"

#include "playback/appstate.h"
#include "presentation/cwndpresentatie.h"

#include <QEventLoop>

void RunPresentationOnly(AppState &state, Playback &playback, const QString &projectPath)
{
    CWndPresentatie window(state.current, playback);
    window.setDriveSource(projectPath);
    QEventLoop loop;
    QObject::connect(&window, &CWndPresentatie::presentationClosed, &loop, &QEventLoop::quit);
    window.PlaceOnMonitor();
    loop.exec();
}

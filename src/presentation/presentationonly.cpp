#include "presentation/presentationonly.h"

#include "app/appstate.h"
#include "presentation/cwndpresentatie.h"

#include <QEventLoop>

int RunPresentationOnly(AppState &state, Playback &playback, const QString &projectPath)
{
    CWndPresentatie window(state.current, playback);
    window.setDriveSource(projectPath);
    QEventLoop loop;
    QObject::connect(&window, &CWndPresentatie::presentationClosed, &loop, &QEventLoop::quit);
    window.PlaceOnMonitor();
    loop.exec();
    return 0;
}

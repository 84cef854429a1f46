#include "presentation/presentationonly.h"

#include "playback/appstate.h"
#include "presentation/cwndpresentatie.h"

#include <QEventLoop>

void RunPresentationOnly(AppState &state, Playback &playback, const QString &projectPath,
                         const std::function<void(CWndPresentatie &)> &openEditor)
{
    CWndPresentatie window(state.current, playback);
    window.setDriveSource(projectPath);
    QEventLoop loop;
    QObject::connect(&window, &CWndPresentatie::presentationClosed, &loop, &QEventLoop::quit);
    if (openEditor) {
        QObject::connect(&window, &CWndPresentatie::nestedEditorRequested, &window,
                         [&window, &openEditor] { openEditor(window); });
    }
    window.PlaceOnMonitor();
    loop.exec();
}

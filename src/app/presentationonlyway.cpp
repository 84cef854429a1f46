#include "app/presentationonlyway.h"

#include "editor/cquorveldlg.h"
#include "presentation/presentationonly.h"

void RunPresentationOnlyWithEditor(const EditorServices &services, const QString &projectPath)
{
    // Without a main editor there is no form to reload: the project itself is what counts.
    RunPresentationOnly(services.state, services.playback, projectPath,
                        [&services](CWndPresentatie &window) {
                            CQuorvelDlg::RunOverPresentation(services, window);
                        });
}

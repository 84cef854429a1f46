#include "presentation/presentationmodes.h"

#include "project/vorlentdataset.h"

void SwitchRowMode(VorlentDataset &project, bool skipping)
{
    if (project.RowMode) {
        project.RowMode = 0;
        project.RowModeSkip = 0;
    } else {
        project.RowMode = 1;
        project.RowModeSkip = skipping ? 1 : 0;
    }
}

void SwitchCaptureMode(VorlentDataset &project)
{
    project.CaptureMode = project.CaptureMode ? 0 : 1;
    project.CaptureFailed = 0;
}

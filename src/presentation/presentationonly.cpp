#include "presentation/presentationonly.h"

#include "presentation/cwndpresentatie.h"
#include "project/clock.h"

#include <QApplication>

int RunPresentationOnly(VorlentDataset &project, const QString &projectPath)
{
    const SystemClock clock;
    CWndPresentatie window(project, clock);
    window.setDriveSource(projectPath);
    window.PlaceOnMonitor();
    window.repaint();
    return QApplication::exec();
}

/*
 * Writes one picture of the presentation monitor for the series being captured. CaptureScreen
 * checks that the remembered row still runs, chooses the monitor rectangle, grabs that part of the
 * desktop and saves it under a name made from the project location, the series file and the
 * elapsed seconds. The rectangle and the file name are worked out by functions that get their
 * values as arguments, apart from the project itself.
 */
#include "presentation/screencapture.h"

#include "media/cmonitors.h"
#include "platform/storedpathresolver.h"
#include "platform/windowspath.h"
#include "presentation/cbitmapex.h"
#include "project/limits.h"
#include "project/texts.h"
#include "project/vorlentdataset.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <algorithm>

namespace {

// The desktop inside rect, taken from the screen that holds its centre; a null image where
// the display gives no pictures of itself.
QImage grabDesktop(const PixelRect &source)
{
    // Screens exist only under a QGuiApplication; with a plain QCoreApplication, or none, the cast
    // gives null and so does the grab.
    if (source.isEmpty() || !qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return {};
    const QRect wanted = source.toQRect();
    // The centre may lie on no screen at all, such as that of a monitor since unplugged; the
    // primary screen then stands in.
    QScreen *screen = QGuiApplication::screenAt(wanted.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    // A grab of the whole screen counts its offset from the screen's own corner.
    const QPoint origin = screen->geometry().topLeft();
    // With a screen that starts at x 1920, a wanted x of 2000 becomes 80.
    return screen
        ->grabWindow(0, wanted.x() - origin.x(), wanted.y() - origin.y(), wanted.width(),
                     wanted.height())
        .toImage();
}

} // namespace

PixelRect CaptureSourceRect(int monitorId, std::span<const PixelRect> monitorTable,
                            const CMonitors &monitors)
{
    if (monitorId >= 0 && size_t(monitorId) < monitorTable.size() &&
        !monitorTable[size_t(monitorId)].isEmpty())
        return monitorTable[size_t(monitorId)];
    return monitors.MonitorForId(monitorId).MonitorRect();
}

QString CaptureFileName(const QString &projectLocation, const QString &seriesFile, int elapsed)
{
    QString name = seriesFile;
    // lastIndexOf gives -1 for a missing separator, so the larger result is the last one of either
    // kind. "D:\Films\intro.mp4" becomes "intro.mp4"; "D:intro.mp4" has no separator and loses its
    // two drive characters.
    const qsizetype lastSeparator = std::max(name.lastIndexOf(u'\\'), name.lastIndexOf(u'/'));
    if (lastSeparator >= 0)
        name = name.mid(lastSeparator + 1);
    else if (HasDriveLetter(name))
        name = name.mid(2);
    return Texts::fill(QStringLiteral("%s - %s (%d).bmp"),
                       {projectLocation, name, QString::number(elapsed)});
}

QString CaptureProjectLocation(const VorlentDataset &project)
{
    const QString &saved = project.BestandEigenLocatie;
    // A location that is not a rooted Windows path is returned as it was saved.
    if (!IsWindowsRootedPath(saved))
        return saved;
    return StoredPathResolver(project.ProjectPath).toLocalPath(saved);
}

bool CaptureScreen(VorlentDataset &project)
{
    const int row = project.CaptureRow;
    // The range is tested before the row is used as an index, as -1 would read outside the array.
    if (row < 0 || row >= Limits::kSeriesCount || !project.series[size_t(row)].isRunning())
        return false;
    const PixelRect source =
        CaptureSourceRect(project.MonitorID, project.MonitorRectTable, CMonitors());
    CBitmapEx bitmap;
    bitmap.loadFromImage(grabDesktop(source));
    return bitmap.SaveBmp(CaptureFileName(CaptureProjectLocation(project), project.CaptureFile,
                                          project.CaptureElapsed));
}

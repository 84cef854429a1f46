#include "presentation/screencapture.h"

#include "media/cmonitors.h"
#include "platform/apppaths.h"
#include "platform/windowspath.h"
#include "presentation/cbitmapex.h"
#include "project/limits.h"
#include "project/texts.h"
#include "project/vorlentdataset.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <algorithm>
#include <cerrno>
#include <climits>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Names tried after the first before a capture is given up: a folder that full is no place
// for more.
constexpr qint64 kNamesTried = 1000;

bool writeAll(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

// The desktop inside rect, taken from the screen that holds its centre; a null image where
// the display gives no pictures of itself.
QImage grabDesktop(const PixelRect &source)
{
    if (source.isEmpty() || !qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return {};
    const QRect wanted = source.toQRect();
    QScreen *screen = QGuiApplication::screenAt(wanted.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    // A grab of the whole screen counts its offset from the screen's own corner.
    const QPoint origin = screen->geometry().topLeft();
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

QString CaptureFileName(const QString &projectName, const QString &seriesFile, int elapsed)
{
    QString name = seriesFile;
    const qsizetype lastSeparator = std::max(name.lastIndexOf(u'\\'), name.lastIndexOf(u'/'));
    if (lastSeparator >= 0)
        name = name.mid(lastSeparator + 1);
    else if (HasDriveLetter(name))
        name = name.mid(2);
    if (projectName.isEmpty())
        return Texts::fill(QStringLiteral("%s (%d).bmp"), {name, QString::number(elapsed)});
    return Texts::fill(QStringLiteral("%s - %s (%d).bmp"),
                       {projectName, name, QString::number(elapsed)});
}

QString CaptureFolder(const VorlentDataset &project, const QString &projectsFolder)
{
    if (project.ProjectPath.isEmpty())
        return projectsFolder;
    return QFileInfo(project.ProjectPath).absolutePath();
}

QString WriteCapture(const QByteArray &bmp, const QString &folder, const QString &projectName,
                     const QString &seriesFile, int elapsed)
{
    if (bmp.isEmpty() || folder.isEmpty())
        return {};
    const QDir target(folder);
    for (qint64 number = elapsed; number < qint64(elapsed) + kNamesTried; ++number) {
        const QString path = target.filePath(
            CaptureFileName(projectName, seriesFile, int(qMin<qint64>(number, INT_MAX))));
        const QByteArray encoded = QFile::encodeName(path);
        // O_EXCL also refuses a link at the name, dangling or not: the capture never lands
        // where a link placed beside the evening points.
        const int fd =
            ::open(encoded.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0) {
            if (errno == EEXIST && number < INT_MAX)
                continue;
            return {};
        }
        const bool written = writeAll(fd, bmp);
        if (::close(fd) != 0 || !written) {
            ::unlink(encoded.constData());
            return {};
        }
        return path;
    }
    return {};
}

bool CaptureScreen(VorlentDataset &project)
{
    const int row = project.CaptureRow;
    if (row < 0 || row >= Limits::kSeriesCount || !project.series[size_t(row)].isRunning())
        return false;
    const PixelRect source =
        CaptureSourceRect(project.MonitorID, project.MonitorRectTable, CMonitors());
    CBitmapEx bitmap;
    bitmap.loadFromImage(grabDesktop(source));
    const QString folder = CaptureFolder(
        project, AppPaths::forExecutable(QCoreApplication::applicationFilePath()).projectsFolder);
    // The documents folder of Vorlent is ours to make; an evening's folder that is gone is not.
    if (project.ProjectPath.isEmpty() && !QDir().mkpath(folder))
        return false;
    const QString projectName =
        project.ProjectPath.isEmpty() ? QString() : QFileInfo(project.ProjectPath).fileName();
    return !WriteCapture(bitmap.BmpFile(), folder, projectName, project.CaptureFile,
                         project.CaptureElapsed)
                .isEmpty();
}

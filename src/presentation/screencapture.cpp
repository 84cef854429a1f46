/*
 * Turns a request for a picture of the presentation monitor into a new BMP file. capture() settles
 * the source rectangle, the folder and the parts of the name when it asks, and keeps them under
 * the request number that the grabber returns. onGrabbed() or onFailed() later looks that number
 * up, takes the entry out and ends in written() or failed(); a number without an entry is ignored.
 * The free functions do the work that needs no grabber: choosing rectangle, name and folder,
 * writing the file and testing for black.
 */
#include "presentation/screencapture.h"

#include "media/cmonitors.h"
#include "platform/apppaths.h"
#include "platform/logging.h"
#include "platform/windowspath.h"
#include "presentation/cbitmapex.h"
#include "project/limits.h"
#include "project/texts.h"
#include "project/vorlentdataset.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <algorithm>
#include <cerrno>
#include <climits>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Names tried after the first before a capture is given up: a folder that full is no place
// for more.
constexpr qint64 kNamesTried = 1000;

// write() may take fewer bytes than it was offered, so the loop goes on from done until all are
// out. An interruption by a signal (EINTR) is tried again; any other error, or a write of zero
// bytes, gives false, and the caller then removes the file.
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

} // namespace

PixelRect CaptureSourceRect(int monitorId, std::span<const PixelRect> monitorTable,
                            const CMonitors &monitors)
{
    // The negative check stands before the casts to size_t and the size check before the indexing.
    // For -1, a number past the table or an empty entry, the monitor lookup below answers instead.
    if (monitorId >= 0 && size_t(monitorId) < monitorTable.size() &&
        !monitorTable[size_t(monitorId)].isEmpty())
        return monitorTable[size_t(monitorId)];
    return monitors.MonitorForId(monitorId).MonitorRect();
}

QString CaptureFileName(const QString &projectName, const QString &seriesFile, int elapsed)
{
    QString name = seriesFile;
    // Whichever separator comes last counts, so D:\Shows\a/b.jpg gives b.jpg. The drive prefix
    // needs its own step only when there is no separator: C:b.jpg also gives b.jpg.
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
    // The seconds double as the counter: with elapsed 75 and (75) taken, (76) is tried next, for
    // at most 1000 names. Counting in 64 bits keeps the sum from overflowing near INT_MAX.
    for (qint64 number = elapsed; number < qint64(elapsed) + kNamesTried; ++number) {
        const QString path = target.filePath(
            CaptureFileName(projectName, seriesFile, int(qMin<qint64>(number, INT_MAX))));
        const QByteArray encoded = QFile::encodeName(path);
        // O_EXCL also refuses a link at the name, dangling or not: the capture never lands
        // where a link placed beside the evening points.
        const int fd =
            ::open(encoded.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0) {
            // Only a taken name leads on to the next; other errors, such as a missing folder, end
            // the search. At INT_MAX it ends too, because the capped number would only repeat the
            // same name.
            if (errno == EEXIST && number < INT_MAX)
                continue;
            return {};
        }
        const bool written = writeAll(fd, bmp);
        // close() runs even after a failed write, and its own failure counts as well, since some
        // file systems report a write error only then. The incomplete file is removed, so a
        // returned path stands for a whole picture.
        if (::close(fd) != 0 || !written) {
            ::unlink(encoded.constData());
            return {};
        }
        return path;
    }
    return {};
}

bool IsUniformlyBlack(const QImage &picture)
{
    if (picture.isNull())
        return true;
    // One known 32-bit layout lets the rows be read as QRgb. The mask below drops the alpha bits,
    // which are set in this format and would make black pixels count as coloured.
    const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < pixels.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            if ((row[x] & RGB_MASK) != 0)
                return false;
        }
    }
    return true;
}

QString CaptureFailureText(GrabFailure failure)
{
    // QT_TRANSLATE_NOOP only marks the literals for the translation tools; the lookup is the
    // translate() call at the end, whose context must match theirs.
    const char *why = nullptr;
    switch (failure) {
    case GrabFailure::NoPicture:
        why = QT_TRANSLATE_NOOP("ScreenCapture",
                                "No screen capture: the display gave no picture of itself.");
        break;
    case GrabFailure::Black:
        why = QT_TRANSLATE_NOOP("ScreenCapture",
                                "No screen capture: the display gave only a black picture, as a "
                                "display does that keeps its picture from other programs.");
        break;
    case GrabFailure::NoPortal:
        why = QT_TRANSLATE_NOOP("ScreenCapture",
                                "No screen capture: no desktop portal (xdg-desktop-portal) "
                                "answers, and on Wayland only the portal takes pictures of the "
                                "screen.");
        break;
    case GrabFailure::Cancelled:
        why = QT_TRANSLATE_NOOP("ScreenCapture",
                                "No screen capture: the desktop cancelled the screenshot.");
        break;
    case GrabFailure::Refused:
        why = QT_TRANSLATE_NOOP("ScreenCapture",
                                "No screen capture: the desktop portal refused the screenshot.");
        break;
    case GrabFailure::NoAnswer:
        why = QT_TRANSLATE_NOOP("ScreenCapture",
                                "No screen capture: the desktop portal did not answer in time.");
        break;
    case GrabFailure::Unreadable:
        why = QT_TRANSLATE_NOOP("ScreenCapture",
                                "No screen capture: the picture of the desktop portal could not "
                                "be read.");
        break;
    case GrabFailure::OutsidePicture:
        why = QT_TRANSLATE_NOOP("ScreenCapture",
                                "No screen capture: the presentation monitor lies outside the "
                                "desktop portal's picture of the desktop.");
        break;
    }
    return QCoreApplication::translate("ScreenCapture", why);
}

ScreenCapture::ScreenCapture(DesktopGrab &grab, QObject *parent) : QObject(parent), m_grab(grab)
{
    connect(&m_grab, &DesktopGrab::grabbed, this, &ScreenCapture::onGrabbed);
    connect(&m_grab, &DesktopGrab::failed, this, &ScreenCapture::onFailed);
}

bool ScreenCapture::capture(const VorlentDataset &project)
{
    const int row = project.CaptureRow;
    // The range is checked first because the row indexes series.
    if (row < 0 || row >= Limits::kSeriesCount || !project.series[size_t(row)].isRunning())
        return false;
    const PixelRect source =
        CaptureSourceRect(project.MonitorID, project.MonitorRectTable, CMonitors());
    Asked asked;
    asked.folder = CaptureFolder(
        project, AppPaths::forExecutable(QCoreApplication::applicationFilePath()).projectsFolder);
    // The documents folder of Vorlent is ours to make; an evening's folder that is gone is not.
    asked.folderIsOurs = project.ProjectPath.isEmpty();
    asked.projectName =
        project.ProjectPath.isEmpty() ? QString() : QFileInfo(project.ProjectPath).fileName();
    asked.seriesFile = project.CaptureFile;
    asked.elapsed = project.CaptureElapsed;
    // Keyed by request number, the answer finds the names and folder of its own capture, even when
    // others were asked for in between.
    m_asked[m_grab.grab(source.toQRect())] = asked;
    return true;
}

void ScreenCapture::onGrabbed(int request, const QImage &picture)
{
    const auto found = m_asked.find(request);
    if (found == m_asked.end())
        return;
    // Copied first, because the erase destroys the entry; erased before any signal goes out, so a
    // request is answered only once.
    const Asked asked = found->second;
    m_asked.erase(found);
    if (IsUniformlyBlack(picture)) {
        qCInfo(lcPresentation) << "a black picture of" << picture.size() << "is no capture";
        emit failed(CaptureFailureText(GrabFailure::Black));
        return;
    }
    CBitmapEx bitmap;
    bitmap.loadFromImage(picture);
    if (!bitmap.hasPixels()) {
        emit failed(CaptureFailureText(GrabFailure::NoPicture));
        return;
    }
    // A folder that cannot be made leaves the path empty, as a failed write does, so both end in
    // the same message. mkpath() also succeeds when the folder is already there.
    const QString path = asked.folderIsOurs && !QDir().mkpath(asked.folder)
                             ? QString()
                             : WriteCapture(bitmap.BmpFile(), asked.folder, asked.projectName,
                                            asked.seriesFile, asked.elapsed);
    if (path.isEmpty()) {
        emit failed(tr("No screen capture: it could not be written into %1.")
                        .arg(QDir::toNativeSeparators(asked.folder)));
        return;
    }
    qCDebug(lcPresentation).noquote() << "screen captured into" << path;
    emit written(path);
}

void ScreenCapture::onFailed(int request, GrabFailure failure)
{
    // erase() returns the number of entries removed: 0 means the request was not asked for here or
    // has been answered already.
    if (m_asked.erase(request) == 0)
        return;
    qCInfo(lcPresentation) << "no picture of the screen:" << int(failure);
    emit failed(CaptureFailureText(failure));
}

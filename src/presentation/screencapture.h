#pragma once

#include "platform/desktopgrab.h"
#include "project/pixelrect.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <map>
#include <span>

class CMonitors;
class VorlentDataset;

// The part of the desktop a capture takes: the primary screen for MonitorID -1, else the
// monitor's rectangle from the table; a MonitorID without a usable rectangle there (none
// recorded, or past the table) takes the screen that MonitorForId gives.
PixelRect CaptureSourceRect(int monitorId, std::span<const PixelRect> monitorTable,
                            const CMonitors &monitors);

// "<project name> - <series file name> (<seconds>).bmp": the series file loses its drive and
// folders, Windows ones as well as ours; without a project name (a project without a file) the
// name starts with the series file.
QString CaptureFileName(const QString &projectName, const QString &seriesFile, int elapsed);

// Where captures go: the folder of the project file in hand, whatever the file says of where it
// was saved (a received evening names a folder of the sender's); projectsFolder for a project
// without a file.
QString CaptureFolder(const VorlentDataset &project, const QString &projectsFolder);

// Writes bmp into folder as a new file under the capture's name, never through a link and
// never over a file that is there: the seconds count on to the first free name. The path
// written, or empty when nothing could be.
QString WriteCapture(const QByteArray &bmp, const QString &folder, const QString &projectName,
                     const QString &seriesFile, int elapsed);

// True for a picture without pixels or with only black ones: no picture of a show, but what
// a display gives that keeps its picture to itself.
bool IsUniformlyBlack(const QImage &picture);

// What the presenter reads when a capture gave no file.
QString CaptureFailureText(GrabFailure failure);

/**
 * Screen captures of a running series: the presentation monitor written as a 24-bit BMP file
 * into the evening's own folder, named after the project, the series file and the seconds since
 * the start. The picture is asked for at once and written when it comes; a capture that gives
 * no file says why, since a black or missing picture is no capture of the show.
 */
class ScreenCapture : public QObject
{
    Q_OBJECT

public:
    explicit ScreenCapture(DesktopGrab &grab, QObject *parent = nullptr);

    // Asks for one capture of the series remembered for capturing; false when nothing is
    // asked because that series has ended. What is asked is written under the name and into
    // the folder of this moment.
    bool capture(const VorlentDataset &project);

signals:
    void written(const QString &path);
    // why: a sentence for the presenter.
    void failed(const QString &why);

private:
    struct Asked
    {
        QString folder;
        bool folderIsOurs = false; // the documents folder of Vorlent, made when missing
        QString projectName;
        QString seriesFile;
        int elapsed = 0;
    };

    void onGrabbed(int request, const QImage &picture);
    void onFailed(int request, GrabFailure failure);

    DesktopGrab &m_grab;
    std::map<int, Asked> m_asked;
};

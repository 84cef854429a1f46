#pragma once

#include "project/pixelrect.h"

#include <QByteArray>
#include <QString>

#include <span>

class CMonitors;
class VorlentDataset;

/*
 * Screen captures of a running series: the presentation monitor written as a 24-bit BMP file
 * into the evening's own folder, named after the project, the series file and the seconds since
 * the start.
 */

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

// Writes one capture of the series remembered for capturing. Nothing is taken once that series
// has ended; false when nothing was written (ended, no picture of the screen, or the file could
// not be written).
bool CaptureScreen(VorlentDataset &project);

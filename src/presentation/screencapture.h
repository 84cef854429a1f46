#pragma once

#include "project/pixelrect.h"

#include <QString>

#include <span>

class CMonitors;
class VorlentDataset;

/*
 * Screen captures of a running series: the presentation monitor written as a 24-bit BMP file
 * beside the saved project, named after the project, the series file and the seconds since the
 * start.
 */

// The part of the desktop a capture takes: the primary screen for MonitorID -1, else the
// monitor's rectangle from the table; a MonitorID without a usable rectangle there (none
// recorded, or past the table) takes the screen that MonitorForId gives.
PixelRect CaptureSourceRect(int monitorId, std::span<const PixelRect> monitorTable,
                            const CMonitors &monitors);

// "<project location> - <series file name> (<seconds>).bmp": the series file loses its drive
// and folders, Windows ones as well as ours.
QString CaptureFileName(const QString &projectLocation, const QString &seriesFile, int elapsed);

// Where the project was last saved, as its file says; a location written on Windows becomes
// the local path of that file, as every stored path does.
QString CaptureProjectLocation(const VorlentDataset &project);

// Writes one capture of the series remembered for capturing, replacing a file of the same
// name. Nothing is taken once that series has ended; false when nothing was written (ended,
// no picture of the screen, or the file could not be written).
bool CaptureScreen(VorlentDataset &project);

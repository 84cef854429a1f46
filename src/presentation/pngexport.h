#pragma once

#include <QSize>
#include <QString>

class VorlentDataset;

// The frame size of an export when none is asked for.
constexpr QSize kDefaultExportSize(1920, 1080);

// Reads "WIDTHxHEIGHT" (for example 1920x1080); false for anything else or a side outside 1 to
// 16384 pixels.
bool ParseExportSize(const QString &text, QSize *size);

// Renders the presentation screen of a loaded project at size, exactly as the window in direct
// mode shows it (96 dots per inch), and writes it as a PNG file. The file appears whole or not
// at all. False, with a message for the user, when the size is unusable or the file cannot be
// written. A background picture that cannot be read leaves the background colour, as on the
// screen, and a note for the user in note (empty otherwise).
bool ExportPresentationPng(const VorlentDataset &project, const QString &outputPath,
                           const QSize &size, QString *errorMessage, QString *note = nullptr);

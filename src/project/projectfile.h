#pragma once

#include <QString>

class MachineSettings;
class MessageSink;
class QIODevice;
class VorlentDataset;

/** What reading and writing a project file needs from around it. */
struct ProjectFileEnvironment
{
    MachineSettings &settings;
    MessageSink &messages;
    int primaryScreenWidth = 0; // converts the pixel margins of old files
    QString defaultProjectPath; // where a project without a path is saved
    bool tellPixelMargins = true; // says so when it converts them
};

// Reads the file at path over the project in hand: keys the file does not hold keep their
// value. topLevel is false for a project opened from a series; only then is the file's
// InterneVRL left out. On success path becomes the project's ProjectPath and the saved copy
// becomes equal to the project; a failure leaves both as they were, path included, so a later
// save never writes the project in hand over a file it did not come from.
bool LoadProject(const QString &path, VorlentDataset &project, VorlentDataset &savedCopy,
                 bool topLevel, ProjectFileEnvironment &environment);
// LoadProject once the file is open: reads source (open for reading, not sequential) as the
// file at path.
bool ReadProject(QIODevice &source, const QString &path, VorlentDataset &project,
                 VorlentDataset &savedCopy, bool topLevel, ProjectFileEnvironment &environment);

// The project as read from a file older than percentage margins holds its margins in pixels.
// Loading converts them to a percentage of the screen width when it is given that width; the
// file's BestandVersie stays, so this holds for the converted project in hand as well.
bool HasPixelMargins(const VorlentDataset &project);

// Writes the machine settings, then the project file. The file is written beside the old one
// and renamed over it, so a failed save leaves the old file as it was; where the folder or the
// file system does not allow that, the file is written in place.
bool SaveProject(const VorlentDataset &project, ProjectFileEnvironment &environment);
// What SaveProject writes, onto target (open for writing): the machine settings, then the
// project file as it reads when it lies at ownPath. False when target takes less than all.
bool WriteProject(const VorlentDataset &project, const QString &ownPath, QIODevice &target,
                  ProjectFileEnvironment &environment);

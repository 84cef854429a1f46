#pragma once

#include <QString>

class MachineSettings;
class MessageSink;
class VorlentDataset;

/** What reading and writing a project file needs from around it. */
struct ProjectFileEnvironment
{
    MachineSettings &settings;
    MessageSink &messages;
    int primaryScreenWidth = 0; // converts the pixel margins of old files
    QString defaultProjectPath; // where a project without a path is saved
};

// Reads the file named by project.ProjectPath over the project in hand: keys the file does not
// hold keep their value. topLevel is false for a project opened from a series; only then is
// the file's InterneVRL left out. On success the saved copy becomes equal to the project.
bool LoadProject(VorlentDataset &project, VorlentDataset &savedCopy, bool topLevel,
                 ProjectFileEnvironment &environment);

// Writes the machine settings, then the project file. The file is written beside the old one
// and renamed over it, so a failed save leaves the old file as it was; where the folder or the
// file system does not allow that, the file is written in place.
bool SaveProject(const VorlentDataset &project, ProjectFileEnvironment &environment);

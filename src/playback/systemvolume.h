#pragma once

#include <QtGlobal>

class ProcessLauncher;
class VorlentDataset;

// Both start from the series volume plus the base volume (VolumeStandaardWaarde), never above
// 0 dB: the volume is never raised above full.

// The percentage 0 to 100 of a sound played inside the program.
int VolumePercent(int volumeDb, int baseVolumeDb);
// The system master volume 0 to 65535 handed to the volume helper.
int SystemVolumeLevel(int volumeDb, int baseVolumeDb);

/**
 * Sets the system's master volume for a series through the volume helper beside the
 * executable (NirCmdPath), when per-series volume is switched on and the helper was found.
 * The helper runs unwatched; its own failures go unnoticed.
 */
class SystemVolume
{
public:
    SystemVolume(const VorlentDataset &project, ProcessLauncher &processes);

    // 0 dB sets the base volume.
    void set(int volumeDb);

private:
    const VorlentDataset &m_project;
    ProcessLauncher &m_processes;
};

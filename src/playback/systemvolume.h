#pragma once

#include <QObject>
#include <QTimer>

#include <optional>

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
 * executable (VolumeHelperPath), when per-series volume is switched on and the helper was found.
 * One helper runs at a time: two helpers started together may finish in either order, and the
 * level of the show that is starting must be the one that stays. A level asked for while a
 * helper runs waits for it, and only the newest waiting level is set. The helper's own failures
 * go unnoticed.
 */
class SystemVolume : public QObject
{
    Q_OBJECT

public:
    SystemVolume(const VorlentDataset &project, ProcessLauncher &processes);
    ~SystemVolume() override;

    // 0 dB sets the base volume.
    void set(int volumeDb);

    // Starts the waiting level once the running helper has ended.
    void onHelperTick();

private:
    void startHelper(int level);

    const VorlentDataset &m_project;
    ProcessLauncher &m_processes;
    QTimer m_helperTimer;
    qint64 m_runningHelper = 0;
    std::optional<int> m_waitingLevel;
};

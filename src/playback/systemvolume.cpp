#include "playback/systemvolume.h"

#include "platform/logging.h"
#include "platform/processlauncher.h"
#include "project/vorlentdataset.h"

#include <QtMath>

namespace {

constexpr int kFullSystemLevel = 65535;

// 10^(dB/20) of the summed volume, at most 1.
double amplitude(int volumeDb, int baseVolumeDb)
{
    const double sum = qMin(0.0, double(volumeDb) + double(baseVolumeDb));
    return qPow(10.0, sum / 20.0);
}

int scaled(double factor, int full)
{
    return int(qBound(0.0, factor * full + 0.5, double(full)));
}

} // namespace

int VolumePercent(int volumeDb, int baseVolumeDb)
{
    return scaled(amplitude(volumeDb, baseVolumeDb), 100);
}

int SystemVolumeLevel(int volumeDb, int baseVolumeDb)
{
    return scaled(amplitude(volumeDb, baseVolumeDb), kFullSystemLevel);
}

SystemVolume::SystemVolume(const VorlentDataset &project, ProcessLauncher &processes)
    : m_project(project), m_processes(processes)
{
}

void SystemVolume::set(int volumeDb)
{
    if (!m_project.AdvancedOptions || !m_project.VolumeVeranderenPerSerie || !m_project.NirCmdFound)
        return;
    const int level = SystemVolumeLevel(volumeDb, m_project.VolumeStandaardWaarde);
    const ProcessLauncher::Result launched = m_processes.launch(
        m_project.NirCmdPath, {QStringLiteral("setsysvolume"), QString::number(level)});
    qCDebug(lcAudio) << "volume helper" << m_project.NirCmdPath << "set to" << level << "of 65535"
                     << (launched.failure == ProcessLauncher::Failure::None ? "started"
                                                                            : "did not start");
    m_processes.release(launched.pid);
}

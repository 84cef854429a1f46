/*
 * Turns a volume in decibels into a linear level and has an outside helper process set it. A
 * request starts the helper at once when none runs, and otherwise leaves its level waiting. A
 * polling timer notices the helper's end and starts the waiting level. A helper pid of 0 means
 * idle, which both paths rely on.
 */
#include "playback/systemvolume.h"

#include "platform/logging.h"
#include "platform/processlauncher.h"
#include "project/vorlentdataset.h"

#include <QtMath>

namespace {

constexpr int kFullSystemLevel = 65535;
constexpr int kHelperPollMs = 20;

// 10^(dB/20) of the summed volume, at most 1.
double amplitude(int volumeDb, int baseVolumeDb)
{
    // Worked example: -6 dB over a base of 0 gives 10^(-0.3), about 0.501, so 50 percent or system
    // level 32845.
    const double sum = qMin(0.0, double(volumeDb) + double(baseVolumeDb));
    return qPow(10.0, sum / 20.0);
}

int scaled(double factor, int full)
{
    // Adding a half before the cut to int rounds to the nearest step.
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
    m_helperTimer.setInterval(kHelperPollMs);
    connect(&m_helperTimer, &QTimer::timeout, this, &SystemVolume::onHelperTick);
}

SystemVolume::~SystemVolume()
{
    if (m_runningHelper != 0)
        m_processes.release(m_runningHelper);
}

void SystemVolume::set(int volumeDb)
{
    if (!m_project.AdvancedOptions || !m_project.VolumeVeranderenPerSerie ||
        !m_project.VolumeHelperFound)
        return;
    const int level = SystemVolumeLevel(volumeDb, m_project.VolumeStandaardWaarde);
    if (m_runningHelper != 0)
        m_waitingLevel = level;
    else
        startHelper(level);
}

void SystemVolume::onHelperTick()
{
    if (m_runningHelper != 0 && !m_processes.hasEnded(m_runningHelper))
        return;
    // Clearing the pid and stopping the timer come before startHelper, which sets both again; done
    // afterwards, they would leave the new helper unwatched.
    m_runningHelper = 0;
    m_helperTimer.stop();
    if (m_waitingLevel) {
        const int level = *m_waitingLevel;
        m_waitingLevel.reset();
        startHelper(level);
    }
}

void SystemVolume::startHelper(int level)
{
    const ProcessLauncher::Result launched = m_processes.launch(
        m_project.VolumeHelperPath, {QStringLiteral("setsysvolume"), QString::number(level)},
        ProcessLauncher::Presentation{});
    qCDebug(lcAudio) << "volume helper" << m_project.VolumeHelperPath << "set to" << level
                     << "of 65535"
                     << (launched.failure == ProcessLauncher::Failure::None ? "started"
                                                                            : "did not start");
    // A pid of 0 leaves the timer stopped, so the next set starts a helper directly.
    m_runningHelper = launched.pid;
    if (m_runningHelper != 0)
        m_helperTimer.start();
}

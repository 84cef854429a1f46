/*
 * Carries the machine settings between a settings store and a project dataset. Numbers are read
 * through intValue, which supplies the defaults, and are written straight from the dataset's
 * fields under the same keys. No value is cached here, so each getter asks the store again. Window
 * geometry is kept as raw bytes and is checked against the program version on reading.
 */
#include "project/machinesettings.h"

#include "project/projectsettings.h"
#include "project/version.h"
#include "project/vorlentdataset.h"

#include <array>

namespace Key {
// These texts are the names in the store: a changed one no longer finds the values saved under it.
const QString MonitorID = QStringLiteral("MonitorID");
const QString Portable = QStringLiteral("Portable");
const QString SerieRemoteToestaan = QStringLiteral("SerieRemoteToestaan");
const QString SerieRemoteType = QStringLiteral("SerieRemoteType");
const QString SerieRemoteAutoNext = QStringLiteral("SerieRemoteAutoNext");
const QString Versie = QStringLiteral("Versie");
const QString VensterPositieAlgemeen = QStringLiteral("VensterPositieAlgemeen");
const QString VensterPositiePreview = QStringLiteral("VensterPositiePreview");
// Made once: every load and save asks for all of them.
const QString &ownKey(int slot)
{
    static const auto keys = [] {
        std::array<QString, Limits::kKeySlotCount> made;
        for (int i = 0; i < Limits::kKeySlotCount; ++i)
            made[i] = QStringLiteral("ToetsCodeVoorOpdracht%1").arg(i);
        return made;
    }();
    // The slot is not checked, so callers must stay within 0 to 19.
    return keys[slot];
}
} // namespace Key

MachineSettings::MachineSettings(const QString &applicationName)
    : MachineSettings(std::make_unique<UserSettingsStore>(applicationName))
{
}

// Takes over the store. The methods use it without a null check, so it must not be null.
MachineSettings::MachineSettings(std::unique_ptr<SettingsStore> store) : m_store(std::move(store))
{
}

// A missing value and one that is not a number both give the default, while a stored 0 is kept.
int MachineSettings::intValue(const QString &key, int defaultValue) const
{
    bool ok = false;
    const int value = m_store->value(key).toInt(&ok);
    return ok ? value : defaultValue;
}

int MachineSettings::monitorId() const
{
    return intValue(Key::MonitorID, -1);
}

int MachineSettings::portable() const
{
    return intValue(Key::Portable, 0);
}

MachineSettings::RemoteValues MachineSettings::remoteValues() const
{
    // The result is used unchecked, so this key has to stay in the settings table.
    const int projectDefault = FindSetting(Key::SerieRemoteToestaan)->newProject.number;
    const int allowed = intValue(Key::SerieRemoteToestaan, projectDefault);
    // The number alone cannot tell a stored value from the project's default, so the store is
    // asked once more.
    const bool stored = m_store->value(Key::SerieRemoteToestaan).isValid();
    // A stored 1 makes the machine decide; a stored 0 or no value leaves the presenter to the
    // project file.
    return {allowed, intValue(Key::SerieRemoteType, 0), intValue(Key::SerieRemoteAutoNext, 0),
            stored && allowed != 0};
}

int MachineSettings::ownKeyCode(int slot) const
{
    return intValue(Key::ownKey(slot), 0);
}

// Replaces every own key in the dataset: a slot with nothing stored becomes 0, unbound.
void MachineSettings::readIntoProject(VorlentDataset &project) const
{
    for (int slot = 0; slot < Limits::kKeySlotCount; ++slot)
        project.PresenterEigenToetsen[slot] = ownKeyCode(slot);
    readMachineValuesInto(project);
}

void MachineSettings::readMachineValuesInto(VorlentDataset &project) const
{
    project.MonitorID = monitorId();
    project.NegeerSchijfletters = portable();
    // The dataset has no place for machineDecides; whoever needs it must call remoteValues.
    const RemoteValues remote = remoteValues();
    project.SerieRemoteToestaan = remote.allowed;
    project.SerieRemoteType = remote.type;
    project.SerieRemoteAutoNext = remote.autoNext;
}

void MachineSettings::writeFromProject(const VorlentDataset &project)
{
    writeVersion();
    m_store->setValue(Key::MonitorID, project.MonitorID);
    m_store->setValue(Key::Portable, project.NegeerSchijfletters);
    // Zeros are written too, otherwise a key that the project no longer binds would live on from
    // an earlier save.
    for (int slot = 0; slot < Limits::kKeySlotCount; ++slot)
        m_store->setValue(Key::ownKey(slot), project.PresenterEigenToetsen[slot]);
    // From here on the key counts as stored, so any value but 0 lets the machine's presenter win
    // at the next load.
    m_store->setValue(Key::SerieRemoteToestaan, project.SerieRemoteToestaan);
    m_store->setValue(Key::SerieRemoteType, project.SerieRemoteType);
    m_store->setValue(Key::SerieRemoteAutoNext, project.SerieRemoteAutoNext);
}

void MachineSettings::writeVersion()
{
    m_store->setValue(Key::Versie, VersionStoredText());
}

namespace {
const QString &placementKey(MachineSettings::Placement which)
{
    return which == MachineSettings::Placement::Editor ? Key::VensterPositieAlgemeen
                                                       : Key::VensterPositiePreview;
}
} // namespace

// The versions are compared as exact text, so older and newer projects are refused alike.
QByteArray MachineSettings::windowGeometry(Placement which, const QString &projectFileVersion) const
{
    if (projectFileVersion != VersionStoredText())
        return {};
    return m_store->value(placementKey(which)).toByteArray();
}

// No version is tested or stored with the geometry; the check happens only on reading.
void MachineSettings::setWindowGeometry(Placement which, const QByteArray &geometry)
{
    m_store->setValue(placementKey(which), geometry);
}

void MachineSettings::sync()
{
    m_store->sync();
}

#pragma once

#include "project/settingsstore.h"

#include <QByteArray>

#include <memory>

class VorlentDataset;

/**
 * The per-user machine settings, kept under the organisation "Tolvane" and the executable's
 * base name (or in the store it is given), with every key and default in one place. The project
 * file decides the own keys once a project is loaded; these values are the machine defaults that
 * the last saved project left behind.
 */
class MachineSettings
{
public:
    explicit MachineSettings(const QString &applicationName);
    explicit MachineSettings(std::unique_ptr<SettingsStore> store);

    struct RemoteValues
    {
        // SerieRemoteToestaan; with nothing stored the project's default, so that the keys of
        // the menu work on a computer where the program never ran.
        int allowed = 0;
        int type = 0; // SerieRemoteType
        int autoNext = 0;
        // Only a presenter that the machine stored itself outranks the project file's.
        bool machineDecides = false;
    };

    int monitorId() const;
    int portable() const;
    RemoteValues remoteValues() const;
    int ownKeyCode(int slot) const;

    // At editor start, before any project is loaded: the machine values and the own keys.
    void readIntoProject(VorlentDataset &project) const;
    // Before a project file is read: monitor, portable and the remote values, which the file
    // may then replace.
    void readMachineValuesInto(VorlentDataset &project) const;
    // Before a project file is written: the machine defaults follow the saved project.
    void writeFromProject(const VorlentDataset &project);
    void writeVersion();

    // Window positions are Qt's own saved geometry (QWidget::saveGeometry). A stored position
    // is handed out only for a project written by this program version (projectFileVersion is
    // its BestandVersie); with no project or another version the window keeps its default place.
    enum class Placement
    {
        Editor,
        Preview
    };
    QByteArray windowGeometry(Placement which, const QString &projectFileVersion) const;
    // An empty geometry is stored empty, so the next run starts in the default place.
    void setWindowGeometry(Placement which, const QByteArray &geometry);

    void sync();

private:
    int intValue(const QString &key, int defaultValue) const;

    std::unique_ptr<SettingsStore> m_store;
};

#pragma once

#include "platform/defaultapplication.h"
#include "platform/showkeyreach.h"
#include "platform/showplacement.h"
#include "playback/sdlaudiodevice.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class MachineSettings;
class VorlentDataset;

enum class SeriesKind { NoFile, Command, Project, Pictures, Audio, ExternalProgram };

/** One line of the check: a series, or the project's own files, with what would fail. */
struct CheckedSeries
{
    int depth = 0;  // 0 for the project checked, 1 for a project opened from one of its rows, …
    int index = -1; // the series; -1 for the project itself (background picture, own gong)
    QString title;  // the series' title; for the project itself its file
    SeriesKind kind = SeriesKind::NoFile;
    QStringList problems; // one sentence each, in the user's language
    QStringList notes;    // worth knowing before the evening, though nothing fails

    bool isProjectLine() const { return index < 0; }
};

/** How the margins of the project handed to the check stand. */
enum class MarginsInHand
{
    AsInFile,  // read without a screen to measure (--check): old pixel margins are still pixels
    Converted, // opened by the editor, which converted old pixel margins and said so then
};

/**
 * The check a presenter runs before the evening: everything the evening will open, found the
 * way the presentation finds it. The background picture must be found and read as a picture,
 * a project's own gong must play, every file of a list must be there, a show started outside
 * must be runnable or have an application, music that Vorlent plays itself needs a sound
 * device (without one it goes to the desktop's player), and a project opened from a row is
 * checked in the
 * same way, its rows under the row that opens it; a project that opens itself again is reported
 * and not followed. What the presenter had better know without anything failing (an "@open"
 * back to an evening further up, margins still in pixels, a show this desktop leaves where it
 * opens instead of on the projector) is a note.
 */
class EveningCheck
{
public:
    using ApplicationLookup = std::function<DefaultApplicationInfo(const QString &path)>;
    using SoundOutputLookup = std::function<bool()>;

    // settings: read when a nested project is loaded, as the presentation loads it.
    // showKeysTaken: whether this desktop lets the presentation take the remote's keys from a
    // show of another program (ShowKeysCanBeTaken).
    // soundOutput: whether a sound device opens here; asked once a check, and only for music
    // that Vorlent would play itself. placement: how this desktop lets a show's window be put
    // on the presentation monitor.
    explicit EveningCheck(MachineSettings &settings,
                          ApplicationLookup applicationFor = DefaultApplicationFor,
                          bool showKeysTaken = ShowKeysCanBeTaken(),
                          SoundOutputLookup soundOutput = SoundOutputCanOpen,
                          ShowPlacement placement = ChooseShowPlacement(ThisSession()));

    QList<CheckedSeries> check(const VorlentDataset &project,
                               MarginsInHand margins = MarginsInHand::AsInFile) const;

private:
    struct Walk;
    // How a row opens a project: nested in the one in hand, or by "@open" in its place.
    enum class Opening { Nested, OpenCommand };

    void checkProject(const VorlentDataset &project, int depth, Walk &walk) const;
    void checkSeries(const VorlentDataset &project, int index, int depth, Walk &walk) const;
    // row: the position in the walk's lines of the row that opens the project at path.
    void checkNested(const VorlentDataset &parent, const QString &path, qsizetype row,
                     Opening opening, Walk &walk) const;
    void checkLaunch(const VorlentDataset &project, const QString &path,
                     CheckedSeries &checked) const;
    bool hasSoundOutput(Walk &walk) const;

    MachineSettings &m_settings;
    ApplicationLookup m_applicationFor;
    bool m_showKeysTaken;
    SoundOutputLookup m_soundOutput;
    ShowPlacement m_placement;
};

int ProblemCount(const QList<CheckedSeries> &checks);

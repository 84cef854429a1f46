#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <optional>

class VorlentDataset;
struct SeriesEntry;

/** How long a row is meant to take, as far as its files tell. */
struct PlannedLength
{
    enum class Kind {
        Nothing,  // an empty row or a command
        Timed,    // a film or a sound (a list of sounds: their sum)
        Pictures, // pictures that the presenter steps through: not timed
        NotTimed, // a program, a document, a project, a looped sound, a file without a length
        Pending,  // the length of a file is still being read
    };

    Kind kind = Kind::Nothing;
    qint64 ms = 0;    // Timed
    int pictures = 0; // Pictures

    bool isTimed() const { return kind == Kind::Timed; }
};

// What a file's length is, as known to the caller; none for no timed medium. A cache that is
// still reading answers through `pending` (set it true) instead.
using LengthLookup = std::function<std::optional<qint64>(const QString &path, bool *pending)>;

// The audio arguments that make a sound loop until it is stopped.
bool LoopsAudio(const QString &arguments);

// files: the local paths of the row in their order. A sound list plays each in turn; any other
// row starts only its first file.
PlannedLength PlanFiles(const QStringList &files, bool looped, const LengthLookup &lengthOf);

// The local paths a row starts, in their order; empty for an empty row or a command.
QStringList LocalFilesOf(const VorlentDataset &project, const SeriesEntry &entry);

// The sum of the planned rows of the screen, and how many rows have no time.
struct PlannedTotal
{
    qint64 ms = 0;
    int untimedRows = 0;
    bool pending = false;
};
PlannedTotal PlanProject(const VorlentDataset &project, const LengthLookup &lengthOf);

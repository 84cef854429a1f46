#pragma once

#include <QString>
#include <QtGlobal>

/** What keeps a started series running. */
enum class SeriesState {
    Idle,    // not running
    Viewer,  // shown by the internal image viewer
    Audio,   // played by the internal audio engine
    Process, // an outside program; its id is in SeriesEntry::processId
};

/** One series of the programme: what the audience sees and what starts when it is chosen. */
struct SeriesEntry
{
    // Saved in the project file.
    QString title;
    QString file; // a path, a ';'-separated list of paths, or a command beginning with '@'
    QString arguments;
    int volume = 0; // dB

    // Run time only.
    QString DisplayFile;
    QString DurationText;
    SeriesState state = SeriesState::Idle;
    qint64 processId = 0; // valid while state is Process
    qint64 StartTime = 0; // seconds since 1970
    bool FileFound = false;

    bool isRunning() const { return state != SeriesState::Idle; }
    bool isUsed() const
    {
        return !title.isEmpty() || !file.isEmpty() || !arguments.isEmpty() || volume != 0;
    }
    // The saved fields; run-time fields are left alone.
    void clearSavedFields()
    {
        title.clear();
        file.clear();
        arguments.clear();
        volume = 0;
    }
};

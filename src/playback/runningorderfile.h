#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

class QIODevice;

/** How a started show came to its end. */
enum class ShowEnd {
    ByItself, // the program, the sound or the pictures ended
    Stopped,  // a stop button, the stop after a capture, the gong key
    NextRow,  // another row was started
    Closed,   // the presentation or the editor closed
};

// No show of an evening runs a day; a longer one in the record is a damaged number.
constexpr qint64 kLongestRecordedShowMs = qint64(24) * 3600 * 1000;

/** One start of a row during an evening. */
struct RunningOrderEntry
{
    int row = 0;       // index in its project, from 0; -1: a damaged record named no row
    QString project;   // file name of the nested project the row belongs to; empty: the evening's
    QString title;
    QStringList files; // the local paths the row started
    bool looped = false;
    QDateTime started;
    std::optional<qint64> realMs; // none: the program ended during the show, or lengthLost
    ShowEnd end = ShowEnd::Closed;
    // The end was recorded, but with no length from 0 to kLongestRecordedShowMs.
    bool lengthLost = false;
};

/**
 * One presentation of a project, from opening the presentation screen to closing it: a part of
 * an evening (HeldEvening), all of it when the program ran the whole evening through.
 */
struct RunningOrderEvening
{
    QDateTime opened;
    QString projectPath;
    QList<RunningOrderEntry> entries;
};

/**
 * The running orders of one project, kept in a folder of the user's data. Every event is one
 * line of JSON appended and flushed at once, so a crash loses at most the show that was
 * running; a line cut short by a crash is passed over when reading.
 */
class RunningOrderFile
{
public:
    RunningOrderFile(const QString &folder, const QString &projectPath);

    // The file's name is a hash of the project's path: whatever the path holds, the file stays
    // in the folder.
    QString path() const { return m_path; }

    bool appendEvening(const QDateTime &opened, const QString &projectPath);
    // number: the entry's place in its evening, from 0.
    bool appendStart(int number, const RunningOrderEntry &entry);
    bool appendEnd(int number, const QDateTime &at, qint64 realMs, ShowEnd how);

    // Every presentation kept, in the order they were written.
    QList<RunningOrderEvening> readEvenings() const;

private:
    bool append(const QByteArray &line);

    QString m_path;
    bool m_checkedEnd = false;
};

// The presentations kept in the running order read from device, in the order they were written.
// Lines that are no JSON object, and numbers out of their range, are passed over: the record may
// have come from anywhere.
QList<RunningOrderEvening> ReadRunningOrder(QIODevice &device);

// The folder of the running orders in the user's data folder.
QString RunningOrderFolder();

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QTextStream;
class VorlentDataset;

/**
 * The check a presenter runs before the evening: for every used series, what kind it is and
 * whether every file it names is found on this machine.
 */
enum class SeriesKind { NoFile, Command, Project, Pictures, Audio, ExternalProgram };

struct SeriesCheck
{
    int index = 0;
    QString title;
    SeriesKind kind = SeriesKind::NoFile;
    QStringList missing; // local paths of the files that are not found

    bool allFound() const { return missing.isEmpty(); }
};

QList<SeriesCheck> CheckSeriesFiles(const VorlentDataset &project);

// One line per used series; the result is the exit status: 0 all found, 1 something missing.
int PrintSeriesCheck(const QList<SeriesCheck> &checks, QTextStream &out);

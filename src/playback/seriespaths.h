#pragma once

#include "platform/storedpathresolver.h"

#include <QString>

class VorlentDataset;

/**
 * Paths as the project stores them, turned into paths to open here: the drive letter of a
 * project that moved to another drive (with NegeerSchijfletters), then Windows paths, paths
 * relative to the project and paths of a project folder that moved. Made once for many paths of
 * the same project, since finding the project's file system is the costly part.
 */
class LocalSeriesPaths
{
public:
    explicit LocalSeriesPaths(const VorlentDataset &project);
    // The project as it will be once saved at projectPath: there, and saying so.
    LocalSeriesPaths(const VorlentDataset &project, const QString &projectPath);

    QString operator()(const QString &stored) const;

private:
    LocalSeriesPaths(const QString &projectPath, const QString &savedLocation,
                     bool ignoreDriveLetters);

    QString m_projectPath;
    QString m_savedLocation;
    bool m_ignoreDriveLetters = false;
    StoredPathResolver m_resolver;
};

// One path; LocalSeriesPaths for many.
QString LocalSeriesPath(const VorlentDataset &project, const QString &stored);

// The resolver of the project's paths, for those who apply a drive-letter rule of their own
// (the background picture).
StoredPathResolver ProjectPathResolver(const VorlentDataset &project);

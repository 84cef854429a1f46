#pragma once

#include "platform/storedpathresolver.h"

#include <QString>

class VorlentDataset;

/**
 * Paths as the project stores them, turned into paths to open here: the drive letter of a
 * project that moved to another drive (with NegeerSchijfletters), then Windows paths and paths
 * relative to the project. Made once for many paths of the same project, since finding the
 * project's file system is the costly part.
 */
class LocalSeriesPaths
{
public:
    explicit LocalSeriesPaths(const VorlentDataset &project);

    QString operator()(const QString &stored) const;

private:
    const VorlentDataset &m_project;
    StoredPathResolver m_resolver;
};

// One path; LocalSeriesPaths for many.
QString LocalSeriesPath(const VorlentDataset &project, const QString &stored);

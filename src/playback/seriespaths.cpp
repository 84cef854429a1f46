/*
 * Turns paths as a project stores them into local ones. An object gathers the project's location,
 * the location it was saved at and its drive-letter setting, and its call operator applies them to
 * one path after another.
 */
#include "playback/seriespaths.h"

#include "platform/windowspath.h"
#include "playback/filekinds.h"
#include "project/vorlentdataset.h"

LocalSeriesPaths::LocalSeriesPaths(const QString &projectPath, const QString &savedLocation,
                                   bool ignoreDriveLetters)
    : m_projectPath(projectPath), m_savedLocation(savedLocation),
      m_ignoreDriveLetters(ignoreDriveLetters), m_resolver(projectPath, savedLocation)
{
}

LocalSeriesPaths::LocalSeriesPaths(const VorlentDataset &project)
    : LocalSeriesPaths(project.ProjectPath, project.BestandEigenLocatie,
                       project.NegeerSchijfletters != 0)
{
}

// The new path serves as both the project's place and its saved location, so the two agree as they
// will after the save.
LocalSeriesPaths::LocalSeriesPaths(const VorlentDataset &project, const QString &projectPath)
    : LocalSeriesPaths(projectPath, projectPath, project.NegeerSchijfletters != 0)
{
}

QString LocalSeriesPaths::operator()(const QString &stored) const
{
    QString path = stored;
    // Drive letters are dealt with before the resolver converts the path; candidates are tested
    // through that same resolver. Other paths go to it unchanged.
    if (m_ignoreDriveLetters && HasDriveLetter(path)) {
        path = ResolveDriveLetter(path, m_savedLocation, m_projectPath,
                                  [this](const QString &p) { return m_resolver.exists(p); });
    }
    return m_resolver.toLocalPath(path);
}

QString LocalSeriesPath(const VorlentDataset &project, const QString &stored)
{
    return LocalSeriesPaths(project)(stored);
}

StoredPathResolver ProjectPathResolver(const VorlentDataset &project)
{
    return StoredPathResolver(project.ProjectPath, project.BestandEigenLocatie);
}

#include "playback/seriespaths.h"

#include "platform/windowspath.h"
#include "playback/filekinds.h"
#include "project/vorlentdataset.h"

LocalSeriesPaths::LocalSeriesPaths(const VorlentDataset &project)
    : m_project(project), m_resolver(project.ProjectPath)
{
}

QString LocalSeriesPaths::operator()(const QString &stored) const
{
    QString path = stored;
    if (m_project.NegeerSchijfletters && HasDriveLetter(path)) {
        path = ResolveDriveLetter(path, m_project.BestandEigenLocatie, m_project.ProjectPath,
                                  [this](const QString &p) { return m_resolver.exists(p); });
    }
    return m_resolver.toLocalPath(path);
}

QString LocalSeriesPath(const VorlentDataset &project, const QString &stored)
{
    return LocalSeriesPaths(project)(stored);
}

#include "playback/seriespaths.h"

#include "platform/storedpathresolver.h"
#include "platform/windowspath.h"
#include "playback/filekinds.h"
#include "project/vorlentdataset.h"

QString LocalSeriesPath(const VorlentDataset &project, const QString &stored)
{
    const StoredPathResolver resolver(project.ProjectPath);
    QString path = stored;
    if (project.NegeerSchijfletters && HasDriveLetter(path)) {
        path = ResolveDriveLetter(path, project.BestandEigenLocatie, project.ProjectPath,
                                  [&resolver](const QString &p) { return resolver.exists(p); });
    }
    return resolver.toLocalPath(path);
}

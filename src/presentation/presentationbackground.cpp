/*
 * Keeps the background picture and the frame composed from it. Paths pass the drive letter rule
 * and the project's resolver before the picture is read; loadAtPlacement loads without asking,
 * while reloadIfChanged first compares the setting with the one loaded and the stamp of a failed
 * file. compose reuses its image as long as the key matches. It returns a reference to the cached
 * member, so the next compose or forget can replace that image.
 */
#include "presentation/presentationbackground.h"

#include "playback/seriespaths.h"
#include "presentation/backgroundcomposition.h"
#include "presentation/driveletterrule.h"
#include "presentation/layoutpass.h"
#include "project/vorlentdataset.h"

#include <QFileInfo>

namespace {

QString localPathOf(const VorlentDataset &project, const QString &storedPath)
{
    return ProjectPathResolver(project).toLocalPath(storedPath);
}

} // namespace

QString BackgroundLocalPath(const VorlentDataset &project)
{
    if (project.Achtergrond.isEmpty())
        return {};
    return localPathOf(project, ApplyDriveLetterRule(project.Achtergrond,
                                                     project.NegeerSchijfletters != 0, QString()));
}

void PresentationBackground::loadAtPlacement(const VorlentDataset &project,
                                             const QString &driveSource)
{
    if (project.Achtergrond.isEmpty()) {
        load(project, QString());
        return;
    }
    // With a drive source on D:, a stored C:\foto.jpg is looked for as D:\foto.jpg when drive
    // letters are ignored.
    load(project,
         ApplyDriveLetterRule(project.Achtergrond, project.NegeerSchijfletters != 0, driveSource));
}

void PresentationBackground::reloadIfChanged(const VorlentDataset &project)
{
    if (project.Achtergrond == m_loadedBackground)
        return;
    // While painting, a portable path loses its drive letter; only placement knows the drive.
    if (!m_failedFile.path.isEmpty() && stampOf(BackgroundLocalPath(project)) == m_failedFile)
        return;
    load(project,
         ApplyDriveLetterRule(project.Achtergrond, project.NegeerSchijfletters != 0, QString()));
}

void PresentationBackground::load(const VorlentDataset &project, const QString &storedPath)
{
    // The old picture goes first, so a load that fails or has no path leaves none behind.
    forget();
    if (storedPath.isEmpty())
        return;
    const QString localPath = localPathOf(project, storedPath);
    const bool loaded = m_picture.LoadFile(localPath);
    // This holds the setting as stored, not the path after the drive letter rule, because
    // reloadIfChanged compares it with Achtergrond. Left empty after a failure, it lets the next
    // paint get as far as the stamp test.
    m_loadedBackground = loaded || !m_failedLoadRetried ? project.Achtergrond : QString();
    if (!loaded)
        m_failedFile = stampOf(localPath);
}

PresentationBackground::FileStamp PresentationBackground::stampOf(const QString &localPath)
{
    // For a missing file the size is 0 and the time invalid, so its stamp stays equal until the
    // file appears.
    const QFileInfo info(localPath);
    return {localPath, info.exists(), info.size(), info.lastModified()};
}

void PresentationBackground::forget()
{
    // A new number makes older keys differ even when the same path is loaded again with other
    // contents.
    ++m_pictureGeneration;
    m_cacheValid = false;
    m_composed = QImage();
    m_picture.Release();
    m_loadedBackground.clear();
    m_failedFile = FileStamp();
}

PresentationBackground::CacheKey PresentationBackground::keyFor(const VorlentDataset &project,
                                                                const QSize &size,
                                                                const PixelRect &content) const
{
    CacheKey key;
    key.picture = m_pictureGeneration;
    key.size = size;
    key.content = content;
    key.fillMode = FillModeFromSetting(project.AchtergrondAfbeeldingUitvullen);
    key.backgroundColor = project.RGB1;
    key.layered = project.AchtergrondAfbeeldingDonker != 0;
    // Without a layer its colour and strength keep their defaults in the key, so changing them
    // does not discard a background they do not affect.
    if (key.layered) {
        key.layerColor = project.AchtergrondMaskeren_RGB;
        key.layerPercent = project.AchtergrondHelderheid;
    }
    return key;
}

const QImage &PresentationBackground::compose(const VorlentDataset &project, const QSize &size,
                                              PixelRect &content)
{
    // The key takes content as the caller passed it, before ComposeBackground can change it. The
    // fitted rectangle is kept apart in m_composedContent, and a cache hit hands it back just as a
    // fresh composition would.
    const CacheKey key = keyFor(project, size, content);
    if (m_cachingEnabled && m_cacheValid && key == m_cacheKey) {
        content = m_composedContent;
        return m_composed;
    }

    ++m_composeCount;
    m_composed = QImage(size, QImage::Format_RGB32);
    ComposeBackground(m_composed, m_picture, content,
                      {project.RGB1, key.fillMode, key.layered, key.layerColor, key.layerPercent});
    m_composedContent = content;
    m_cacheKey = key;
    m_cacheValid = true;
    return m_composed;
}

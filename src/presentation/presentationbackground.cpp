/*
 * Decodes the background picture no larger than the frame needs and keeps the composed result
 * between paints. Placement and paint both turn the stored path into a local file and go through
 * load, which first drops the old state, then decodes, then lets sharpenFor decode again if the
 * picture's real shape calls for more pixels. A generation number, raised whenever the picture
 * changes, ties the composed image to its picture. Files and decoding sizes that failed are
 * remembered, so later paints can skip them.
 */
#include "presentation/presentationbackground.h"

#include "media/picturefit.h"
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

FillMode fillModeOf(const VorlentDataset &project)
{
    return FillModeFromSetting(project.AchtergrondAfbeeldingUitvullen);
}

} // namespace

QSize BackgroundDecodeSize(const QSize &wholeSize, const QSize &shape, const QSize &frameSize,
                           FillMode mode)
{
    // Every content rectangle lies inside the frame, so what the frame shows is the most any
    // of them does.
    const PixelRect frame{0, 0, frameSize.width(), frameSize.height()};
    PixelRect drawn = frame;
    switch (mode) {
    case FillMode::FillNormal:
        drawn = FitRect(frame, shape.width(), shape.height());
        break;
    // The picture takes the frame's size, each side capped at its own pixels: for a 1920x1080
    // frame a 4000x3000 picture decodes at 1920x1080, an 800x600 one at 800x600.
    case FillMode::FillStretch:
        break;
    case FillMode::FillZoom:
        drawn = CoverRect(frame, shape.width(), shape.height());
        break;
    }
    // A frame not laid out yet shows nothing; its first paint at a real size decodes again.
    return QSize(drawn.width(), drawn.height()).expandedTo(QSize(1, 1)).boundedTo(wholeSize);
}

QString BackgroundLocalPath(const VorlentDataset &project)
{
    if (project.Achtergrond.isEmpty())
        return {};
    return localPathOf(project, ApplyDriveLetterRule(project.Achtergrond,
                                                     project.NegeerSchijfletters != 0, QString()));
}

void PresentationBackground::loadAtPlacement(const VorlentDataset &project,
                                             const QString &driveSource, const QSize &frameSize)
{
    // The empty path still goes through load, which drops the picture held so far.
    if (project.Achtergrond.isEmpty()) {
        load(project, QString(), frameSize);
        return;
    }
    load(project,
         ApplyDriveLetterRule(project.Achtergrond, project.NegeerSchijfletters != 0, driveSource),
         frameSize);
}

void PresentationBackground::reloadIfChanged(const VorlentDataset &project, const QSize &frameSize)
{
    // An unchanged path needs no load, but a larger frame or another fill mode may now show more
    // pixels than were decoded.
    if (project.Achtergrond == m_loadedBackground) {
        sharpenFor(project, frameSize);
        return;
    }
    // While painting, a portable path loses its drive letter; only placement knows the drive.
    if (!m_failedFile.path.isEmpty() && stampOf(BackgroundLocalPath(project)) == m_failedFile)
        return;
    load(project,
         ApplyDriveLetterRule(project.Achtergrond, project.NegeerSchijfletters != 0, QString()),
         frameSize);
}

void PresentationBackground::load(const VorlentDataset &project, const QString &storedPath,
                                  const QSize &frameSize)
{
    forget();
    if (storedPath.isEmpty())
        return;
    const QString localPath = localPathOf(project, storedPath);
    const FillMode mode = fillModeOf(project);
    // Only the pixel size is known inside the callback, so it serves as the shape too.
    const bool loaded = m_picture.LoadFile(localPath, [&frameSize, mode](const QSize &whole) {
        return BackgroundDecodeSize(whole, whole, frameSize, mode);
    });
    // Holds the project's setting, not the resolved path, because reloadIfChanged compares it with
    // Achtergrond.
    m_loadedBackground = loaded || !m_failedLoadRetried ? project.Achtergrond : QString();
    if (!loaded) {
        // The stamp includes the path, so a failure at placement on a drive-specific path does not
        // hold back a paint that resolves to another one.
        m_failedFile = stampOf(localPath);
        return;
    }
    m_loadedPath = localPath;
    // The fit is decided by the size in hundredths of a millimetre, known only now; a picture
    // stating different resolutions across and down is drawn wider or higher than its pixels.
    sharpenFor(project, frameSize);
}

void PresentationBackground::sharpenFor(const VorlentDataset &project, const QSize &frameSize)
{
    if (!m_picture.IsLoaded())
        return;
    const QSize whole = m_picture.WholePixelSize();
    const QSize shape = m_picture.HimetricSize();
    const FillMode mode = fillModeOf(project);
    // With 1620x1080 held, a wanted 1621x1081 keeps the picture, while 1622x1081 decodes again.
    const QSize wanted = BackgroundDecodeSize(whole, shape, frameSize, mode);
    const QSize held = DecodedSize();
    // A pixel more is the rounding of the two sizes, not a sharper picture.
    if ((wanted.width() <= held.width() + 1 && wanted.height() <= held.height() + 1) ||
        wanted == m_sharpenFailed)
        return;
    CPicture sharper;
    // Decoded into a separate picture, so the held one survives a failure. A different whole size
    // means the file was replaced since the load, and its pixels must not pass for the loaded
    // picture.
    if (!sharper.LoadFile(m_loadedPath, [&wanted](const QSize &) { return wanted; }) ||
        sharper.WholePixelSize() != whole) {
        // Blocks only this exact size; another frame size tries again, and forget clears it.
        m_sharpenFailed = wanted;
        return;
    }
    m_picture = std::move(sharper);
    ++m_pictureGeneration;
    m_cacheValid = false;
}

PresentationBackground::FileStamp PresentationBackground::stampOf(const QString &localPath)
{
    // A missing file gets a stamp too, with exists false, so its later appearance counts as a
    // change.
    const QFileInfo info(localPath);
    return {localPath, info.exists(), info.size(), info.lastModified()};
}

void PresentationBackground::forget()
{
    // Raised, never reset, so a key made for an earlier picture cannot match a later one.
    ++m_pictureGeneration;
    m_cacheValid = false;
    m_composed = QImage();
    m_picture.Release();
    m_loadedBackground.clear();
    m_loadedPath.clear();
    m_sharpenFailed = QSize();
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
    // With the layer off, its colour and strength stay at their defaults in the key, so changing
    // them does not force a new composition.
    if (key.layered) {
        key.layerColor = project.AchtergrondMaskeren_RGB;
        key.layerPercent = project.AchtergrondHelderheid;
    }
    return key;
}

const QImage &PresentationBackground::compose(const VorlentDataset &project, const QSize &size,
                                              PixelRect &content)
{
    // The key takes content as the caller passed it, before composing may change it, so the next
    // paint with the same input matches.
    const CacheKey key = keyFor(project, size, content);
    if (m_cachingEnabled && m_cacheValid && key == m_cacheKey) {
        // A hit must also hand back the fitted rectangle, since ComposeBackground does not run to
        // set it.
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
    // The reference is to the member image: the next compose may replace its contents, and forget
    // empties it.
    return m_composed;
}

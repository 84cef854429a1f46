#pragma once

#include "media/cpicture.h"
#include "project/fillmode.h"
#include "project/pixelrect.h"

#include <QDateTime>
#include <QImage>
#include <QSize>
#include <QString>

class VorlentDataset;

// Where a paint looks for the project's background picture: the portable rule for drive letters
// (the drive unknown), then the project's stored-path resolver. Empty when the project names none.
QString BackgroundLocalPath(const VorlentDataset &project);

// The size in pixels to decode a background picture of wholeSize pixels at for a frame of
// frameSize: the most its fill mode draws of it into any content rectangle of that frame, and
// never more than the whole picture. shape is the size the fit is decided by (the picture's
// size in hundredths of a millimetre once known, else its pixels).
QSize BackgroundDecodeSize(const QSize &wholeSize, const QSize &shape, const QSize &frameSize,
                           FillMode mode);

/**
 * The background picture of one presentation window and the frame background made from it:
 * the background colour, the picture fitted by its fill mode and the colour layer over it.
 * The picture is decoded when its path changes, at the size the frame shows it (a photo of
 * 16000 by 16000 pixels took 1.24 GB decoded whole), and again only when a larger frame or
 * another fill mode shows more of it. The composed background is kept and made again only when
 * the picture, the frame size, the content rectangle, the fill mode, the background colour or
 * the layer change, so a paint is then one copy.
 */
class PresentationBackground
{
public:
    // At window placement for a frame of frameSize: the drive letter of a portable path comes
    // from driveSource.
    void loadAtPlacement(const VorlentDataset &project, const QString &driveSource,
                         const QSize &frameSize);
    // At each paint: loads when Achtergrond differs from the path loaded. A failed load leaves
    // LoadedBackground empty, so the next paint tries again, unless failed loads are not
    // retried: then it holds the path that failed until Achtergrond changes. A file that failed
    // is read again only once it has changed (appeared, gone, rewritten): the same bytes would
    // fail the same way, and reading a large one at every paint stalled the presentation. A
    // picture that frameSize shows larger than it was decoded is decoded again at that size; the
    // smaller one stays when that fails.
    void reloadIfChanged(const VorlentDataset &project, const QSize &frameSize);
    void setFailedLoadRetried(bool retried) { m_failedLoadRetried = retried; }
    // Drops the picture; the next paint loads it again.
    void forget();

    bool IsLoaded() const { return m_picture.IsLoaded(); }
    QSize HimetricSize() const { return m_picture.HimetricSize(); }
    const QString &LoadedBackground() const { return m_loadedBackground; }
    // The size the picture is held at; (0, 0) when nothing is loaded.
    QSize DecodedSize() const { return m_picture.image().size(); }

    // The frame background of the given size with a loaded picture. In FillNormal it sets
    // content to the rectangle the picture was fitted into.
    const QImage &compose(const VorlentDataset &project, const QSize &size, PixelRect &content);

    // Off: compose makes the background anew every time (for comparison in the benchmark).
    void setCachingEnabled(bool enabled) { m_cachingEnabled = enabled; }
    int composeCount() const { return m_composeCount; }

private:
    // A file as the file system describes it, to notice that it changed.
    struct FileStamp
    {
        QString path;
        bool exists = false;
        qint64 size = 0;
        QDateTime modified;
        friend bool operator==(const FileStamp &, const FileStamp &) = default;
    };
    static FileStamp stampOf(const QString &localPath);

    struct CacheKey
    {
        quint64 picture = 0;
        QSize size;
        PixelRect content;
        FillMode fillMode = FillMode::FillNormal;
        int backgroundColor = 0;
        int layerColor = 0;
        int layerPercent = 0;
        bool layered = false;
        friend bool operator==(const CacheKey &, const CacheKey &) = default;
    };

    void load(const VorlentDataset &project, const QString &storedPath, const QSize &frameSize);
    void sharpenFor(const VorlentDataset &project, const QSize &frameSize);
    CacheKey keyFor(const VorlentDataset &project, const QSize &size,
                    const PixelRect &content) const;

    CPicture m_picture;
    QString m_loadedBackground;
    QString m_loadedPath;   // the local file the held picture came from
    QSize m_sharpenFailed;  // the decoding size that the file no longer gave
    FileStamp m_failedFile; // empty path: no failed load to remember
    quint64 m_pictureGeneration = 0;
    bool m_cachingEnabled = true;
    bool m_failedLoadRetried = true;
    bool m_cacheValid = false;
    CacheKey m_cacheKey;
    QImage m_composed;
    PixelRect m_composedContent;
    int m_composeCount = 0;
};

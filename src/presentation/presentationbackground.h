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

/**
 * The background picture of one presentation window and the frame background made from it:
 * the background colour, the picture fitted by its fill mode and the colour layer over it.
 * The picture is decoded when its path changes; the composed background is kept and made again
 * only when the picture, the frame size, the content rectangle, the fill mode, the background
 * colour or the layer change, so a paint is then one copy.
 */
class PresentationBackground
{
public:
    // At window placement: the drive letter of a portable path comes from driveSource.
    void loadAtPlacement(const VorlentDataset &project, const QString &driveSource);
    // At each paint: loads when Achtergrond differs from the path loaded. A failed load leaves
    // LoadedBackground empty, so the next paint tries again, unless failed loads are not
    // retried: then it holds the path that failed until Achtergrond changes. A file that failed
    // is read again only once it has changed (appeared, gone, rewritten): the same bytes would
    // fail the same way, and reading a large one at every paint stalled the presentation.
    void reloadIfChanged(const VorlentDataset &project);
    void setFailedLoadRetried(bool retried) { m_failedLoadRetried = retried; }
    // Drops the picture; the next paint loads it again.
    void forget();

    bool IsLoaded() const { return m_picture.IsLoaded(); }
    QSize HimetricSize() const { return m_picture.HimetricSize(); }
    const QString &LoadedBackground() const { return m_loadedBackground; }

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

    void load(const VorlentDataset &project, const QString &storedPath);
    CacheKey keyFor(const VorlentDataset &project, const QSize &size,
                    const PixelRect &content) const;

    CPicture m_picture;
    QString m_loadedBackground;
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

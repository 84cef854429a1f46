/*
 * Renders one presentation frame off screen and saves it as a PNG, and reads the size text for it.
 * An export checks the size, places the project, renders, then writes through a temporary file
 * that takes the target's place only on commit. A step that fails returns early with a message,
 * and whatever stood at the output path stays there.
 */
#include "presentation/pngexport.h"

#include "presentation/presentationbackground.h"
#include "presentation/presentationrenderer.h"
#include "presentation/tokenexpander.h"
#include "project/clock.h"
#include "project/vorlentdataset.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QImageWriter>
#include <QRegularExpression>
#include <QSaveFile>

namespace {

constexpr int kMaxExportSide = 16384;

QString tr(const char *text)
{
    return QCoreApplication::translate("PngExport", text);
}

void setMessage(QString *message, const QString &text)
{
    if (message)
        *message = text;
}

} // namespace

bool ParseExportSize(const QString &text, QSize *size)
{
    // At most five digits a side keep toInt from overflowing, so the range check sees the real
    // number: 99999x10 matches here and is refused below because 99999 exceeds 16384.
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,5})[xX](\\d{1,5})$"));
    const QRegularExpressionMatch match = pattern.match(text.trimmed());
    if (!match.hasMatch())
        return false;
    const int width = match.captured(1).toInt();
    const int height = match.captured(2).toInt();
    if (width < 1 || height < 1 || width > kMaxExportSide || height > kMaxExportSide)
        return false;
    *size = QSize(width, height);
    return true;
}

bool ExportPresentationPng(const VorlentDataset &project, const QString &outputPath,
                           const QSize &size, QString *errorMessage, QString *note)
{
    // Cleared before the first return, so a note from an earlier export never outlives it.
    setMessage(note, QString());
    if (size.width() < 1 || size.height() < 1 || size.width() > kMaxExportSide ||
        size.height() > kMaxExportSide) {
        setMessage(errorMessage, tr("The size %1x%2 cannot be used: each side must lie between 1 "
                                    "and %3 pixels.")
                                     .arg(size.width())
                                     .arg(size.height())
                                     .arg(kMaxExportSide));
        return false;
    }

    const SystemClock clock;
    PresentationRenderer renderer(clock, ExecutableBaseName());
    renderer.setDriveSource(project.ProjectPath);
    renderer.place(project, size);
    QImage frame;
    renderer.renderInto(frame, project, size);
    // A QImage that could not be allocated is null; at four bytes a pixel the largest size,
    // 16384x16384, takes 1 GiB.
    if (frame.isNull()) {
        setMessage(errorMessage, tr("There is not enough memory for a picture of %1x%2 pixels.")
                                     .arg(size.width())
                                     .arg(size.height()));
        return false;
    }

    // An unreadable background is only a note: the frame is still written and the export can still
    // succeed.
    if (!project.Achtergrond.isEmpty() && !renderer.background().IsLoaded())
        setMessage(note, tr("The background picture %1 cannot be read as a picture; the frame has "
                            "the background colour.")
                             .arg(QDir::toNativeSeparators(BackgroundLocalPath(project))));

    QSaveFile file(outputPath);
    if (!file.open(QIODevice::WriteOnly)) {
        setMessage(errorMessage,
                   tr("%1 cannot be written: %2").arg(outputPath, file.errorString()));
        return false;
    }
    QImageWriter writer(&file, "png");
    if (!writer.write(frame)) {
        // Drops the temporary file, so a half-encoded picture never replaces an existing one.
        file.cancelWriting();
        setMessage(errorMessage,
                   tr("%1 cannot be written: %2").arg(outputPath, writer.errorString()));
        return false;
    }
    // The rename happens here and can still fail after a complete encode, so success is reported
    // only afterwards.
    if (!file.commit()) {
        setMessage(errorMessage,
                   tr("%1 cannot be written: %2").arg(outputPath, file.errorString()));
        return false;
    }
    return true;
}

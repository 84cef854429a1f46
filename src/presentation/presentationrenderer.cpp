#include "presentation/presentationrenderer.h"

#include "presentation/driveletterrule.h"
#include "presentation/layoutpass.h"
#include "presentation/presentationgeometry.h"
#include "presentation/statustexts.h"
#include "project/clock.h"
#include "project/colorref.h"
#include "project/vorlentdataset.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>

namespace {

Qt::Alignment horizontalFlag(TextAlignment alignment)
{
    switch (alignment) {
    case TextAlignment::Left:
        return Qt::AlignLeft;
    case TextAlignment::Right:
        return Qt::AlignRight;
    case TextAlignment::Centred:
        break;
    }
    return Qt::AlignHCenter;
}

void outline(QPainter &painter, const PixelRect &area)
{
    if (area.isEmpty())
        return;
    painter.setPen(QPen(Qt::white, 1));
    painter.setBrush(Qt::NoBrush);
    // A pen one pixel wide draws at both the first and the last coordinate, so the size is reduced
    // by one to keep the outline inside the area. An area from 0 to 204 gets its right line on
    // pixel 203.
    painter.drawRect(QRect(area.left, area.top, area.width() - 1, area.height() - 1));
}

void fill(QPainter &painter, const PixelRect &rect, int colorRef)
{
    if (!rect.isEmpty())
        painter.fillRect(rect.toQRect(), ColorRef::toQColor(colorRef));
}

} // namespace

PresentationRenderer::PresentationRenderer(const Clock &clock, const QString &executableBaseName)
    : m_clock(clock), m_tokens(clock, executableBaseName)
{
}

void PresentationRenderer::setRules(const ScreenRules &rules)
{
    m_rules = rules;
    m_background.setFailedLoadRetried(rules.failedBackgroundRetried);
}

bool PresentationRenderer::fontHiRes(const VorlentDataset &project) const
{
    return m_rules.fontHiResHonoured && project.FontHiRes != 0;
}

int PresentationRenderer::rowColor(const VorlentDataset &project, const QString &file) const
{
    const bool dimmed = file.isEmpty() || (m_rules.commandRowsDimmed && file.startsWith(u'@'));
    return dimmed ? project.RGB3 : project.RGB2;
}

ScreenLayout PresentationRenderer::place(const VorlentDataset &project, const QSize &clientSize)
{
    ScreenLayout placed;
    placed.client = {0, 0, clientSize.width(), clientSize.height()};
    m_background.loadAtPlacement(project, m_driveSource, clientSize);
    RunLayoutPass(placed, project, m_background.IsLoaded(), m_background.HimetricSize());
    m_fonts.update(project, placed.content.height(), m_dpi, fontHiRes(project));
    return placed;
}

ScreenLayout PresentationRenderer::layout(const VorlentDataset &project, const QSize &size)
{
    ScreenLayout laidOut;
    laidOut.client = {0, 0, size.width(), size.height()};
    m_background.reloadIfChanged(project, size);
    RunLayoutPass(laidOut, project, m_background.IsLoaded(), m_background.HimetricSize());
    m_fonts.update(project, laidOut.content.height(), m_dpi, fontHiRes(project));
    return laidOut;
}

ScreenLayout PresentationRenderer::render(QPainter &painter, const VorlentDataset &project,
                                          const QSize &size)
{
    ScreenLayout laidOut = layout(project, size);
    // Done before the title, the status bar and the rows expand their texts, so the record of used
    // tokens starts afresh with each frame.
    m_tokens.clearTokensUsed();
    drawBackground(painter, project, size, laidOut);
    const PresentationGeometry geometry(laidOut.content, project.AantalRijen, project.FontXL != 0);
    drawTitle(painter, project, geometry, laidOut);
    drawStatusBar(painter, project, geometry, laidOut);
    drawRows(painter, project, geometry, laidOut);
    // Painted last because lines are not clipped to their rectangles: a text shifted past the side
    // of the content is covered by the bars.
    drawBars(painter, project, laidOut);
    m_sprites.endFrame();
    return laidOut;
}

ScreenLayout PresentationRenderer::renderInto(QImage &frame, const VorlentDataset &project,
                                              const QSize &size)
{
    // The caller's image is kept as long as size and format fit, which spares an allocation for
    // each frame.
    if (frame.size() != size || frame.format() != QImage::Format_RGB32)
        frame = QImage(size, QImage::Format_RGB32);
    // An image of an empty size is null and cannot be painted on; the default layout goes back
    // instead.
    if (frame.isNull())
        return {};
    QPainter painter(&frame);
    return render(painter, project, size);
}

QSize PresentationRenderer::drawLine(QPainter &painter, const LineFont &line, int colorRef,
                                     const PixelRect &rect, Qt::Alignment flags,
                                     const QString &text, bool visible)
{
    // One line, cut with an ellipsis where it is too long, not clipped to its rectangle.
    const QString shown = FittedLine(line, text, rect.width());
    if (visible)
        m_sprites.draw(painter, line.font, ColorRef::toQColor(colorRef), rect.toQRect(), flags,
                       shown);
    const QFontMetrics metrics(line.font);
    return QSize(metrics.horizontalAdvance(shown), metrics.height());
}

void PresentationRenderer::drawBackground(QPainter &painter, const VorlentDataset &project,
                                          const QSize &size, ScreenLayout &layout)
{
    if (!m_background.IsLoaded()) {
        fill(painter, layout.client, project.RGB1);
        return;
    }
    const QImage &composed = m_background.compose(project, size, layout.content);
    // A loaded picture may still yield no composed image; the plain background colour then fills
    // the client area, just as without a picture.
    if (composed.isNull()) {
        fill(painter, layout.client, project.RGB1);
        return;
    }
    // Source mode copies the pixels without blending them with what the frame held before. The
    // normal mode is restored at once because the texts that follow have to blend at their edges.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, composed);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void PresentationRenderer::drawTitle(QPainter &painter, const VorlentDataset &project,
                                     const PresentationGeometry &geometry,
                                     const ScreenLayout &layout)
{
    if (project.TitelBalk != 0)
        fill(painter, geometry.titleBand(), project.Titel_RGB1);
    const TextAlignment alignment = AlignmentFromSetting(project.Titel_Uitlijning);
    drawLine(painter, m_fonts.titleLine(), project.Titel_RGB2,
             geometry.titleTextRect(alignment, layout.titleMarginPx),
             horizontalFlag(alignment) | Qt::AlignVCenter, m_tokens.ExpandTokens(project.Titel));
}

void PresentationRenderer::drawStatusBar(QPainter &painter, const VorlentDataset &project,
                                         const PresentationGeometry &geometry, ScreenLayout &layout)
{
    if (project.StatusBalk != 0)
        fill(painter, geometry.statusBand(), project.Titel_RGB1);
    const int textColor = project.Titel_RGB2;
    const LineFont &font = m_fonts.statusLine();
    const PixelRect textRect = geometry.statusTextRect();
    const bool showAreas = project.ToonKlikgebieden != 0;

    const QString left = LeftStatusText(m_tokens.ExpandTokens(project.StatusLinks), project);
    layout.infoArea = {};
    if (!left.isEmpty()) {
        const QSize extent =
            drawLine(painter, font, textColor, textRect, Qt::AlignLeft | Qt::AlignBottom, left);
        layout.infoArea = geometry.infoArea(extent);
    }
    if (showAreas)
        outline(painter, layout.infoArea);

    const QString middle = project.Presentatiedatum != 0
                               ? PresentationDateText(m_clock.now().date())
                               : m_tokens.ExpandTokens(project.StatusMidden);
    const QSize middleExtent =
        drawLine(painter, font, textColor, textRect, Qt::AlignHCenter | Qt::AlignBottom, middle);
    layout.gongArea = geometry.gongArea(middleExtent);
    if (showAreas)
        outline(painter, layout.gongArea);

    // A hidden close text still closes: its area is kept.
    const QString right = m_tokens.ExpandTokens(project.StatusRechts);
    layout.closeArea = {};
    if (!right.isEmpty()) {
        const QSize extent =
            drawLine(painter, font, textColor, textRect, Qt::AlignRight | Qt::AlignBottom, right,
                     project.SluitknopVerbergen == 0);
        layout.closeArea = geometry.closeArea(extent);
    }
    if (showAreas)
        outline(painter, layout.closeArea);
}

// The row is used as an index without a check, so it must be a valid one; drawRows passes only
// rows that are on the screen. Arguments are added after a space, and only with the advanced
// options on.
QString PresentationRenderer::fileLine(const VorlentDataset &project, int row) const
{
    const SeriesEntry &entry = project.series[size_t(row)];
    QString line =
        ApplyDriveLetterRule(entry.file, project.NegeerSchijfletters != 0, m_driveSource);
    if (project.AdvancedOptions != 0 && !entry.arguments.isEmpty())
        line += u' ' + entry.arguments;
    return line;
}

void PresentationRenderer::drawRows(QPainter &painter, const VorlentDataset &project,
                                    const PresentationGeometry &geometry, ScreenLayout &layout)
{
    const TextAlignment alignment = AlignmentFromSetting(project.Uitlijning);
    const Qt::Alignment horizontal = horizontalFlag(alignment);
    const int rows = geometry.rowCount();
    for (int i = 0; i < int(layout.rowAreas.size()); ++i) {
        if (i >= rows) {
            layout.rowAreas[size_t(i)] = {}; // a row not on screen cannot be clicked
            continue;
        }
        const SeriesEntry &entry = project.series[size_t(i)];
        const int color = rowColor(project, entry.file);
        const PixelRect textRect = geometry.rowTextRect(i, alignment, layout.rowMarginPx);
        const QSize extent =
            drawLine(painter, m_fonts.rowLine(), color, textRect, horizontal | Qt::AlignVCenter,
                     m_tokens.ExpandTokens(entry.title));
        if (project.ToonBestandsnamen != 0 && !entry.file.isEmpty()) {
            drawLine(painter, m_fonts.statusLine(), color, textRect, horizontal | Qt::AlignBottom,
                     fileLine(project, i));
        }

        const PixelRect area = geometry.rowClickArea(i, alignment, layout.rowMarginPx, extent);
        layout.rowAreas[size_t(i)] = area;
        if (project.ToonKlikgebieden != 0 && !entry.file.isEmpty())
            outline(painter, area);
        if (project.SelectionVisible != 0 && i == project.LastStarted) {
            const int markColor = entry.file.isEmpty() ? project.RGB3 : project.RGB2;
            fill(painter, {area.left, area.bottom - 1, area.right, area.bottom + 1}, markColor);
        }
    }
}

void PresentationRenderer::drawBars(QPainter &painter, const VorlentDataset &project,
                                    const ScreenLayout &layout)
{
    const PixelRect &content = layout.content;
    const PixelRect &client = layout.client;
    // Without a picture the whole client area already has this colour. With one, bars are needed
    // only where the content is narrower than the client: content from 160 to 864 in a client of
    // 1024 gets bars from 0 to 160 and from 864 to 1024.
    if (!m_background.IsLoaded() || content.width() <= 0 || content.width() >= client.width())
        return;
    fill(painter, {0, 0, content.left, content.bottom}, project.RGB1);
    fill(painter, {content.right, 0, client.right, client.bottom}, project.RGB1);
}

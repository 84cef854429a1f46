#include "presentation/presentationfonts.h"

#include "presentation/layoutpass.h"
#include "project/vorlentdataset.h"

#include <QFontMetrics>
#include <QFontMetricsF>

#include <algorithm>

namespace {

QFont screenFont(const QString &face, int pixelSize)
{
    QFont font(face);
    font.setPixelSize(pixelSize);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

LineFont lineFont(const QFont &font, double height)
{
    LineFont line{font, font, height};
    line.shape.setPixelSize(LineFont::kShapePixels);
    line.shape.setHintingPreference(QFont::PreferNoHinting);
    return line;
}

} // namespace

QString FittedLine(const LineFont &line, const QString &text, int width)
{
    const int room = std::max(0, width);
    if (line.height <= 0)
        return QFontMetrics(line.font).elidedText(text, Qt::ElideRight, room);
    const double scale = double(LineFont::kShapePixels) / line.height;
    return QFontMetricsF(line.shape).elidedText(text, Qt::ElideRight, room * scale);
}

bool PresentationFonts::update(const VorlentDataset &project, int contentHeight, int dpi,
                               bool hiRes)
{
    const Inputs inputs{project.Font,           project.TitelVet != 0,
                        project.TitelCursief != 0, project.TitelOnderlijnen != 0,
                        project.TitelDoorhalen != 0, project.FontXL != 0,
                        hiRes,                  contentHeight,
                        dpi};
    if (m_madeFrom == inputs)
        return false;

    const FontPixelSizes sizes = FontPixelSizesFor(contentHeight, dpi, inputs.xl, hiRes);
    const FontHeights heights = ExactFontHeightsFor(contentHeight, dpi, inputs.xl, hiRes);
    QFont title = screenFont(inputs.face, sizes.title);
    title.setWeight(inputs.bold ? QFont::ExtraBold : QFont::Normal);
    title.setItalic(inputs.italic);
    title.setUnderline(inputs.underline);
    title.setStrikeOut(inputs.strikeOut);
    m_title = lineFont(title, heights.title);
    m_row = lineFont(screenFont(inputs.face, sizes.row), heights.row);
    m_status = lineFont(screenFont(inputs.face, sizes.status), heights.status);

    m_faceInUse = inputs.face;
    m_madeFrom = inputs;
    return true;
}

/*
 * Builds the three fonts from one face and keeps the inputs they came from, so a repaint with
 * unchanged settings costs a single comparison. Bold, italic, underline and strike-out reach the
 * title font alone.
 */
#include "presentation/presentationfonts.h"

#include "presentation/layoutpass.h"
#include "project/vorlentdataset.h"

namespace {

QFont screenFont(const QString &face, int pixelSize)
{
    QFont font(face);
    font.setPixelSize(pixelSize);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

} // namespace

bool PresentationFonts::update(const VorlentDataset &project, int contentHeight, int dpi,
                               bool hiRes)
{
    const Inputs inputs{project.Font,           project.TitelVet != 0,
                        project.TitelCursief != 0, project.TitelOnderlijnen != 0,
                        project.TitelDoorhalen != 0, project.FontXL != 0,
                        hiRes,                  contentHeight,
                        dpi};
    // Before the first call m_madeFrom is empty, and an empty optional equals no value, so that
    // call makes the fonts whatever the project holds.
    if (m_madeFrom == inputs)
        return false;

    const FontPixelSizes sizes = FontPixelSizesFor(contentHeight, dpi, inputs.xl, hiRes);
    m_title = screenFont(inputs.face, sizes.title);
    m_title.setWeight(inputs.bold ? QFont::ExtraBold : QFont::Normal);
    m_title.setItalic(inputs.italic);
    m_title.setUnderline(inputs.underline);
    m_title.setStrikeOut(inputs.strikeOut);
    m_row = screenFont(inputs.face, sizes.row);
    m_status = screenFont(inputs.face, sizes.status);

    m_faceInUse = inputs.face;
    m_madeFrom = inputs;
    return true;
}
